#pragma once

#include <QIcon>

namespace tesk {

// The studio's icon (tesk.png of the studio folder), with a stock icon when the
// file is missing. Once it is the application's window icon, that icon is answered.
QIcon appIcon();

}  // namespace tesk
