#pragma once

#include "studio/core/ports/MessagePort.h"

#include <QMessageBox>
#include <QPointer>

class QWidget;

namespace tesk {

// Message boxes for the core: the text as given, the icon and the buttons asked
// for, the product name as the title. The owner is the active window unless one
// is set.
class QtMessagePort : public MessagePort {
public:
    explicit QtMessagePort(QWidget* owner = nullptr);

    Answer showMessage(const std::string& text, Icon icon, Buttons buttons) override;
    Answer ask(const std::string& text, Icon icon, Buttons buttons, Answer defaultAnswer) override;
    void beep() override;

    void setOwner(QWidget* owner) { m_owner = owner; }

    static QMessageBox::Icon boxIcon(Icon icon);
    static QMessageBox::StandardButtons boxButtons(Buttons buttons);
    static Answer answerOf(int button);
    static QMessageBox::StandardButton buttonOf(Answer answer);

private:
    Answer show(const std::string& text, Icon icon, Buttons buttons, QMessageBox::StandardButton defaultButton);

    QPointer<QWidget> m_owner;
};

// The one message port of the studio's windows.
QtMessagePort& appMessages();

}  // namespace tesk
