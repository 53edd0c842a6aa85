/*
 * Checks that QtMessagePort shows a modal QMessageBox with the given text, icon, buttons and
 * title, and turns the button pressed into a MessagePort answer. Each test queues the check with
 * whenBoxShows before calling the blocking port method. The zero-delay timer can only fire once an
 * event loop runs, which happens while the modal box is open. There it inspects the box and closes
 * it with a key. If the check were queued after the call, it could not run until the box had
 * already closed.
 */
#include "studio/ui/shell/QtMessagePort.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using tesk::MessagePort;
using tesk::QtMessagePort;

namespace {

// Runs check on the message box once it is up, then closes it with key.
void whenBoxShows(std::function<void(QMessageBox*)> check, Qt::Key key)
{
    // A failing QVERIFY inside this lambda only returns from the lambda, so the key is then never
    // sent.
    QTimer::singleShot(0, [check, key]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        check(box);
        QTest::keyClick(box, key);
    });
}

}  // namespace

class QtMessagePortTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTextIconAndButtons()
    {
        QtMessagePort port;
        whenBoxShows(
            [](QMessageBox* box) {
                QCOMPARE(box->text(), QStringLiteral("File '<a&b>' already exists.  Do you wish to replace it?"));
                QCOMPARE(box->icon(), QMessageBox::Question);
                QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                QCOMPARE(box->windowTitle(), QStringLiteral("VarekTesk"));
            },
            Qt::Key_Escape);
        const auto answer = port.showMessage("File '<a&b>' already exists.  Do you wish to replace it?",
                                             MessagePort::Icon::Question, MessagePort::Buttons::YesNoCancel);
        // Escape closes a Yes/No/Cancel box through its Cancel button, so the port must report
        // Answer::Cancel.
        QCOMPARE(answer, MessagePort::Answer::Cancel);
    }

    void enterChoosesTheGivenDefaultButton()
    {
        QtMessagePort port;
        // Return presses the default button, which the check shows is No, taken from ask's last
        // argument.
        whenBoxShows([](QMessageBox* box) { QCOMPARE(box->defaultButton(), box->button(QMessageBox::No)); },
                     Qt::Key_Return);
        const auto answer = port.ask("Do you wish to view the resources now?", MessagePort::Icon::Question,
                                     MessagePort::Buttons::YesNo, MessagePort::Answer::No);
        QCOMPARE(answer, MessagePort::Answer::No);
    }
};

QTEST_MAIN(QtMessagePortTest)
#include "QtMessagePortTest.moc"
