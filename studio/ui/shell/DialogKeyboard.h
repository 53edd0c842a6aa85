#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace tesk {

// Keeps the keyboard working around the studio's dialogs:
// - a closed dialog hands the focus back to the window below it, as a window
//   manager would (without one the focus stays with the root window and every
//   shortcut is dead until a click);
// - Ctrl+Tab turns the pages of a tabbed dialog owned by a widget in a project
//   window, where the multi-document area would otherwise take the key to switch
//   project windows behind the dialog.
class DialogKeyboard : public QObject {
    Q_OBJECT

public:
    // Filters the application's events; the main window gets the focus back when
    // no dialog is left.
    explicit DialogKeyboard(QWidget* mainWindow, QObject* parent = nullptr);
    ~DialogKeyboard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void returnFocus();
    // Runs this filter before every other application filter.
    void comeFirst();
    bool turnPage(QWidget* receiver, const QKeyEvent& key);

    QPointer<QWidget> m_mainWindow;
};

}  // namespace tesk
