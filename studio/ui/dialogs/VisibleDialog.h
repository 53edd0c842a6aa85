/*
 * The constructor checks whichever button matches the action's current flag, and apply writes the
 * checked one back into an action.
 */
#pragma once

#include <QDialog>

class QRadioButton;

namespace tesk {

class VisibleAction;

// "Visible": show or hide the object.
class VisibleDialog : public QDialog {
    Q_OBJECT

public:
    explicit VisibleDialog(const VisibleAction& action, QWidget* parent = nullptr);

    void apply(VisibleAction& action) const;

    QRadioButton* showButton() const { return m_show; }
    QRadioButton* hideButton() const { return m_hide; }

private:
    QRadioButton* m_show;
    QRadioButton* m_hide;
};

}  // namespace tesk
