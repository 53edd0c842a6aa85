// Tip of the day: reading position, wrapping, a changed tips file, the missing file.
#include "studio/ui/dialogs/TipOfTheDayDialog.h"
#include "studio/ui/dialogs/TipsFile.h"
#include "tests/support/MapSettings.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

#include <memory>

using namespace tesk;

namespace {

// Lines that start with ';', a space or a tab, and empty lines, are skipped, which leaves exactly
// three tips.
const char* const kTips =
    "; comment line\n"
    "First tip.\n"
    " indented, skipped\n"
    "\n"
    "\tskipped too\n"
    "Second tip.\n"
    "Third tip.\n";

}  // namespace

class TipOfTheDayTest : public QObject {
    Q_OBJECT

private slots:
    // Settings and messages are reset and the tips file rewritten before each case, but m_folder
    // is shared, so the path stays the same.
    void init()
    {
        m_settings = test::MapSettings();
        m_messages.shown.clear();
        QVERIFY(m_folder.isValid());
        m_path = m_folder.filePath(QStringLiteral("Tesk.tip"));
        writeTips(kTips);
    }

    void cyclesThroughTheTipsAndWraps()
    {
        TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        // tipText keeps the line's trailing newline, which is why the loop below trims it.
        QCOMPARE(dialog.tipText(), QStringLiteral("First tip.\n"));
        QStringList seen;
        // Four clicks over three tips: after Third, the next click wraps back to First.
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
            seen << dialog.tipText().trimmed();
        }
        QCOMPARE(seen, (QStringList{"Second tip.", "Third tip.", "First tip.", "Second tip."}));
        QVERIFY(m_messages.shown.empty());
    }

    void nextRunContinuesWhereTheLastStopped()
    {
        {
            // The inner scope destroys this dialog before the second one reads the settings, so
            // the second one sees where reading stopped.
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
            QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
            QCOMPARE(dialog.tipText(), QStringLiteral("Second tip.\n"));
        }
        TipOfTheDayDialog again(m_settings, m_messages, m_path);
        // Second tip was the last one shown, so the next run opens on Third.
        QCOMPARE(again.tipText(), QStringLiteral("Third tip.\n"));
    }

    void changedFileRestartsAtTheFirstTip()
    {
        {
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
            QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        }
        // The new content gets a modification time an hour back, so its time stamp differs from
        // the stored one; the dialog restarts at the first tip and stores the new stamp.
        writeTips("New first.\nNew second.\nNew third.\n");
        touch(QDateTime::currentDateTime().addSecs(-3600));
        TipOfTheDayDialog again(m_settings, m_messages, m_path);
        QCOMPARE(again.tipText(), QStringLiteral("New first.\n"));
        QCOMPARE(m_settings.readString("Tip", "TimeStamp", ""), fileTimeStamp(m_path.toStdString()));
    }

    void timeStampIsTheCtimeTextWithoutItsLineFeed()
    {
        // Forcing TZ to UTC and calling tzset gives the same ctime text on every machine; the old
        // value is put back at the end, or unset if there was none.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        tzset();
        touch(QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7), Qt::UTC));
        {
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        }
        QCOMPARE(m_settings.readString("Tip", "TimeStamp", ""), std::string("Mon Jan  5 09:03:07 2026"));
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    void unusablePositionIsTroubleReading()
    {
        {
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);  // stores the time stamp
        }
        // The stored stamp matches, so the stored position is used; -5 cannot be read from, so the
        // dialog reports trouble but leaves Next enabled.
        m_settings.writeInt("Tip", "FilePos", -5);
        TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        QCOMPARE(m_messages.texts(), std::vector<std::string>{"Trouble reading the tips file"});
        QVERIFY(dialog.nextButton()->isEnabled());
    }

    void positionPastTheEndStartsAgain()
    {
        {
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        }
        // A position beyond the file's length is not an error: reading starts over at the first
        // tip and nothing is reported.
        m_settings.writeInt("Tip", "FilePos", 100000);
        TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        QCOMPARE(dialog.tipText(), QStringLiteral("First tip.\n"));
        QVERIFY(m_messages.shown.empty());
    }

    void missingFileSaysSoAndDisablesNext()
    {
        // For a missing file the notice becomes the tip text instead of a message, and Next is
        // disabled because there is nothing to read.
        TipOfTheDayDialog dialog(m_settings, m_messages, m_folder.filePath(QStringLiteral("none.tip")));
        QCOMPARE(dialog.tipText(), QStringLiteral("Tips file does not exist in the prescribed directory"));
        QVERIFY(!dialog.nextButton()->isEnabled());
    }

    void fileWithoutTipsGivesAnEmptyText()
    {
        // With no usable line there is no tip, and Next leaves the text empty rather than failing.
        writeTips("; only a comment\n   \n\n");
        TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        QCOMPARE(dialog.tipText(), QString());
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.tipText(), QString());
    }

    void closeStoresTheStartUpChoice()
    {
        // With no StartUp value stored, the dialog is shown at start-up.
        QVERIFY(TipOfTheDayDialog::shownAtStartUp(m_settings));
        {
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
            QVERIFY(dialog.startUpCheck()->isChecked());
            // Unchecking and then accepting stores StartUp as 1, which shownAtStartUp reads as
            // "don't show"; the next dialog opens unchecked.
            dialog.startUpCheck()->setChecked(false);
            dialog.accept();
        }
        QCOMPARE(m_settings.readInt("Tip", "StartUp", -1), 1);
        QVERIFY(!TipOfTheDayDialog::shownAtStartUp(m_settings));
        TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
        QVERIFY(!dialog.startUpCheck()->isChecked());
    }

    void cancelKeepsTheStartUpChoice()
    {
        {
            TipOfTheDayDialog dialog(m_settings, m_messages, m_path);
            dialog.startUpCheck()->setChecked(false);
            // Rejecting stores nothing, so the read below falls back to its -1 default.
            dialog.reject();
        }
        QCOMPARE(m_settings.readInt("Tip", "StartUp", -1), -1);
    }

private:
    void writeTips(const QByteArray& text)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // The file is opened read-write because setting the modification time needs an open handle.
    void touch(const QDateTime& time)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    QTemporaryDir m_folder;
    QString m_path;
    test::MapSettings m_settings;
    test::ScriptedMessagePort m_messages;
};

QTEST_MAIN(TipOfTheDayTest)
#include "TipOfTheDayTest.moc"
