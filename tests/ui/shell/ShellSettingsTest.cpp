// The studio's settings in QSettings: defaults of a first start, what is
// written back at the end, the hint words and the Tools list.
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/WindowPlacement.h"

#include <QtTest>

#include <sys/stat.h>

using namespace tesk;

class ShellSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Clearing and syncing before each test makes every test a first start, with the clear written
    // to disk as well.
    void init()
    {
        appSettings().store().clear();
        appSettings().sync();
    }

    void firstStartGivesTheDefaults()
    {
        const StudioOptions options = studioSettings().options();
        QCOMPARE(options.browser, std::string());
        QCOMPARE(options.browserLocal, 0);
        QCOMPARE(options.promotionButton, 1);
        QCOMPARE(options.nonJavaMessage, std::string("Your browser is not Java capable and cannot display the project"));
        QCOMPARE(options.codeBase, std::string());
        QCOMPARE(options.hintsShown, 1);
        // Only hint 500 starts due (1); 501 to 509 start at 0.
        QCOMPARE(studioSettings().hintState(500), 1);
        for (int hint = 501; hint <= 509; ++hint)
            QCOMPARE(studioSettings().hintState(hint), 0);
    }

    void writeBackStoresEveryValueUnderItsSection()
    {
        // Setting 503 to shown is stored as Hints/Event = 2, while 500 stays under Hints/Wizard as
        // 1 and ActionEdit as 0.
        studioSettings().setHintState(503, HintShown);
        studioSettings().writeBack();
        appSettings().sync();

        // A plain QSettings with the same organization and application names reads the file the
        // studio writes.
        QSettings stored(QStringLiteral("Varek"), QStringLiteral("VarekTesk"));
        QCOMPARE(stored.value(QStringLiteral("Options/Browser")).toString(), QString());
        QCOMPARE(stored.value(QStringLiteral("Options/BrowserLocal")).toInt(), 0);
        QCOMPARE(stored.value(QStringLiteral("Options/PromotionButton")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("Options/NonJavaMessage")).toString(),
                 QStringLiteral("Your browser is not Java capable and cannot display the project"));
        QCOMPARE(stored.value(QStringLiteral("Options/CodeBase")).toString(), QString());
        QCOMPARE(stored.value(QStringLiteral("Hints/Show")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("Hints/Wizard")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("Hints/Event")).toInt(), 2);
        QCOMPARE(stored.value(QStringLiteral("Hints/ActionEdit")).toInt(), 0);
    }

    // The file is replaced (a new inode) whenever QSettings writes it.
    void writingBackUnchangedValuesLeavesTheFileAlone()
    {
        studioSettings().writeBack();
        appSettings().sync();
        const QString path = appSettings().store().fileName();
        // The lambda gives 0 when stat fails, so a nonzero first inode also shows the file exists.
        const auto inode = [&path] {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
        };
        const ino_t written = inode();
        QVERIFY(written != 0);

        // Writing back the values just read, rewriting two keys with what they hold and removing
        // an absent key change nothing, so sync must not replace the file.
        QtSettings again;
        StudioSettings values(again);
        values.writeBack();
        again.writeInt("Options", "BrowserLocal", again.readInt("Options", "BrowserLocal", 7));
        again.writeString("Options", "Browser", again.readString("Options", "Browser", "x"));
        again.remove("Options", "NoSuchValue");
        again.sync();
        QCOMPARE(inode(), written);

        // A real change must rewrite the file (new inode), and a plain QSettings then reads the
        // new value.
        again.writeInt("Options", "BrowserLocal", 1);
        again.sync();
        QVERIFY(inode() != written);
        QCOMPARE(QSettings(QStringLiteral("Varek"), QStringLiteral("VarekTesk")).value("Options/BrowserLocal").toInt(), 1);
    }

    void hintWordsByNameAreTheSameValues()
    {
        // Hint words and hint numbers share values: "Playing" is hint 501, stored under
        // Hints/Playing. markDue sets 1 only while not yet shown, so after 2 (shown) it stays 2.
        HintWordsPort& words = studioSettings();
        words.markDue("Playing");
        QCOMPARE(studioSettings().hintState(501), 1);
        studioSettings().setHintState(501, HintShown);
        words.markDue("Playing");
        QCOMPARE(words.hintWord("Playing"), 2);
        QCOMPARE(appSettings().readInt("Hints", "Playing", -1), 2);
    }

    void resetMakesOnlyTheWizardDueAndKeepsTheSwitch()
    {
        // With Show switched off and all hints shown, resetHints sets 500 back to 1, all others to
        // 0, and leaves Show at 0.
        appSettings().writeInt("Hints", "Show", 0);
        for (int hint = 500; hint <= 509; ++hint)
            studioSettings().setHintState(hint, HintShown);
        studioSettings().resetHints();
        QCOMPARE(studioSettings().hintState(500), 1);
        for (int hint = 501; hint <= 509; ++hint)
            QCOMPARE(studioSettings().hintState(hint), 0);
        QCOMPARE(studioSettings().hintsShown(), false);
    }

    void toolsList_data()
    {
        QTest::addColumn<QStringList>("items");  // Item1, Item2, ...; an empty text is a missing value
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("name, separator, name")
            << QStringList{"Notepad|notepad.exe", "_", "Calc|calc.exe"} << QStringList{"Notepad", "_", "Calc"}
            << QStringList{"notepad.exe", "_", "calc.exe"};
        // Item2 is missing, so reading stops there and Item3 is never read.
        QTest::newRow("a gap stops the list") << QStringList{"Notepad|notepad.exe", "", "Calc|calc.exe"}
                                              << QStringList{"Notepad"} << QStringList{"notepad.exe"};
        // Text without a bar becomes the name alone, with an empty command.
        QTest::newRow("no bar: no command") << QStringList{"Editor"} << QStringList{"Editor"} << QStringList{""};
        QTest::newRow("command with arguments") << QStringList{"Gimp|gimp --new-instance"} << QStringList{"Gimp"}
                                                << QStringList{"gimp --new-instance"};
    }

    void toolsList()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, names);
        QFETCH(QStringList, commands);
        // Empty texts are not written, leaving a gap in the Item numbering.
        for (int i = 0; i < items.size(); ++i)
            if (!items[i].isEmpty())
                appSettings().writeString("Tools", "Item" + std::to_string(i + 1), items[i].toStdString());
        const std::vector<ToolEntry> tools = studioSettings().tools();
        // Checking the count first keeps tools[i] within range in the loop below.
        QCOMPARE(static_cast<int>(tools.size()), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(QString::fromStdString(tools[i].name), names[i]);
            QCOMPARE(QString::fromStdString(tools[i].command), commands[i]);
        }
    }

    void toolsListStopsAtTheLastCommandId()
    {
        // Thirty items are written, but the list stops after 21 entries.
        for (int i = 1; i <= 30; ++i)
            appSettings().writeString("Tools", "Item" + std::to_string(i), "T" + std::to_string(i) + "|t");
        QCOMPARE(studioSettings().tools().size(), size_t(21));
    }

    void handEditedValuesWithCommasReadAsText()
    {
        const QString path = appSettings().store().fileName();
        appSettings().sync();
        // The file is written by hand after the sync, so its commas are unquoted. Plain QSettings
        // in INI format would read such a value as a list, and QtSettings must still return the
        // whole line as text.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Settings]\nWindowPos=2,3,-1,-1,-1,-1,10,20,810,620\n[Tools]\nItem1=Csv|csvtool col 1,2 data.csv\n");
        file.close();
        QtSettings fresh;
        QCOMPARE(fresh.readString("Settings", "WindowPos", ""), std::string("2,3,-1,-1,-1,-1,10,20,810,620"));
        QCOMPARE(fresh.readString("Tools", "Item1", ""), std::string("Csv|csvtool col 1,2 data.csv"));
    }

    void placementText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Only exactly ten integer fields parse; a missing, extra, empty or non-numeric field
        // gives no value.
        QTest::newRow("ten numbers") << "2,3,-1,-1,-8,-8,10,20,810,620" << true;
        QTest::newRow("nine numbers") << "2,3,-1,-1,-8,-8,10,20,810" << false;
        QTest::newRow("eleven numbers") << "0,1,-1,-1,-1,-1,10,20,810,620,5" << false;
        QTest::newRow("a word") << "0,1,-1,-1,-1,-1,10,20,810,wide" << false;
        QTest::newRow("empty field") << "0,1,-1,-1,-1,,10,20,810,620" << false;
        QTest::newRow("empty") << "" << false;
    }

    void placementText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto placement = WindowPlacement::parse(text.toStdString());
        QCOMPARE(placement.has_value(), valid);
        // A valid placement must format back to exactly the text it was parsed from, signs and
        // all.
        if (valid)
            QCOMPARE(QString::fromStdString(placement->format()), text);
    }
};

QTEST_MAIN(ShellSettingsTest)
#include "ShellSettingsTest.moc"
