#include "studio/ui/shell/AppIcon.h"

#include "studio/ui/shell/LazyIcon.h"
#include "studio/ui/shell/StudioFolder.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <future>
#include <system_error>

namespace tesk {

// tesk.png is decoded once: the studio makes this icon the application's icon at
// start-up, and every later window, splash and dialog shares it (copies of a
// QIcon share its pictures). The decoding starts on a thread of its own at once
// and is waited for when a picture of the icon is first needed, which at start-up
// is when the main window is shown, after it has been built.
QIcon appIcon()
{
    const QIcon shared = QApplication::windowIcon();
    if (!shared.isNull())
        return shared;
    const QString path = studioFile(QStringLiteral("tesk.png"));
    const auto decode = [path] { return QImage(path); };
    std::future<QImage> started;
    try {
        started = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // No thread to be had: decoded where it is first needed.
        started = std::async(std::launch::deferred, decode);
    }
    // Shared: every copy of the icon's engine may ask for the picture.
    const std::shared_future<QImage> decoded = started.share();
    return lazyIcon([decoded] {
        const QImage image = decoded.get();
        if (!image.isNull())
            return QIcon(QPixmap::fromImage(image));
        return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
    });
}

}  // namespace tesk
