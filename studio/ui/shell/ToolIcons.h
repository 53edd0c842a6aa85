#pragma once

#include <QIcon>

namespace tesk {

// The studio's own toolbar pictures.
enum class ToolIcon { NewProject, OpenProject, SaveProject, Refresh };

// Painted at whatever size and pixel ratio it is shown, so nothing is decoded or
// looked up in an icon theme when a window is built: a theme search reads the
// theme's folders on the first icon and cost start-up about as much as building
// the main window. The pictures keep their look on every desktop.
QIcon toolIcon(ToolIcon kind);

}  // namespace tesk
