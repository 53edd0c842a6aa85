// The three-field duration editor.
#include "studio/ui/dialogs/DurationEditor.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QLineEdit>
#include <QtTest>

using namespace tesk;

// Exercises DurationEditor, which shows a duration counted in tenths of a second as minutes,
// seconds and tenths, and reads those three fields back into one number or refuses them with a
// message.
class DurationEditorTest : public QObject {
    Q_OBJECT

private slots:
    void splitsIntoTheFields_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<QStringList>("fields");
        // 599 tenths is 59.9 seconds, one tenth short of a minute, so the minutes field stays 0;
        // one more tenth rolls over to 1, 0, 0.
        QTest::newRow("599") << 599 << QStringList{"0", "59", "9"};
        QTest::newRow("600") << 600 << QStringList{"1", "0", "0"};
        // 754 splits as 1 × 600 + 15 × 10 + 4.
        QTest::newRow("754") << 754 << QStringList{"1", "15", "4"};
        QTest::newRow("0") << 0 << QStringList{"0", "0", "0"};
        // A negative duration is shown as all zeros rather than as negative fields.
        QTest::newRow("negative") << -5 << QStringList{"0", "0", "0"};
    }

    void splitsIntoTheFields()
    {
        QFETCH(int, duration);
        QFETCH(QStringList, fields);
        DurationEditor editor;
        editor.setDuration(duration);
        QCOMPARE(editor.minutesField()->text(), fields[0]);
        QCOMPARE(editor.secondsField()->text(), fields[1]);
        QCOMPARE(editor.tenthsField()->text(), fields[2]);
    }

    void joinsOrRefuses_data()
    {
        QTest::addColumn<QStringList>("fields");
        // The expected duration is only compared when it is zero or more; rows with -1 expect an
        // empty result and a message instead.
        QTest::addColumn<int>("duration");  // -1: refused
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focused");   // the field that gets the focus
        // The upper bound is 59 × 600 + 59 × 10 + 9 = 35999 tenths.
        QTest::newRow("largest") << QStringList{"59", "59", "9"} << 35999 << QString() << -1;
        QTest::newRow("smallest") << QStringList{"0", "0", "0"} << 0 << QString() << -1;
        // Out-of-range rows name the allowed range of the bad field, and focus goes to that field:
        // 0 for minutes, 1 for seconds, 2 for tenths.
        QTest::newRow("60 minutes") << QStringList{"60", "0", "0"} << -1
                                    << "Please enter an integer between 0 and 59." << 0;
        QTest::newRow("60 seconds") << QStringList{"1", "60", "0"} << -1
                                    << "Please enter an integer between 0 and 59." << 1;
        QTest::newRow("10 tenths") << QStringList{"1", "0", "10"} << -1
                                   << "Please enter an integer between 0 and 9." << 2;
        // Negative, non-numeric and empty text all give the same message, unlike the range errors.
        QTest::newRow("negative") << QStringList{"-1", "0", "0"} << -1 << "Please enter a positive integer." << 0;
        QTest::newRow("text") << QStringList{"1", "x", "0"} << -1 << "Please enter a positive integer." << 1;
        QTest::newRow("empty") << QStringList{"1", "0", ""} << -1 << "Please enter a positive integer." << 2;
    }

    void joinsOrRefuses()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, duration);
        QFETCH(QString, message);
        QFETCH(int, focused);
        DurationEditor editor;
        // The editor must be shown and exposed so that moving focus to a refused field actually
        // changes the application's focus widget, which is checked at the end.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QLineEdit* edits[] = {editor.minutesField(), editor.secondsField(), editor.tenthsField()};
        for (int i = 0; i < 3; ++i)
            edits[i]->setText(fields[i]);
        test::ScriptedMessagePort messages;
        // Joining reports any refusal through the given message port and returns an empty
        // optional, so the port starts empty for each row.
        const auto joined = editor.duration(messages);
        if (duration >= 0) {
            QCOMPARE(joined, std::optional<int>(duration));
            QVERIFY(messages.shown.empty());
            return;
        }
        QVERIFY(!joined);
        QCOMPARE(messages.texts(), std::vector<std::string>{message.toStdString()});
        // Each refusal shows a single message with the exclamation icon.
        QCOMPARE(messages.shown[0].icon, MessagePort::Icon::Exclamation);
        QCOMPARE(QApplication::focusWidget(), edits[focused]);
    }
};

QTEST_MAIN(DurationEditorTest)
#include "DurationEditorTest.moc"
