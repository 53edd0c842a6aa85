/*
 * Installs an event filter on a list widget that turns an unmodified Delete or Backspace into a
 * call of the given remove function. The filter is parented to the list, so it is deleted with the
 * list.
 */
#include "plugins/animation/ui/DeleteKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tesk::animation {

namespace {

class DeleteKeyFilter : public QObject {
public:
    DeleteKeyFilter(QWidget& list, std::function<void()> remove) : QObject(&list), m_remove(std::move(remove)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Accepting ShortcutOverride makes Qt deliver the key to the list as a KeyPress instead of
        // matching it to a shortcut; returning false lets that delivery go on.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier, such as Shift+Delete, lets the key through untouched.
        if (key->modifiers() != Qt::NoModifier || (key->key() != Qt::Key_Delete && key->key() != Qt::Key_Backspace))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return false;
        }
        // The KeyPress is consumed, so the list does not handle it as well.
        m_remove();
        return true;
    }

private:
    std::function<void()> m_remove;
};

}  // namespace

void removeOnDeleteKey(QWidget& list, std::function<void()> remove)
{
    list.installEventFilter(new DeleteKeyFilter(list, std::move(remove)));
}

}  // namespace tesk::animation
