// Tools > Customize...: editing the Tools menu entries and keeping them in the
// settings exactly as typed.
#include "studio/ui/dialogs/ToolsDialog.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioSettings.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tesk;

namespace {

// Flattens the entries into name/command pairs so QCOMPARE can check them against a
// brace-initialised list.
std::vector<std::pair<std::string, std::string>> pairs(const std::vector<ToolEntry>& entries)
{
    std::vector<std::pair<std::string, std::string>> list;
    for (const ToolEntry& entry : entries)
        list.emplace_back(entry.name, entry.command);
    return list;
}

// Selecting everything first makes the typed keys replace the field's text instead of adding to
// it.
void typeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

class ToolsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The shared application settings store is cleared before each case, so tools written by one
    // case don't show up in the next.
    void init() { appSettings().store().clear(); }

    // From [Editor], Separator then Add gives [Editor, separator, Calc]; two Up clicks move Calc
    // to the top, where Up is disabled, leaving [Calc, Editor, separator]; row 2 is then the
    // separator, whose name field is disabled, and Remove drops it.
    void addsSeparatesMovesAndRemoves()
    {
        ToolsDialog dialog(std::vector<ToolEntry>{{"Editor", "gedit"}});
        dialog.show();
        QTest::mouseClick(dialog.separatorButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        typeInto(dialog.nameField(), QStringLiteral("Calc"));
        typeInto(dialog.commandField(), QStringLiteral("gnome-calculator"));
        QCOMPARE(dialog.entryList()->currentItem()->text(), QStringLiteral("Calc"));
        QTest::mouseClick(dialog.upButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.upButton(), Qt::LeftButton);
        QVERIFY(!dialog.upButton()->isEnabled());
        dialog.entryList()->setCurrentRow(2);  // the separator
        QVERIFY(!dialog.nameField()->isEnabled());
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
        using Pairs = std::vector<std::pair<std::string, std::string>>;
        QCOMPARE(pairs(dialog.tools()), (Pairs{{"Calc", "gnome-calculator"}, {"Editor", "gedit"}}));
    }

    void refusesANameWithABar()
    {
        ToolsDialog dialog(std::vector<ToolEntry>{{"Editor", "gedit"}});
        dialog.show();
        typeInto(dialog.nameField(), QStringLiteral("a|b"));
        // dialog.accept() below opens a modal box and waits for it; this zero-delay timer runs
        // inside that box's event loop, checks that the box is up, and closes it.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->accept();
        });
        dialog.accept();
        // The bar in the name keeps the dialog from being accepted and puts the focus back on the
        // name field.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.focusWidget(), dialog.nameField());
    }

    void aSemicolonInACommandSurvivesTheSettingsAndRunsUnchanged()
    {
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("out.txt"));
        // The command carries quotes and a ';' inside the printf argument; it is stored after
        // "Write|" and has to come back unchanged.
        const QString command = QStringLiteral("sh -c \"printf 'a;b' > '%1'\"").arg(output);
        // A stored entry named "Old", which the scripted dialog removes before it adds the new
        // one.
        appSettings().writeString("Tools", "Item1", "Old|true");
        MainWindow window(studioSettings());
        window.setTools(studioSettings().tools());
        // runCommand opens the Tools dialog modally, so this timer runs inside it: it removes Old,
        // adds Write with the command, and accepts.
        QTimer::singleShot(0, [command] {
            auto* dialog = qobject_cast<ToolsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->entryList()->setCurrentRow(0);
            QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
            QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
            typeInto(dialog->nameField(), QStringLiteral("Write"));
            typeInto(dialog->commandField(), command);
            dialog->accept();
        });
        QVERIFY(window.runCommand(command::kCustomizeTools));

        // Written to the settings file and read back as typed.
        appSettings().sync();
        // Reading the file through a separate QSettings shows that the value reached the file as
        // typed, not just the in-memory store.
        QSettings reread(appSettings().store().fileName(), QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("Tools/Item1")).toString(), QStringLiteral("Write|") + command);
        // Item2 is empty, so only the one entry was written.
        QVERIFY(reread.value(QStringLiteral("Tools/Item2")).toString().isEmpty());
        using Pairs = std::vector<std::pair<std::string, std::string>>;
        QCOMPARE(pairs(studioSettings().tools()), (Pairs{{"Write", command.toStdString()}}));

        // The menu offers the new entry only, and it runs the command as typed.
        QMenu* tools = window.topMenu(QStringLiteral("&Tools"));
        QAction* write = nullptr;
        for (QAction* item : tools->actions()) {
            QVERIFY(item->text() != QStringLiteral("Old"));
            if (item->text() == QStringLiteral("Write"))
                write = item;
        }
        QVERIFY(write);
        write->trigger();
        // The command runs in the background, so both the file's existence and its contents are
        // polled for.
        QTRY_VERIFY(QFile::exists(output));
        auto contents = [output] {
            QFile file(output);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_COMPARE(contents(), QByteArray("a;b"));
    }
};

QTEST_MAIN(ToolsDialogTest)
#include "ToolsDialogTest.moc"
