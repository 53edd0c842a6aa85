// The object properties sheet and the New dialog, splash window.
#include "studio/ui/dialogs/NewDialog.h"
#include "studio/ui/dialogs/ObjectPropertiesSheet.h"
#include "studio/ui/dialogs/SplashWindow.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QtTest>

using namespace tesk;

namespace {

ObjectPropertiesValues mainObject()
{
    ObjectPropertiesValues properties;
    properties.name = "Tesk";
    properties.isMain = true;
    properties.firstName = "Ada";
    properties.width = 200;
    properties.height = 150;
    return properties;
}

// Names of the other objects of a project.
GeneralPage::NameTaken takenBy(std::vector<std::string> others)
{
    // The lambda captures the list by value, so it stays usable after the temporary vector passed
    // in is gone; with an empty list every name counts as free.
    return [others](const std::string& name) {
        return std::find(others.begin(), others.end(), name) != others.end();
    };
}

}  // namespace

// Each case builds its own sheet and its own scripted message port, so nothing carries from one
// case to the next; the tests read back from the port what the sheet reported and with which icon.
class PropertySheetsTest : public QObject {
    Q_OBJECT

private slots:
    void mainObjectHasThreePages()
    {
        test::ScriptedMessagePort messages;
        ObjectPropertiesSheet sheet(mainObject(), takenBy({}), messages);
        // The title is "Properties " followed by the object's name, here "Tesk" from mainObject.
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Properties Tesk"));
        QCOMPARE(sheet.tabs()->count(), 3);
        QCOMPARE(sheet.tabs()->tabText(0), QStringLiteral("General"));
        QCOMPARE(sheet.tabs()->tabText(1), QStringLiteral("Summary"));
        QCOMPARE(sheet.tabs()->tabText(2), QStringLiteral("Size"));
        QCOMPARE(sheet.summaryPage()->firstNameField()->text(), QStringLiteral("Ada"));
        QCOMPARE(sheet.sizePage()->widthField()->text(), QStringLiteral("200"));
    }

    void opensWithTheKeyboardInTheName()
    {
        test::ScriptedMessagePort messages;
        ObjectPropertiesSheet sheet(mainObject(), takenBy({}), messages);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        // QTRY_COMPARE polls, because the keyboard focus may only land on the name field after the
        // window has become active.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheet.generalPage()->nameField()));
    }

    void insertedObjectHasOnlyGeneral()
    {
        test::ScriptedMessagePort messages;
        ObjectPropertiesValues inserted;
        inserted.name = "Banner";
        ObjectPropertiesSheet sheet(inserted, takenBy({}), messages);
        // With only a name set, the sheet shows just the General tab, and the accessors for the
        // pages it left out return null.
        QCOMPARE(sheet.tabs()->count(), 1);
        QVERIFY(!sheet.summaryPage());
        QVERIFY(!sheet.sizePage());
    }

    void duplicateNameKeepsTheGeneralPage()
    {
        test::ScriptedMessagePort messages;
        ObjectPropertiesSheet sheet(mainObject(), takenBy({"Banner"}), messages);
        sheet.show();
        sheet.generalPage()->nameField()->setText(QStringLiteral("Banner"));
        // Leaving General checks the name first: "Banner" is taken, so the page change is refused
        // and a message is shown; accept below runs the same check, which is why the same text
        // appears twice.
        QVERIFY(!sheet.setCurrentPage(1));
        QCOMPARE(sheet.tabs()->currentIndex(), 0);
        sheet.accept();
        QVERIFY(sheet.isVisible());
        QCOMPARE(messages.texts(), (std::vector<std::string>{"Another referenced Ovix already has the name 'Banner'.",
                                                             "Another referenced Ovix already has the name 'Banner'."}));
        QCOMPARE(messages.shown[0].icon, MessagePort::Icon::Stop);

        // A name containing '|' fails even though no other object uses it, and it gets a message
        // of its own.
        sheet.generalPage()->nameField()->setText(QStringLiteral("Tesk|2"));
        sheet.accept();
        QVERIFY(sheet.isVisible());
        QCOMPARE(messages.texts().back(),
                 std::string("The name 'Tesk|2' cannot be used: '|' separates the names of the Ovixs on an HTML page."));

        // This passes because the checker only knows the other objects' names (just "Banner");
        // accept then closes the sheet with Accepted.
        sheet.generalPage()->nameField()->setText(QStringLiteral("Tesk"));  // its own name
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(sheet.values().name, std::string("Tesk"));
    }

