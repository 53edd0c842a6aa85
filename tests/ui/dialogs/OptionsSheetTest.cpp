// The Options sheet: its pages, what OK stores, and the hint reset on Cancel.
#include "studio/ui/dialogs/OptionsPages.h"
#include "studio/ui/dialogs/OptionsSheet.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace tesk;

namespace {

// Hints are numbered 500 to 509; all helpers here walk that whole range.
void markAllHintsShown()
{
    for (int hint = 500; hint <= 509; ++hint)
        studioSettings().setHintState(hint, HintShown);
}

// After a reset hint 500 is due again and 501 to 509 are not due, so reset is not the same as
// marking everything unseen.
bool hintsAreReset()
{
    if (studioSettings().hintState(500) != HintDue)
        return false;
    for (int hint = 501; hint <= 509; ++hint)
        if (studioSettings().hintState(hint) != HintNotDue)
            return false;
    return true;
}

bool allHintsShown()
{
    for (int hint = 500; hint <= 509; ++hint)
        if (studioSettings().hintState(hint) != HintShown)
            return false;
    return true;
}

}  // namespace

class OptionsSheetTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts from an empty store, so the options read back equal a default
        // StudioOptions unless the test writes some.
        appSettings().store().clear();
    }

    void pagesInOrderOpeningOnBrowser()
    {
        // The sheet must open on its first page, Browser, and offer no Help button.
        OptionsSheet sheet(studioSettings());
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Options"));
        const QStringList titles{"Browser", "Hints", "Promotion Button", "Non Java", "Server Path"};
        QCOMPARE(sheet.tabs()->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(sheet.tabs()->tabText(i), titles[i]);
        QCOMPARE(sheet.tabs()->currentIndex(), 0);
        QVERIFY(!sheet.buttons()->button(QDialogButtonBox::Help));
    }

    void showsTheStoredValues()
    {
        // Each stored field maps to one widget: browserLocal 1 checks the local box, while
        // promotionButton, hintsShown and scriptRuntime 0 leave their boxes unchecked.
        StudioOptions stored;
        stored.browser = "/usr/bin/firefox";
        stored.browserLocal = 1;
        stored.promotionButton = 0;
        stored.nonJavaMessage = "No Java here";
        stored.codeBase = "classes";
        stored.hintsShown = 0;
        stored.scriptRuntime = 0;
        studioSettings().setOptions(stored);
        OptionsSheet sheet(studioSettings());
        QVERIFY(!sheet.nonJavaPage()->scriptRuntimeCheck()->isChecked());
        QCOMPARE(sheet.browserPage()->browserField()->text(), QStringLiteral("/usr/bin/firefox"));
        QVERIFY(sheet.browserPage()->localCheck()->isChecked());
        QVERIFY(!sheet.hintsPage()->showCheck()->isChecked());
        QVERIFY(!sheet.promotionPage()->promotionCheck()->isChecked());
        QCOMPARE(sheet.nonJavaPage()->messageField()->toPlainText(), QStringLiteral("No Java here"));
        QCOMPARE(sheet.serverPathPage()->pathField()->text(), QStringLiteral("classes"));
    }

    void okStoresTheEditsEmptyBrowserIncluded()
    {
        StudioOptions stored;
        stored.browser = "/usr/bin/firefox";
        studioSettings().setOptions(stored);
        OptionsSheet sheet(studioSettings());
        sheet.show();
        // The browser path is cleared on purpose: OK must store the empty text, not skip it, which
        // the contains check below confirms.
        sheet.browserPage()->browserField()->clear();
        sheet.browserPage()->localCheck()->setChecked(true);
        sheet.promotionPage()->promotionCheck()->setChecked(false);
        sheet.nonJavaPage()->messageField()->setPlainText(QString());
        sheet.serverPathPage()->pathField()->setText(QStringLiteral("../applets"));
        sheet.hintsPage()->showCheck()->setChecked(false);
        // scriptRuntime was not set in the stored options, and the box still starts checked, so a
        // default options object maps to the checked state.
        QVERIFY(sheet.nonJavaPage()->scriptRuntimeCheck()->isChecked());
        // The Non Java page is made current first so that the real mouse click reaches its box and
        // turns it off.
        sheet.tabs()->setCurrentWidget(sheet.nonJavaPage());
        QTest::mouseClick(sheet.nonJavaPage()->scriptRuntimeCheck(), Qt::LeftButton);
        QTest::mouseClick(sheet.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(sheet.result(), int(QDialog::Accepted));

        QVERIFY(appSettings().contains("Options", "Browser"));
        const StudioOptions options = studioSettings().options();
        QCOMPARE(options.browser, std::string());
        QCOMPARE(options.browserLocal, 1);
        QCOMPARE(options.promotionButton, 0);
        QCOMPARE(options.nonJavaMessage, std::string());
        QCOMPARE(options.codeBase, std::string("../applets"));
        QCOMPARE(options.hintsShown, 0);
        QCOMPARE(options.scriptRuntime, 0);
        // Reading with a default of -1 proves that 0 was written to the store, not just implied by
        // a missing key.
        QCOMPARE(appSettings().readInt("Options", "ScriptRuntime", -1), 0);
    }

    void cancelStoresNothing()
    {
        OptionsSheet sheet(studioSettings());
        sheet.show();
        sheet.serverPathPage()->pathField()->setText(QStringLiteral("elsewhere"));
        // Cancel discards the typed server path, so the options still match the cleared store's
        // defaults.
        sheet.reject();
        QCOMPARE(studioSettings().options(), StudioOptions());
    }

    void resetActsAtOnceAndStaysAfterCancel()
    {
        markAllHintsShown();
        OptionsSheet sheet(studioSettings());
        sheet.show();
        QVERIFY(sheet.setCurrentPage(1));
        // The reset button changes the hint states at once, before OK or Cancel.
        QTest::mouseClick(sheet.hintsPage()->resetButton(), Qt::LeftButton);
        QVERIFY(hintsAreReset());
        studioSettings().setHintState(505, HintShown);  // a hint seen while the sheet is open
        // Cancelling after the Hints page was current resets the hints again, which undoes the 505
        // change made while the sheet was open.
        QTest::mouseClick(sheet.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(hintsAreReset());
    }

    void cancelAfterViewingHintsResetsThem()
    {
        markAllHintsShown();
        OptionsSheet sheet(studioSettings());
        sheet.show();
        QVERIFY(sheet.setCurrentPage(1));
        // Merely turning to the Hints page changes nothing yet; the reset happens only when the
        // sheet is cancelled.
        QVERIFY(allHintsShown());
        sheet.reject();
        QVERIFY(hintsAreReset());
    }

    void cancelAfterTurningToHintsBeforeTheSheetIsPaintedResetsThem()
    {
        markAllHintsShown();
        OptionsSheet sheet(studioSettings());
        // The tab index is set without showing the sheet, and this still counts as having turned
        // to the Hints page.
        sheet.tabs()->setCurrentIndex(1);
        sheet.reject();
        QVERIFY(hintsAreReset());
    }

    void cancelWithoutViewingHintsLeavesThem()
    {
        markAllHintsShown();
        OptionsSheet sheet(studioSettings());
        sheet.show();
        // Page 3 is Non Java, so the Hints page was never current and Cancel leaves every hint
        // marked shown.
        QVERIFY(sheet.setCurrentPage(3));
        sheet.reject();
        QVERIFY(allHintsShown());
    }

    void resetKeepsTheSwitch()
    {
        // The Show switch is set off beforehand; reset must change only the hint states, so the
        // switch still reads 0 afterwards.
        appSettings().writeInt("Hints", "Show", 0);
        OptionsSheet sheet(studioSettings());
        sheet.show();
        sheet.setCurrentPage(1);
        QTest::mouseClick(sheet.hintsPage()->resetButton(), Qt::LeftButton);
        QCOMPARE(appSettings().readInt("Hints", "Show", -1), 0);
    }
};

QTEST_MAIN(OptionsSheetTest)
#include "OptionsSheetTest.moc"
