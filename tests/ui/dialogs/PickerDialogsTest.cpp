// The Variables and Functions dialogs over a real object's expression engine.
#include "tests/ui/dialogs/DialogFixture.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/ui/dialogs/FunctionsDialog.h"
#include "studio/ui/dialogs/PickerDialogs.h"
#include "studio/ui/dialogs/VariablesDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace tesk;
using namespace tesk::test;

// Runs the Variables and Functions dialogs against the expression engine of the loaded main
// object, adding variables straight through the engine to set up each case.
class PickerDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogProject> m_project;
    // The number proposed for the next new user variable; dialogs get it by reference and advance
    // it on each Add, even a failed one.
    int m_counter = 1;

    ExpressionEngine& engine() { return m_project->main().engine(); }
    void chooseCategory(VariablesDialog& dialog, const QString& name)
    {
        // An unknown category name makes findText return -1, which clears the selection instead of
        // failing.
        dialog.categoryList()->setCurrentIndex(dialog.categoryList()->findText(name));
    }

private slots:
    void init()
    {
        // A fresh project per test keeps variables added by one test out of the next.
        m_project = std::make_unique<DialogProject>();
        if (!m_project->loaded())
            QSKIP("Tesk.ovix is not built");
        m_counter = 1;
    }

    void startsOnConstantsWithNothingToEdit()
    {
        // Constants come first and cannot be edited, so Add and Remove are off and the description
        // is read-only; the result is the selected name, PI.
        VariablesDialog dialog(engine(), m_project->messages, m_counter);
        QCOMPARE(dialog.categoryList()->itemText(0), QStringLiteral("Constants"));
        QCOMPARE(dialog.categoryList()->currentText(), QStringLiteral("Constants"));
        QCOMPARE(dialog.nameList()->currentText(), QStringLiteral("PI"));
        QVERIFY(!dialog.addButton()->isEnabled());
        QVERIFY(!dialog.removeButton()->isEnabled());
        QVERIFY(dialog.descriptionField()->isReadOnly());
        QCOMPARE(dialog.result(), std::string("PI"));
    }

    void threeAddsProposeMyVariable1To3AcrossOpenings()
    {
        // The pickers keep one counter for the run.
        PickerDialogs pickers(m_project->messages, m_counter);
        // Each pass queues a zero-delay action that runs once pickVariable's modal dialog is open:
        // it picks the User category, adds a variable and closes with Done.
        for (int opening = 0; opening < 3; ++opening) {
            onNextDialog<VariablesDialog>([this](VariablesDialog& dialog) {
                chooseCategory(dialog, QStringLiteral("User"));
                QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
                QTest::mouseClick(dialog.doneButton(), Qt::LeftButton);
            });
            // Because the counter outlives each dialog, the three openings propose MyVariable1,
            // MyVariable2 and MyVariable3 rather than MyVariable1 three times.
            QCOMPARE(pickers.pickVariable(m_project->main()), "MyVariable" + std::to_string(opening + 1));
        }
        for (const char* name : {"MyVariable1", "MyVariable2", "MyVariable3"}) {
            const VariableSlot* slot = engine().FindVariable(name);
            QVERIFY(slot);
            QCOMPARE(slot->help, std::string("Provide a description of this variable here."));
            QCOMPARE(slot->value, std::string("0"));
        }
        // Three adds moved the counter from 1 to 4.
        QCOMPARE(m_counter, 4);
    }

    void aFailedAddStillUsesUpTheNumber()
    {
        // MyVariable1 already exists, so the first proposed name clashes and the add fails.
        engine().AddVariable("MyVariable1", "", 0, VariableSlot::User, -1, "0");
        VariablesDialog dialog(engine(), m_project->messages, m_counter);
        chooseCategory(dialog, QStringLiteral("User"));
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        QCOMPARE(m_project->messages.texts(),
                 std::vector<std::string>{"The variable could not be created.  Invalid variable name."});
        // The failed add still advanced the counter to 2, and the User list holds only the
        // variable created above.
        QCOMPARE(m_counter, 2);
        QCOMPARE(dialog.userNameField()->count(), 1);
    }

    void renameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::newRow("taken") << "second" << "The variable name has already been defined.";
        // pi clashes with the constant PI, so names are checked without regard to case and across
        // categories; FIRST passes because it is the variable's own name.
        QTest::newRow("taken by a constant") << "pi" << "The variable name has already been defined.";
        QTest::newRow("invalid") << "9lives" << "The variable name is invalid.";
        QTest::newRow("free") << "counter" << "";
        QTest::newRow("own name in other case") << "FIRST" << "";
    }

    void renameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        engine().AddVariable("first", "one", 0, VariableSlot::User, -1, "0");
        engine().AddVariable("second", "two", 0, VariableSlot::User, -1, "0");
        VariablesDialog dialog(engine(), m_project->messages, m_counter);
        dialog.show();
        chooseCategory(dialog, QStringLiteral("User"));
        QCOMPARE(dialog.userNameField()->currentText(), QStringLiteral("first"));
        // The name is edited by typing over the editable combo's text, and Done commits the
        // rename.
        QLineEdit* name = dialog.userNameField()->lineEdit();
        name->selectAll();
        QTest::keyClicks(name, typed);
        QTest::mouseClick(dialog.doneButton(), Qt::LeftButton);
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), std::string(typed.toStdString()));
            QVERIFY(engine().FindVariable(typed.toStdString()));
            QVERIFY(m_project->messages.shown.empty());
            return;
        }
        QCOMPARE(m_project->messages.texts(), std::vector<std::string>{message.toStdString()});
        // A refused rename keeps the dialog open with the typed text, and the variable keeps its
        // name.
        QVERIFY(dialog.isVisible());
        QCOMPARE(name->text(), typed);  // the typed name stays in the field
        QCOMPARE(engine().Variable(0, 0)->name, std::string("first"));
        if (typed == QStringLiteral("second"))
            return;  // choosing the row "second" now is the combo matching the typed text
        // Choosing another row refuses the same way and stays on the row.
        dialog.userNameField()->setCurrentIndex(1);
        // Moving to another row retries the pending rename, refuses it with a second message and
        // puts the selection back on the first row.
        QCOMPARE(m_project->messages.shown.size(), size_t(2));
        QCOMPARE(dialog.userNameField()->currentIndex(), 0);
        QCOMPARE(engine().Variable(0, 0)->name, std::string("first"));
    }

    void addCommitsARenameTypedBeforeIt()
    {
        // Two user variables exist, so renaming MyVariable1 to MyVariable2 will clash.
        engine().AddVariable("MyVariable1", "", 0, VariableSlot::User, -1, "0");
        engine().AddVariable("MyVariable2", "", 0, VariableSlot::User, -1, "0");
        VariablesDialog dialog(engine(), m_project->messages, m_counter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        chooseCategory(dialog, QStringLiteral("User"));
        QLineEdit* name = dialog.userNameField()->lineEdit();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("MyVariable2"));
        // Tab moves focus off the name field, leaving the typed rename pending until the next
        // action.
        QTest::keyClick(name, Qt::Key_Tab);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        // Add first commits the pending rename; its refusal is the only message, and the slot
        // count staying 2 shows no variable was added.
        QCOMPARE(m_project->messages.texts(), std::vector<std::string>{"The variable name has already been defined."});
        QCOMPARE(engine().UsedSlotCount(0), 2);
    }

    void switchingCategoryCommitsAPendingDescription()
    {
        engine().AddVariable("first", "one", 0, VariableSlot::User, -1, "0");
        VariablesDialog dialog(engine(), m_project->messages, m_counter);
        chooseCategory(dialog, QStringLiteral("User"));
        QVERIFY(!dialog.descriptionField()->isReadOnly());
        // The description is only typed, not committed; switching category must store it into the
        // variable's help text.
        dialog.descriptionField()->setPlainText(QStringLiteral("How often it ran"));
        chooseCategory(dialog, QStringLiteral("Constants"));
        QCOMPARE(engine().FindVariable("first")->help, std::string("How often it ran"));
    }

    void removeDeletesTheSelectedUserVariable()
    {
        engine().AddVariable("first", "one", 0, VariableSlot::User, -1, "0");
        engine().AddVariable("second", "two", 0, VariableSlot::User, -1, "0");
        VariablesDialog dialog(engine(), m_project->messages, m_counter);
        chooseCategory(dialog, QStringLiteral("User"));
        // Remove deletes the selected variable, first, and selects the next one, showing its
        // description.
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
        QVERIFY(!engine().FindVariable("first"));
        QCOMPARE(dialog.userNameField()->currentText(), QStringLiteral("second"));
        QCOMPARE(dialog.descriptionField()->toPlainText(), QStringLiteral("two"));
    }

    void functionsStartOnMathAndAnswerTheChosenName()
    {
        FunctionsDialog dialog(engine());
        QStringList categories;
        for (int row = 0; row < dialog.categoryList()->count(); ++row)
            categories << dialog.categoryList()->itemText(row);
        // The categories come in this order, and the dialog opens on Math with at least one
        // function listed.
        QCOMPARE(categories, (QStringList{"Math", "Miscellaneous", "String", "Time & Date"}));
        QCOMPARE(dialog.categoryList()->currentText(), QStringLiteral("Math"));
        QVERIFY(dialog.nameList()->count() > 0);
        // Index 3 is Time & Date in the list checked above.
        dialog.categoryList()->setCurrentIndex(3);
        dialog.nameList()->setCurrentIndex(dialog.nameList()->findText(QStringLiteral("Hour")));
        // The help text begins with the call form of the chosen function and cannot be edited.
        QVERIFY(dialog.helpField()->toPlainText().startsWith(QStringLiteral("Hour(form)")));
        QVERIFY(dialog.helpField()->isReadOnly());
        // OK makes the chosen function name the dialog's result.
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), std::string("Hour"));
    }
};

QTEST_MAIN(PickerDialogsTest)
#include "PickerDialogsTest.moc"
