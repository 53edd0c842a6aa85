/*
 * Provides the studio's single help window, a top-level text browser created on first request.
 * showPage loads a page or a not-installed note and brings the window to the front.
 */
#include "studio/ui/shell/HelpWindow.h"

#include "tesk/Version.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QUrl>

namespace tesk {

HelpWindow::HelpWindow() : QTextBrowser(nullptr)
{
    setObjectName(QStringLiteral("varek"));
    // Closing the help window never ends the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromLatin1(version::kProductName) + QStringLiteral(" Help"));
    setOpenExternalLinks(true);
    resize(640, 520);
    // A window of its own: Esc, Ctrl+W and the desktop's own Close keys close it.
    auto* close = new QAction(this);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    // Added only when absent, so no key is bound twice to the action.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        if (!keys.contains(key))
            keys.append(key);
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

HelpWindow* HelpWindow::instance()
{
    // The QPointer turns null if the window is deleted, and the next call builds a new one.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    return window;
}

void HelpWindow::showPage(const QString& path)
{
    // A missing page shows a note with its HTML-escaped path instead of a blank window.
    if (QFileInfo::exists(path))
        setSource(QUrl::fromLocalFile(path));
    else
        setHtml(QStringLiteral("<h2>Help is not installed</h2><p>The help page <tt>%1</tt> was not found.</p>")
                    .arg(path.toHtmlEscaped()));
    // Closing only hides the window, so these calls show it again and bring it forward.
    show();
    raise();
    activateWindow();
}

}  // namespace tesk
