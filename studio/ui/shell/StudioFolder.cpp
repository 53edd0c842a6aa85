/*
 * Resolves the studio folder. A folder set through setStudioDir() wins over the one StudioFolder()
 * reports, and both are cleaned, so studioFile() joins a name onto a path without a trailing
 * separator.
 */
#include "studio/ui/shell/StudioFolder.h"

#include "common/path/PathRoutines.h"

#include <QDir>

namespace tesk {

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

QString studioDir()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QDir::cleanPath(QString::fromStdString(StudioFolder()));
}

void setStudioDir(const QString& folder)
{
    overriddenFolder() = QDir::cleanPath(folder);
}

QString studioFile(const QString& name)
{
    return QDir(studioDir()).filePath(name);
}

}  // namespace tesk
