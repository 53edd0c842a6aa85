/*
 * Shows the core's messages as Qt message boxes: the MessagePort icons and button sets are mapped
 * onto QMessageBox values, a modal box is run, and the button clicked is mapped back to an Answer.
 * showMessage and ask differ only in whether a default button is set, and both go through show().
 * appMessages() gives the studio one shared port whose boxes belong to the active window unless
 * setOwner() is called.
 */
#include "studio/ui/shell/QtMessagePort.h"

#include "tesk/Version.h"

#include <QApplication>

namespace tesk {

QtMessagePort::QtMessagePort(QWidget* owner) : m_owner(owner) {}

QMessageBox::Icon QtMessagePort::boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    // Icon::None, and any value outside the enumeration, gives a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtMessagePort::boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumeration, which then shows a lone OK button.
    return QMessageBox::Ok;
}

MessagePort::Answer QtMessagePort::answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    // Any other code, Cancel among them, reads as Cancel.
    default: return Answer::Cancel;
    }
}

QMessageBox::StandardButton QtMessagePort::buttonOf(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    // Reached only for a value outside the enumeration; show() then leaves Qt's own default button
    // in place.
    return QMessageBox::NoButton;
}

MessagePort::Answer QtMessagePort::showMessage(const std::string& text, Icon icon, Buttons buttons)
{
    return show(text, icon, buttons, QMessageBox::NoButton);
}

MessagePort::Answer QtMessagePort::ask(const std::string& text, Icon icon, Buttons buttons, Answer defaultAnswer)
{
    return show(text, icon, buttons, buttonOf(defaultAnswer));
}

MessagePort::Answer QtMessagePort::show(const std::string& text, Icon icon, Buttons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    // m_owner is a QPointer, so an owner widget that has been deleted reads as null here and the
    // box falls back to the active window.
    QWidget* owner = m_owner ? m_owner.data() : QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), QString::fromLatin1(version::kProductName),
                    QString::fromLocal8Bit(text.c_str()), boxButtons(buttons), owner);
    // Plain text: file names and expressions may hold '<' and '&'.
    box.setTextFormat(Qt::PlainText);
    // This set has no Cancel button, so Escape is tied to Abort.
    if (buttons == Buttons::AbortRetryIgnore)
        box.setEscapeButton(QMessageBox::Abort);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int clicked = box.exec();
    // A box closed with its title-bar button (or Escape without a Cancel button)
    // answers as the box's own escape choice.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Yes/No boxes give only Yes or No: a box closed any other way reads as No.
    if (buttons == Buttons::YesNo && clicked != QMessageBox::Yes)
        return Answer::No;
    return answerOf(clicked);
}

void QtMessagePort::beep()
{
    QApplication::beep();
}

QtMessagePort& appMessages()
{
    // Built on the first call and never given an owner here, so its boxes follow the active
    // window.
    static QtMessagePort port;
    return port;
}

}  // namespace tesk
