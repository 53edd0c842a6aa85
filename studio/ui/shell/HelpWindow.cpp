#include "studio/ui/shell/HelpWindow.h"

#include "tesk/Version.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace tesk {

HelpWindow::HelpWindow() : QTextBrowser(nullptr)
{
    setObjectName(QStringLiteral("varek"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromLatin1(version::kProductName) + QStringLiteral(" Help"));
    setOpenExternalLinks(true);
    resize(640, 520);
}

HelpWindow* HelpWindow::instance()
{
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    return window;
}

void HelpWindow::showPage(const QString& path)
{
    if (QFileInfo::exists(path))
        setSource(QUrl::fromLocalFile(path));
    else
        setHtml(QStringLiteral("<h2>Help is not installed</h2><p>The help page <tt>%1</tt> was not found.</p>")
                    .arg(path.toHtmlEscaped()));
    show();
    raise();
    activateWindow();
}

}  // namespace tesk
