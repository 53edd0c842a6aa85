#pragma once

#include <QString>

namespace tesk {

// The folder of the studio executable (no trailing separator): tips file, help
// pages and promotion image are shipped there.
QString studioDir();
// Tests run from another folder and point the studio at the build's studio folder.
void setStudioDir(const QString& folder);

// A file of the studio folder.
QString studioFile(const QString& name);

}  // namespace tesk
