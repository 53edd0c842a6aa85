/*
 * Copies text to the system clipboard, answering false when there is no GUI application or no
 * clipboard to write to.
 */
#include "studio/ui/platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tesk {

bool QtClipboard::setText(const std::string& text)
{
    // Fails for a missing application and for a bare QCoreApplication alike, since the cast yields
    // null for both.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    return true;
}

}  // namespace tesk
