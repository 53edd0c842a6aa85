/*
 * Keeps the keyboard usable around dialogs by filtering every application event. A dialog's Hide
 * queues a focus hand-back to the modal widget or the main window. Showing a dialog inside the MDI
 * area queues a re-install so that this filter runs first. Ctrl+Tab key events whose window is
 * such a dialog are then consumed here and turn the nearest tab widget's page.
 */
#include "studio/ui/shell/DialogKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tesk {

namespace {

bool isDialog(const QWidget* widget)
{
    // Sheets count as dialogs, as on platforms that show dialogs that way.
    return widget->isWindow() && (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Sheet);
}

bool insideMdiArea(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QMdiArea*>(parent))
            return true;
    return false;
}

bool isPageKey(const QKeyEvent& key)
{
    return (key.modifiers() & Qt::ControlModifier) && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

}  // namespace

DialogKeyboard::DialogKeyboard(QWidget* mainWindow, QObject* parent) : QObject(parent), m_mainWindow(mainWindow)
{
    // The filter stays installed until the destructor removes it.
    qApp->installEventFilter(this);
}

DialogKeyboard::~DialogKeyboard()
{
    qApp->removeEventFilter(this);
}

void DialogKeyboard::comeFirst()
{
    // The most recently installed application filter runs first.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

bool DialogKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        if (isDialog(widget) && insideMdiArea(widget))
            QTimer::singleShot(0, this, &DialogKeyboard::comeFirst);
        break;
    case QEvent::Hide:
        if (isDialog(widget))
            QTimer::singleShot(0, this, &DialogKeyboard::returnFocus);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Both press and release are taken, so the MDI area never sees either half of the key.
        if (isPageKey(key) && isDialog(widget->window()) && insideMdiArea(widget->window()))
            return turnPage(widget, key);
        break;
    }
    default:
        break;
    }
    return false;
}

bool DialogKeyboard::turnPage(QWidget* receiver, const QKeyEvent& key)
{
    QTabWidget* tabs = nullptr;
    // The search stops at the dialog's own window, so a tab widget outside the dialog is never
    // turned.
    for (QWidget* widget = receiver; widget && !tabs; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        tabs = qobject_cast<QTabWidget*>(widget);
    // The key is consumed even when there is nothing to turn; only a press turns the page.
    if (!tabs || tabs->count() < 2 || key.type() != QEvent::KeyPress)
        return true;
    const int step = (key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier)) ? -1 : 1;
    int index = tabs->currentIndex();
    for (int tried = 0; tried < tabs->count(); ++tried) {
        // Wraps both ways: with three tabs, current 0 and step -1, (0 - 1 + 3) % 3 gives 2.
        index = (index + step + tabs->count()) % tabs->count();
        // Disabled tabs are skipped, and at most count steps are tried, so if every other tab is
        // disabled the page stays put.
        if (tabs->isTabEnabled(index)) {
            tabs->setCurrentIndex(index);
            break;
        }
    }
    return true;
}

void DialogKeyboard::returnFocus()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    // A visible focus window means someone already has the keyboard.
    if (focus && focus->isVisible())
        return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next)
        next = m_mainWindow;
    // m_mainWindow is a QPointer and reads null once that window is gone; minimized or hidden
    // windows are not activated.
    if (next && next->isVisible() && !next->isMinimized())
        next->activateWindow();
}

}  // namespace tesk
