#include "studio/ui/shell/AppIcon.h"

#include "studio/ui/shell/LazyIcon.h"
#include "studio/ui/shell/StudioFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

namespace tesk {

// tesk.png is decoded once, when a picture of it is first needed: the studio
// makes this icon the application's icon at start-up, and every later window,
// splash and dialog shares it (copies of a QIcon share its pictures).
QIcon appIcon()
{
    const QIcon shared = QApplication::windowIcon();
    if (!shared.isNull())
        return shared;
    const QString path = studioFile(QStringLiteral("tesk.png"));
    return lazyIcon([path] {
        if (QFileInfo::exists(path))
            return QIcon(path);
        return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
    });
}

}  // namespace tesk
