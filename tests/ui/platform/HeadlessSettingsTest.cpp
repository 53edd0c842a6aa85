// The headless commands' settings: read without Qt where the settings file is
// plain, through QSettings otherwise, and in every case as QSettings reads them.
#include "studio/ui/platform/HeadlessSettings.h"
#include "studio/ui/shell/QtSettings.h"

#include "tests/support/TempFolder.h"

#include <QtTest>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace tesk;
using tesk::test::TempFolder;

namespace {

// What the commands read, and a few names that are not there.
const std::pair<const char*, const char*> kProbes[] = {
    {"Options", "Browser"},         {"Options", "BrowserLocal"}, {"Options", "PromotionButton"},
    {"Options", "NonJavaMessage"},  {"Options", "CodeBase"},     {"Options", "ScriptRuntime"},
    {"Hints", "HintsShown"},        {"Options", "Missing"},      {"General", "CodeBase"},
    {"Nowhere", "Browser"},
};

// Builds the QSettings-backed port; HeadlessSettings receives this function, and usesQt() reports
// whether it went that way.
std::unique_ptr<SettingsPort> makeQtSettings()
{
    return std::make_unique<QtSettings>();
}

// The settings folder, named by the environment as the commands find it. It is
// one for the whole test, because QSettings looks its folder up once in a
// process; each case writes its files with a time of their own, so that
// QSettings reads them again.
class SettingsHome {
public:
    SettingsHome()
    {
        // Pointing XDG_CONFIG_HOME at the temporary folder and dropping XDG_CONFIG_DIRS keeps
        // QSettings away from the user's real files and from system-wide ones.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_folder.path()));
        qunsetenv("XDG_CONFIG_DIRS");
    }

    void write(const std::string& name, const QByteArray& text)
    {
        const std::string path = m_folder.write(name, text.toStdString());
        // The n-th write is stamped n hours after now (+1h, +2h, ...), so each file looks newer
        // than the one before it, even when both are written within the same second.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() +
                                                   std::chrono::hours(++m_writes));
    }
    // The user file lives at Varek/VarekTesk.conf; Varek.conf, one level up, is the other file
    // that anotherFileLeavesEverythingToQt writes.
    void writeUserFile(const QByteArray& text) { write("Varek/VarekTesk.conf", text); }
    void clear() const
    {
        // std::filesystem::remove returns false for a file that isn't there, so clearing an empty
        // folder is fine.
        std::filesystem::remove(m_folder.file("Varek/VarekTesk.conf"));
        std::filesystem::remove(m_folder.file("Varek.conf"));
    }

private:
    TempFolder m_folder;
    int m_writes = 0;
};

}  // namespace

class HeadlessSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Only the files are cleared; the folder and the environment stay for the whole run, as the
    // class above requires.
    void init() { m_home.clear(); }

    // needsQt says whether the file has to go to QSettings: plain lines such as an empty CodeBase,
    // "-3" and "007", top-level and [General] keys, and CRLF ends are read directly, while
    // comments, quotes, escapes, continued lines, repeated names, UTF-8 text, blanks around the
    // name and number text like "12abc" or "+5" need Qt.
    void readsAsQSettingsDoes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("needsQt");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("plain values") << QByteArray("[Options]\nBrowser=/usr/bin/firefox\nBrowserLocal=1\n"
                                                    "NonJavaMessage=No Java here\nScriptRuntime=-3\nCodeBase=\n"
                                                    "[Hints]\nHintsShown=007\n")
                                      << false;
        QTest::newRow("top level and General") << QByteArray("Browser=top\n[General]\nCodeBase=general\n"
                                                             "[Options]\nBrowser=options\n")
                                               << false;
        QTest::newRow("CRLF line ends") << QByteArray("[Options]\r\nBrowser=x\r\nBrowserLocal=4\r\n") << false;
        QTest::newRow("numbers that are not") << QByteArray("[Options]\nBrowserLocal=12abc\nScriptRuntime=99999999999\n"
                                                            "PromotionButton=+5\nCodeBase=1.5\n")
                                              << true;
        QTest::newRow("quoted and escaped") << QByteArray("[Options]\nNonJavaMessage=\"  spaced, with comma \"\n"
                                                          "Browser=C:\\\\x\nCodeBase=a\\tb\n")
                                            << true;
        QTest::newRow("list and variant") << QByteArray("[Options]\nNonJavaMessage=one, two\nBrowser=@Invalid()\n"
                                                        "BrowserLocal=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n")
                                          << true;
        QTest::newRow("comment") << QByteArray("; kept by hand\n[Options]\nBrowser=x\n") << true;
        QTest::newRow("continued line") << QByteArray("[Options]\nNonJavaMessage=first \\\nBrowser=x\n") << true;
        QTest::newRow("escaped section") << QByteArray("[Opt%69ons]\nBrowser=x\n") << true;
        QTest::newRow("name given twice") << QByteArray("[Options]\nBrowser=a\nBrowser=b\n") << true;
        QTest::newRow("UTF-8 text") << QByteArray("[Options]\nNonJavaMessage=Gr\xc3\xbc\xc3\x9f" "e\n") << true;
        QTest::newRow("blank around the name") << QByteArray("[Options]\nBrowser = x\n") << true;
    }

    void readsAsQSettingsDoes()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, needsQt);
        // A null text means no file is written at all; an empty but non-null text would still
        // create one.
        if (!text.isNull())
            m_home.writeUserFile(text);

        const HeadlessSettings headless(makeQtSettings);
        const QtSettings qt;
        // Each probe is checked for both a string and an int read, with fallbacks "fallback" and
        // 77, so the defaults for missing names have to match QSettings as well.
        for (const auto& [section, name] : kProbes) {
            const QByteArray where = QByteArray(section) + '/' + name;
            QVERIFY2(headless.readString(section, name, "fallback") == qt.readString(section, name, "fallback"),
                     where.constData());
            QVERIFY2(headless.readInt(section, name, 77) == qt.readInt(section, name, 77), where.constData());
        }
        QCOMPARE(headless.usesQt(), needsQt);
    }

    // A settings file that QSettings would read beside the user's own leaves every
    // value to QSettings.
    void anotherFileLeavesEverythingToQt()
    {
        m_home.writeUserFile("[Options]\nBrowser=mine\n");
        m_home.write("Varek.conf", "[Options]\nCodeBase=everyone\n");
        const HeadlessSettings headless(makeQtSettings);
        // CodeBase appears only in the other file, so getting "everyone" shows that the lookup
        // went through QSettings.
        QCOMPARE(headless.readString("Options", "CodeBase", "fallback"), std::string("everyone"));
        QCOMPARE(headless.readString("Options", "Browser", "fallback"), std::string("mine"));
        QVERIFY(headless.usesQt());
    }

    void writesGoToQSettings()
    {
        m_home.writeUserFile("[Options]\nBrowserLocal=1\n");
        {
            // The first object ends with this scope, so the read through "again" shows that the
            // written values outlive the object that wrote them.
            HeadlessSettings headless(makeQtSettings);
            headless.writeInt("Options", "BrowserLocal", 5);
            headless.writeString("Options", "CodeBase", "http://example.com/classes/");
            QCOMPARE(headless.readInt("Options", "BrowserLocal", 0), 5);
        }
        const HeadlessSettings again(makeQtSettings);
        QCOMPARE(again.readInt("Options", "BrowserLocal", 0), 5);
        QCOMPARE(again.readString("Options", "CodeBase", ""), std::string("http://example.com/classes/"));
    }

private:
    SettingsHome m_home;
};

// Runs the cases with a core application only, without a GUI.
QTEST_GUILESS_MAIN(HeadlessSettingsTest)
#include "HeadlessSettingsTest.moc"
