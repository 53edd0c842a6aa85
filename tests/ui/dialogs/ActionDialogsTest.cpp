// The properties dialogs of the built-in actions, driven as a user drives them.
#include "tests/ui/dialogs/DialogFixture.h"

#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/CursorAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/actions/builtin/InternetAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/actions/builtin/VisibleAction.h"
#include "studio/ui/dialogs/ActionDialogs.h"
#include "studio/ui/dialogs/AssignDialog.h"
#include "studio/ui/dialogs/AudioDialog.h"
#include "studio/ui/dialogs/ConditionDialog.h"
#include "studio/ui/dialogs/CursorDialog.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/EmbeddedExpressionMenu.h"
#include "studio/ui/dialogs/EventDialog.h"
#include "studio/ui/dialogs/ExpressionField.h"
#include "studio/ui/dialogs/InternetDialog.h"
#include "studio/ui/dialogs/OutputDialog.h"
#include "studio/ui/dialogs/TimerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tesk;
using namespace tesk::test;

namespace {

using Strings = std::vector<std::string>;

}  // namespace

// Each test starts from a fresh DialogProject and skips when the plug-in is not built; dialogs are
// built directly and driven through their widgets, then apply writes the result into the action.
class ActionDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogProject> m_project;
    // Starts with two URLs and a one-entry second list; init restores these values because tests
    // change them.
    DialogHistories m_histories{{"http://maker.example/", "mailto:info@maker.example"}, {"Tesk.ovix"}};
    // Returns whatever variable or function name a test stores in it when a picker button is
    // pressed.
    FixedPickers m_pickers;

    DialogProject& project() { return *m_project; }

