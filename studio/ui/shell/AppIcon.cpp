#include "studio/ui/shell/AppIcon.h"

#include "studio/ui/shell/StudioFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

namespace tesk {

QIcon appIcon()
{
    const QString path = studioFile(QStringLiteral("tesk.png"));
    if (QFileInfo::exists(path))
        return QIcon(path);
    return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
}

}  // namespace tesk
