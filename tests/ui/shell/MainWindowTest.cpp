// The main window: Tools and Help menus, placement, status bar.
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace tesk;

namespace {

// One menu entry as the tests read it: its text, whether it is a separator, and the integer held
// in the action's data.
struct Item {
    QString text;
    bool separator;
    int id;
};

// The items of a menu after its fixed entries.
QList<Item> itemsAfter(QMenu* menu, int fixed)
{
    // Starts at index fixed; if fixed is at or past the end, the loop does not run and an empty
    // list is returned.
    QList<Item> items;
    const QList<QAction*> actions = menu->actions();
    for (int i = fixed; i < actions.size(); ++i)
        items.append({actions[i]->text(), actions[i]->isSeparator(), actions[i]->data().toInt()});
    return items;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test, so tools, window placement and recent files written by one test
        // cannot change the next one.
        appSettings().store().clear();
    }

    void toolsMenuHoldsNamesSeparatorsAndIds()
    {
        appSettings().writeString("Tools", "Item1", "Notepad|notepad.exe");
        appSettings().writeString("Tools", "Item2", "_");
        appSettings().writeString("Tools", "Item3", "Calc|calc.exe");
        // Each entry is "name|command", and "_" stands for a separator. The test expects ids of
        // 100 plus the entry's position: Item1 gets 100, the separator keeps 101 and Item3 gets
        // 102.
        MainWindow window(studioSettings());
        window.setTools(studioSettings().tools());
        QMenu* tools = window.topMenu(QStringLiteral("&Tools"));
        QVERIFY(tools);
        // Counted before prepareMenus, so the count covers only the fixed entries and itemsAfter
        // sees just the tools.
        const int fixed = tools->actions().size();  // "&Options..."

        window.prepareMenus();
        window.prepareMenus();  // a menu shown again adds nothing
        // Two prepareMenus calls and a shown menu must still leave exactly three tool entries,
        // with no duplicates.
        emit tools->aboutToShow();

        const QList<Item> items = itemsAfter(tools, fixed);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].text, QStringLiteral("Notepad"));
        QCOMPARE(items[0].id, 100);
        QVERIFY(items[1].separator);
        QCOMPARE(items[2].text, QStringLiteral("Calc"));
        QCOMPARE(items[2].id, 102);
    }

    void aGapInTheToolsStopsTheList()
    {
        appSettings().writeString("Tools", "Item1", "Notepad|notepad.exe");
        // Item2 is missing, so the list stops after Item1 and Item3 is never added.
        appSettings().writeString("Tools", "Item3", "Calc|calc.exe");
        MainWindow window(studioSettings());
        window.setTools(studioSettings().tools());
        QMenu* tools = window.topMenu(QStringLiteral("&Tools"));
        const int fixed = tools->actions().size();
        window.prepareMenus();
        const QList<Item> items = itemsAfter(tools, fixed);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].text, QStringLiteral("Notepad"));
    }

    void leadingAndDoubledSeparatorsFollowTheLastItem()
    {
        // The Tools menu ends with "&Options...", so a first "_" is a separator;
        // a second one in a row is not added.
        appSettings().writeString("Tools", "Item1", "_");
        appSettings().writeString("Tools", "Item2", "_");
        appSettings().writeString("Tools", "Item3", "Calc|calc.exe");
        MainWindow window(studioSettings());
        window.setTools(studioSettings().tools());
        QMenu* tools = window.topMenu(QStringLiteral("&Tools"));
        const int fixed = tools->actions().size();
        window.prepareMenus();
        const QList<Item> items = itemsAfter(tools, fixed);
        // The doubled separator is dropped, but Calc still takes the id of its position (Item3, so
        // 102) and not the id of its place in the menu.
        QCOMPARE(items.size(), 2);
        QVERIFY(items[0].separator);
        QCOMPARE(items[1].id, 102);
    }

    void toolItemRunsItsCommand()
    {
        QTemporaryDir folder;
        const QString made = folder.filePath(QStringLiteral("made by tool"));
        appSettings().writeString("Tools", "Item1", "_");
        // The path is quoted because the temporary file name contains spaces.
        appSettings().writeString("Tools", "Item2", "Touch|touch \"" + made.toStdString() + "\"");
        appSettings().writeString("Tools", "Item3", "Broken|/nonexistent/program");
        MainWindow window(studioSettings());
        window.setTools(studioSettings().tools());
        window.prepareMenus();
        // Id 101 is Item2, the touch tool. QTRY waits because the file appears only once the
        // started process has run.
        QVERIFY(window.runCommand(101));
        QTRY_VERIFY(QFile::exists(made));
        QVERIFY(window.runCommand(102));  // a tool that cannot start is not reported
        QVERIFY(window.runCommand(100));  // the separator's id does nothing
    }

    void helpMenuGetsOneAboutItem()
    {
        MainWindow window(studioSettings());
        QMenu* help = window.topMenu(QStringLiteral("&Help"));
        QVERIFY(help);
        // The menu is shown three times, so a menu that added About on every show would fail the
        // count of one below.
        for (int i = 0; i < 3; ++i)
            emit help->aboutToShow();
        int about = 0;
        for (QAction* action : help->actions())
            if (action->text() == QStringLiteral("&About VarekTesk..."))
                ++about;
        QCOMPARE(about, 1);
        for (const char* text : {"&Help Topics", "&Tutorials", "&Samples", "Trou&ble Shooting", "Tip Of The &Day...",
                                 "Varek on the &Web"}) {
            bool found = false;
            for (QAction* action : help->actions())
                found = found || action->text() == QLatin1String(text);
            QVERIFY2(found, text);
        }
    }

    void commandsCarryTheirIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // Each row pairs a command id with the exact menu text, accelerator marks and tab
        // included; the text also names the row.
        const std::pair<int, const char*> commands[] = {
            {57600, "&New...\tCtrl+N"}, {33117, "&Options..."}, {33137, "Tip Of The &Day..."},
            {57664, "&About VarekTesk..."}, {57667, "&Help Topics"}, {33148, "&Tutorials"}, {33149, "&Samples"},
            {33155, "Trou&ble Shooting"}, {33151, "Varek on the &Web"}, {33104, "&Insert Ovix..."},
            {33105, "&Remove Ovix"}, {33108, "&Variables..."}, {33109, "&Functions..."}, {33121, "&Wizard..."},
            {33144, "Ovix Properties..."}, {33114, "&Copy HTML To Clipboard"}, {33115, "&Browser Preview"},
            {33125, "Create HTML &File..."}, {33116, "&Publish..."}, {33156, "&Embedded Expressions..."},
            {57612, "Sen&d..."},
        };
        for (const auto& [id, text] : commands)
            QTest::newRow(text) << id << QString::fromLatin1(text);
    }

    void commandsCarryTheirIds()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        MainWindow window(studioSettings());
        QVERIFY(window.commandAction(id));
        QCOMPARE(window.commandAction(id)->text(), text);
        // The id is checked in both places the action carries it: the commandId property and its
        // data.
        QCOMPARE(window.commandAction(id)->property("commandId").toInt(), id);
        QCOMPARE(window.commandAction(id)->data().toInt(), id);
    }

    void newHasItsAcceleratorAndAPlainToolbarName()
    {
        MainWindow window(studioSettings());
        QCOMPARE(window.commandAction(command::kFileNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(window.commandAction(command::kFileNew)->iconText(), QStringLiteral("New"));
        QCOMPARE(window.commandAction(command::kBrowserPreview)->statusTip(),
                 QStringLiteral("Preview the project in the default HTML Browser"));
        // The menu names Alt+Enter; either Enter key works.
        const QAction* properties = window.commandAction(command::kActionProperties);
        QCOMPARE(properties->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Alt+Enter"));
        QVERIFY(properties->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Return)));
    }

    void statusBarHasFourPanes()
    {
        MainWindow window(studioSettings());
        // Counts the QLabel children of the status bar, one per pane.
        QCOMPARE(window.statusBar()->findChildren<QLabel*>().size(), 4);
    }

    void maximizedWindowComesBackMaximized()
    {
        {
            // Inner scope: the window is destroyed here, so the placement read below is the one
            // written as it closed.
            MainWindow window(studioSettings());
            window.showWithPlacement(studioSettings().windowPos());
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
            window.close();
        }
        const auto stored = WindowPlacement::parse(studioSettings().windowPos());
        QVERIFY(stored);
        // The values the test expects for a maximized window; the normal-window test below expects
        // 0 and 1 instead.
        QCOMPARE(stored->flags, 2u);
        QCOMPARE(stored->showState, 3u);

        MainWindow again(studioSettings());
        again.showWithPlacement(studioSettings().windowPos());
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(again.isMaximized());
    }

    void normalWindowComesBackWhereItWas()
    {
        {
            MainWindow window(studioSettings());
            window.show();
            // The geometry set after show() is what the test expects to read back exactly after a
            // reopen.
            window.setGeometry(40, 50, 700, 500);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        const auto stored = WindowPlacement::parse(studioSettings().windowPos());
        QVERIFY(stored);
        QCOMPARE(stored->flags, 0u);
        QCOMPARE(stored->showState, 1u);

        MainWindow again(studioSettings());
        again.showWithPlacement(studioSettings().windowPos());
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(!again.isMaximized());
        QCOMPARE(again.geometry(), QRect(40, 50, 700, 500));
    }

    void badPlacementTextKeepsTheDefault()
    {
        // Text that cannot be parsed leaves the window in its default, non-maximized state rather
        // than failing.
        studioSettings().setWindowPos("2,3,nonsense");
        MainWindow window(studioSettings());
        window.showWithPlacement(studioSettings().windowPos());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.isMaximized());
    }

    void recentFilesKeepSixNewestFirst()
    {
        MainWindow window(studioSettings());
        // Eight files added, then p5 again. After the eight, the list holds p8 down to p3; p5
        // moves to the front instead of appearing twice, which gives p5, p8, p7, p6, p4, p3.
        for (int i = 1; i <= 8; ++i)
            window.addRecentFile(QStringLiteral("/projects/p%1.tsk").arg(i));
        window.addRecentFile(QStringLiteral("/projects/p5.tsk"));
        const QStringList expected{"/projects/p5.tsk", "/projects/p8.tsk", "/projects/p7.tsk",
                                   "/projects/p6.tsk", "/projects/p4.tsk", "/projects/p3.tsk"};
        QCOMPARE(window.recentFiles(), expected);
        // A fresh window reads the list back from the settings, so the order must survive storage.
        MainWindow next(studioSettings());
        QCOMPARE(next.recentFiles(), expected);
        // The first recent-file command shows the newest entry.
        QVERIFY(next.commandAction(command::kFileMru1)->text().endsWith(QStringLiteral("p5.tsk")));
    }

    // Confirmed options reach the settings file at once, not only when the studio ends.
    void confirmedOptionsAreWrittenAtOnce()
    {
        MainWindow window(studioSettings());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool answered = false;
        // A zero-delay timer fires inside the modal loop that runCommand starts, so it can fill in
        // the open Options sheet. A QVERIFY failure here only leaves the lambda; answered then
        // stays false and the check below fails.
        QTimer::singleShot(0, this, [&answered] {
            auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(sheet);
            auto* browser = sheet->findChild<QLineEdit*>(QStringLiteral("browser"));
            QVERIFY(browser);
            browser->setText(QStringLiteral("firefox"));
            auto* buttons = sheet->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            answered = true;
        });
        QVERIFY(window.runCommand(command::kOptions));
        QVERIFY(answered);
        // Reads the settings file through its own QSettings in INI format, by the store's file
        // name, right after the dialog.
        QSettings onDisk(appSettings().store().fileName(), QSettings::IniFormat);
        QCOMPARE(onDisk.value(QStringLiteral("Options/Browser")).toString(), QStringLiteral("firefox"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