private slots:
    void init()
    {
        m_project = std::make_unique<DialogProject>();
        if (!m_project->loaded())
            QSKIP("Tesk.ovix is not built");
        // Resets the histories that the previous test changed.
        m_histories = DialogHistories({"http://maker.example/", "mailto:info@maker.example"}, {"Tesk.ovix"});
    }

    // Start [maker, mailto]; A gives [A, maker, mailto], B gives [B, A, ...], A gives [A, B, A,
    // ...], and the last A matches the head and changes nothing, so only an entry repeating the
    // first is skipped and older duplicates stay.
    void internetHistoryIsNewestFirstWithoutRepeatingTheFirst()
    {
        auto& action = project().add<InternetAction>(3);
        for (const char* url : {"A", "B", "A", "A"}) {
            InternetDialog dialog(action, m_histories);
            dialog.urlField()->setEditText(QString::fromLatin1(url));
            press(dialog, QDialogButtonBox::Ok);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            dialog.apply(action);
            QCOMPARE(action.url(), std::string(url));
        }
        QCOMPARE(m_histories.urls, (Strings{"A", "B", "A", "http://maker.example/", "mailto:info@maker.example"}));
    }

    void comboBoxesSkipEmptyHistoryEntries()
    {
        m_histories.urls = {"", "A", ""};
        auto& action = project().add<InternetAction>(3);
        // Of the three entries only "A" is non-empty, so the box gets one item; the target box
        // starts at "_self".
        InternetDialog dialog(action, m_histories);
        QCOMPARE(dialog.urlField()->count(), 1);
        QCOMPARE(dialog.urlField()->itemText(0), QStringLiteral("A"));
        QCOMPARE(dialog.targetField()->currentText(), QStringLiteral("_self"));
    }

    void actionEditorRunsTheCursorDialog()
    {
        auto& action = project().add<CursorAction>(12);
        // The editor runs the dialog itself, so onNextDialog has to drive it once it appears.
        ActionDialogs dialogs({m_histories, project().messages, m_pickers, nullptr, {}});
        onNextDialog<CursorDialog>([](CursorDialog& dialog) {
            QStringList names;
            for (int row = 0; row < dialog.cursorList()->count(); ++row)
                names << dialog.cursorList()->itemText(row);
            QCOMPARE(names.first(), QStringLiteral("Default"));
            QCOMPARE(names.last(), QStringLiteral("Move"));
            dialog.cursorList()->setCurrentIndex(dialog.cursorList()->findText(QStringLiteral("Hand")));
            press(dialog, QDialogButtonBox::Ok);
        });
        // OK with Hand chosen returns 1 and the action then reports cursor 12.
        QCOMPARE(dialogs.editCursor(action), 1);
        QCOMPARE(action.cursor(), 12);

        onNextDialog<CursorDialog>([](CursorDialog& dialog) {
            dialog.cursorList()->setCurrentIndex(0);
            press(dialog, QDialogButtonBox::Cancel);
        });
        // Cancel returns 0 and keeps 12, even though the first row was chosen.
        QCOMPARE(dialogs.editCursor(action), 0);
        QCOMPARE(action.cursor(), 12);
    }

    void eventIdRange_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        // User event ids 1 to 93 pass; 0, -1 and 94 get the range message, while an 11-digit
        // number that does not fit and "x1" both get the plain integer message.
        const QString range = QStringLiteral("Please enter an integer between 1 and 93.");
        QTest::newRow("0") << "0" << false << range;
        QTest::newRow("-1") << "-1" << false << range;
        QTest::newRow("1") << "1" << true << QString();
        QTest::newRow("93") << "93" << true << QString();
        QTest::newRow("94") << "94" << false << range;
        QTest::newRow("too long") << "99999999999" << false << QStringLiteral("Please enter an integer.");
        QTest::newRow("no number") << "x1" << false << QStringLiteral("Please enter an integer.");
    }

    void eventIdRange()
    {
        QFETCH(QString, id);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        auto& action = project().add<EventAction>(7);
        EventDialog dialog(action, project().messages);
        dialog.show();
        // Switches to a user event, so the id field is what the OK press checks.
        dialog.userButton()->click();
        dialog.eventIdField()->setText(id);
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (!accepted) {
            QCOMPARE(project().messages.texts(), Strings{message.toStdString()});
            // On refusal exactly one message is shown and the focus returns to the id field, which
            // happens after the message, hence QTRY.
            QTRY_COMPARE(QApplication::focusWidget(), dialog.eventIdField());
            return;
        }
        dialog.apply(action);
        const int total = project().main().eventTotal();
        // Ids are counted on from the object's event total: id 1 gives eventTotal itself and id 93
        // gives eventTotal + 92.
        QCOMPARE(action.eventNumber(), total + id.toInt() - 1);
        // Opened again, the dialog shows the same user event.
        EventDialog again(action, project().messages);
        QVERIFY(again.userButton()->isChecked());
        QCOMPARE(again.eventIdField()->text(), id);
    }

    void eventListChoosesAnInternalEvent()
    {
        auto& action = project().add<EventAction>(7);
        EventDialog dialog(action, project().messages);
        // A new event action starts as an internal event with PageEnter chosen; choosing MouseUp
        // stores event number 5.
        QVERIFY(dialog.internalButton()->isChecked());
        QCOMPARE(dialog.eventList()->currentItem()->text(), QStringLiteral("PageEnter"));
        const auto found = dialog.eventList()->findItems(QStringLiteral("MouseUp"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        dialog.eventList()->setCurrentItem(found.first());
        press(dialog, QDialogButtonBox::Ok);
        dialog.apply(action);
        QCOMPARE(action.eventNumber(), 5);
    }

    // Internal without a row chosen leaves the action as it was.
    void internalWithoutAChosenRowKeepsTheEvent()
    {
        auto& action = project().add<EventAction>(7);
        action.setUserEvent(5);
        EventDialog dialog(action, project().messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.internalButton()->click();
        // Choosing internal moves the focus to the list without choosing a row, so OK leaves the
        // user event 5 unchanged.
        QTRY_VERIFY(dialog.eventList()->hasFocus());
        press(dialog, QDialogButtonBox::Ok);
        dialog.apply(action);
        QVERIFY(action.isUserEvent());
        QCOMPARE(action.userEventId(), 5);
    }

    void timerRefusesAnIdAbove93()
    {
        auto& action = project().add<TimerAction>(4);
        TimerDialog dialog(action, project().messages);
        dialog.timerIdField()->setText(QStringLiteral("94"));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Timer ids run from 0 to 93; 94 is refused with a message, and a later valid 3 is
        // accepted.
        QCOMPARE(project().messages.texts(), Strings{"Please enter an integer between 0 and 93."});
        dialog.timerIdField()->setText(QStringLiteral("3"));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.apply(action);
        QCOMPARE(action.timerId(), 3);
    }

    void stopAudioAcceptsAnyFileText()
    {
        auto& action = project().add<AudioAction>(8);
        AudioDialog dialog(action, {m_histories, project().messages, nullptr, studioFolder()});
        dialog.fileField()->setEditText(QStringLiteral("no such file.wav"));
        // In Stop mode repeat and play turn off, and OK does not check the file, so no message is
        // shown; the file text still goes into the audio history.
        dialog.stopButton()->click();
        QVERIFY(!dialog.repeatBox()->isEnabled());
        QVERIFY(!dialog.playButton()->isEnabled());
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(project().messages.shown.empty());
        dialog.apply(action);
        QCOMPARE(action.stop(), int(AudioAction::Stop));
        QCOMPARE(m_histories.audioFiles, Strings{"no such file.wav"});
    }

    void startAudioRefusesAFileInTheWrongForm()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("noise.au"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a sun audio file");
        file.close();
        auto& action = project().add<AudioAction>(8);
        AudioDialog dialog(action, {m_histories, project().messages, nullptr, studioFolder()});
        dialog.fileField()->setEditText(path);
        // A .au name with the wrong content is refused on OK with the format message, and nothing
        // is added to the audio history.
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(project().messages.texts(),
                 Strings{"This audio is not in the correct format.  It should be Sun '.au' format, 8000 Hz, mono, "
                         "\xC2\xB5-law."});
        QVERIFY(m_histories.audioFiles.empty());
        // The play button refuses it the same way and stays idle.
        dialog.playButton()->click();
        QVERIFY(!dialog.isPlaying());
        // Two messages: the OK refusal and the play button's.
        QCOMPARE(project().messages.shown.size(), size_t(2));
    }

    void outputMenuInsertsAtTheCaretUndoably()
    {
        auto& action = project().add<OutputAction>(9);
        action.setText("It is  now");
        OutputDialog dialog(action);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* text = dialog.textField();
        text->setFocus();
        // Caret 6 lies between the two spaces, so the inserted text lands there: "It is " +
        // "{Hour(0)}" + " now".
        text->setCursorPosition(6);
        const auto items = dialog.expressionMenu()->actions();
        const auto hour = std::find_if(items.begin(), items.end(),
                                       [](QAction* item) { return item->text() == QStringLiteral("Hour (24 hour)"); });
        QVERIFY(hour != items.end());
        dialog.expressionButton()->setFocus();  // the button takes the focus before its menu opens
        (*hour)->trigger();
        // The insertion still reaches the line edit's caret after the button took the focus, and a
        // single undo removes all of it.
        QCOMPARE(text->text(), QStringLiteral("It is {Hour(0)} now"));
        text->undo();
        QCOMPARE(text->text(), QStringLiteral("It is  now"));
        dialog.destinationButton(OutputAction::PopupBox)->click();
        dialog.apply(action);
        QCOMPARE(action.destination(), int(OutputAction::PopupBox));
    }

    void conditionRefusalSelectsTheFailingWordAndKeepsTheDialogOpen()
    {
        auto& action = project().add<ConditionAction>(2);
        ConditionDialog dialog(action, project().main(), m_histories, m_pickers);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The unknown word "nowhere" is refused: one message, the focus goes back to the field,
        // the word is selected and no history entry is added.
        dialog.conditionField()->setEditText(QStringLiteral("mouseX > nowhere + 1"));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(project().messages.shown.size(), size_t(1));
        QTRY_VERIFY(dialog.conditionField()->lineEdit()->hasFocus());
        QCOMPARE(dialog.conditionField()->lineEdit()->selectedText(), QStringLiteral("nowhere"));
        QVERIFY(m_histories.conditions.empty());

        dialog.conditionField()->setEditText(QStringLiteral("mouseX > 1"));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.apply(action);
        QCOMPARE(action.expression(), std::string("mouseX > 1"));
        // Only the accepted condition enters the history.
        QCOMPARE(m_histories.conditions, Strings{"mouseX > 1"});
    }

    // Typing the start of an earlier condition keeps what was typed, and Enter
    // confirms the dialog.
    void typingIntoAHistoryBoxKeepsWhatWasTyped()
    {
        m_histories.conditions = {"1 + score > 2"};
        auto& action = project().add<ConditionAction>(2);
        ConditionDialog dialog(action, project().main(), m_histories, m_pickers);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.conditionField()->setEditText(QString());
        dialog.conditionField()->lineEdit()->setFocus();
        // Typing "1", the start of the stored condition, must not be completed to it; Return then
        // accepts with just "1".
        QTest::keyClicks(dialog.conditionField()->lineEdit(), QStringLiteral("1"));
        QCOMPARE(dialog.conditionField()->currentText(), QStringLiteral("1"));
        QTest::keyClick(dialog.conditionField()->lineEdit(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.apply(action);
        QCOMPARE(action.expression(), std::string("1"));
    }

    void conditionPickersReplaceTheSelection()
    {
        auto& action = project().add<ConditionAction>(2);
        action.setExpression("1 > 2");
        ConditionDialog dialog(action, project().main(), m_histories, m_pickers);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* edit = dialog.conditionField()->lineEdit();
        edit->setFocus();
        // Selects the "2" at position 4, which the variable picker replaces with "mouseY".
        edit->setSelection(4, 1);
        m_pickers.variable = "mouseY";
        QTest::mouseClick(dialog.variablesButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("1 > mouseY"));
        m_pickers.function = "Hour";
        edit->setCursorPosition(0);
        QTest::mouseClick(dialog.functionsButton(), Qt::LeftButton);
        // With the caret at 0 and nothing selected, the function picker inserts only the bare name
        // "Hour" before the 1.
        QCOMPARE(edit->text(), QStringLiteral("Hour1 > mouseY"));
    }

    void assignOffersEveryVariableAndChecksOnlyExpressions()
    {
        auto& action = project().add<AssignAction>(5);
        AssignDialog dialog(action, project().main(), m_histories, m_pickers);
        QComboBox* variables = dialog.variableList();
        QStringList names;
        for (int row = 0; row < variables->count(); ++row)
            names << variables->itemText(row);
        QVERIFY(names.contains(QStringLiteral("PI")));
        QVERIFY(names.contains(QStringLiteral("mouseX")));
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // Variables are listed in case-insensitive order and include built-in names such as PI and
        // mouseX.
        QCOMPARE(names, sorted);
        variables->setCurrentIndex(variables->findText(QStringLiteral("key")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize size = dialog.size();
        const QRect expressionPlace = dialog.expressionField()->geometry();
        dialog.urlButton()->click();
        // Activating the layout applies the swap before the geometry is compared.
        dialog.layout()->activate();
        // The URL takes the expression's place; nothing else moves.
        QCOMPARE(dialog.size(), size);
        QCOMPARE(dialog.urlField()->geometry(), expressionPlace);
        QVERIFY(dialog.urlField()->isVisibleTo(&dialog));
        QVERIFY(!dialog.expressionField()->isVisibleTo(&dialog));
        // In URL mode the broken expression is not checked, so OK is accepted; the URL goes to the
        // front of the URL history and the assignment history stays empty.
        dialog.expressionField()->setEditText(QStringLiteral("((("));  // not checked in URL mode
        dialog.urlField()->setEditText(QStringLiteral("http://data.example/value"));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.apply(action);
        QCOMPARE(action.variable(), std::string("key"));
        QCOMPARE(action.source(), int(AssignAction::FromUrl));
        QCOMPARE(m_histories.urls.front(), std::string("http://data.example/value"));
        QVERIFY(m_histories.assignments.empty());
    }
};

QTEST_MAIN(ActionDialogsTest)
#include "ActionDialogsTest.moc"