    void okReturnsTheEdits()
    {
        test::ScriptedMessagePort messages;
        ObjectPropertiesSheet sheet(mainObject(), takenBy({"Banner"}), messages);
        sheet.show();
        sheet.generalPage()->nameField()->setText(QStringLiteral("Logo"));
        // Moving to Summary (1) and then Size (2) succeeds because "Logo" is free.
        QVERIFY(sheet.setCurrentPage(1));
        sheet.summaryPage()->surnameField()->setText(QStringLiteral("Lovelace"));
        sheet.summaryPage()->companyField()->setText(QStringLiteral("Analytical"));
        sheet.summaryPage()->descriptionField()->setPlainText(QStringLiteral("Two\nlines"));
        QVERIFY(sheet.setCurrentPage(2));
        // 5000 and 0 are both accepted; the data rows below show that 5001 is refused, so these
        // are the bounds.
        sheet.sizePage()->widthField()->setText(QStringLiteral("5000"));
        sheet.sizePage()->heightField()->setText(QStringLiteral("0"));
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        const ObjectPropertiesValues edited = sheet.values();
        QCOMPARE(edited.name, std::string("Logo"));
        QCOMPARE(edited.firstName, std::string("Ada"));
        QCOMPARE(edited.surname, std::string("Lovelace"));
        QCOMPARE(edited.company, std::string("Analytical"));
        QCOMPARE(edited.description, std::string("Two\nlines"));
        QCOMPARE(edited.width, 5000);
        QCOMPARE(edited.height, 0);
        // Nothing was reported on the whole path, including both page changes.
        QVERIFY(messages.shown.empty());
    }

    // A width one past 5000 gets the range message, while a negative number and non-numeric text
    // both get the positive-integer message.
    void sizeOutsideTheRangeKeepsThePage_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        QTest::newRow("5001") << "5001" << "Please enter an integer between 0 and 5000.";
        QTest::newRow("negative") << "-1" << "Please enter a positive integer.";
        QTest::newRow("text") << "wide" << "Please enter a positive integer.";
    }

    void sizeOutsideTheRangeKeepsThePage()
    {
        QFETCH(QString, width);
        QFETCH(QString, message);
        test::ScriptedMessagePort messages;
        ObjectPropertiesSheet sheet(mainObject(), takenBy({}), messages);
        sheet.show();
        QVERIFY(sheet.setCurrentPage(2));
        sheet.sizePage()->widthField()->setText(width);
        sheet.accept();
        // A bad size keeps the sheet open on the Size page (index 2) and reports exactly one
        // message.
        QVERIFY(sheet.isVisible());
        QCOMPARE(sheet.tabs()->currentIndex(), 2);
        QCOMPARE(messages.texts(), std::vector<std::string>{message.toStdString()});
    }

    void newDialogOffersTheWizardFirst()
    {
        NewDialog dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New"));
        // The wizard choice starts out selected; clicking the blank choice clears it.
        QVERIFY(dialog.createWithWizard());
        QTest::mouseClick(dialog.blankChoice(), Qt::LeftButton);
        QVERIFY(!dialog.createWithWizard());
    }

    void splashClosesOnAKey()
    {
        // A QPointer becomes null only when the window object is destroyed, so the checks below
        // pass only if closing also deletes the splash.
        QPointer<SplashWindow> splash = SplashWindow::showSplash(SplashWindow::studioPicture());
        QVERIFY(splash);
        QCOMPARE(SplashWindow::showSplash(SplashWindow::studioPicture()), splash.data());  // one per process
        QTest::keyClick(splash.data(), Qt::Key_Escape);
        // Polls, because the deletion may only happen after the event loop has run.
        QTRY_VERIFY(!splash);
    }

    void splashClosesByItself()
    {
        QPointer<SplashWindow> splash = SplashWindow::showSplash(SplashWindow::studioPicture());
        QVERIFY(splash);
        QElapsedTimer shown;
        shown.start();
        // Waits up to kShowMs plus five seconds of margin before failing.
        QTRY_VERIFY_WITH_TIMEOUT(!splash, SplashWindow::kShowMs + 5000);
        // Not before its time (a timer never fires early).
        QVERIFY(shown.elapsed() >= SplashWindow::kShowMs - 50);
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test case.
QTEST_MAIN(PropertySheetsTest)
#include "PropertySheetsTest.moc"
