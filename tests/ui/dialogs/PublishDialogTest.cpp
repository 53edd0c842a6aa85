// The Publish dialog and its Copy window over the publishing logic of the
// command line, with a scripted folder chooser and message boxes.
#include "tests/ui/dialogs/DialogFixture.h"

#include "studio/core/ports/FolderChooserPort.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/ui/dialogs/CopyDialog.h"
#include "studio/ui/dialogs/PublishDialog.h"
#include "tests/support/MapSettings.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tesk;
using namespace tesk::test;

namespace {

// Answers every request with the preset folder and ignores both arguments, so a copy never waits
// for a user; init points it at the temporary target directory.
struct FixedFolder : FolderChooserPort {
    std::string folder;
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return folder; }
};

// Copies for real; presses Cancel in the Copy window during the first copy.
struct CancellingFileSystem : LocalFileSystem {
    // Set only after the dialog is built, since the dialog is built from this file system; while
    // it is null no Cancel is clicked.
    PublishDialog* dialog = nullptr;
    int copies = 0;
    bool copyFile(const std::string& source, const std::string& target) override
    {
        ++copies;
        // Cancel is clicked only on the first copy and only while the Copy window exists; the copy
        // itself still goes ahead, which shows that Cancel stops the next file rather than the
        // current one.
        if (copies == 1 && dialog && dialog->copyDialog())
            QTest::mouseClick(dialog->copyDialog()->cancelButton(), Qt::LeftButton);
        return LocalFileSystem::copyFile(source, target);
    }
};

// On failure, QVERIFY returns from this void helper only, not from the calling test.
void writeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

}  // namespace

// m_settings, m_folder and m_target live as long as the test object and are shared by every case,
// while m_project is rebuilt in init before each one.
class PublishDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogProject> m_project;
    MapSettings m_settings;
    FixedFolder m_folder;
    QTemporaryDir m_target;

    // The null and empty entries are passed as such; every case supplies its own file system.
    PublishDialog::Services services(FileSystemPort& files)
    {
        return {m_project->messages, m_settings, m_folder, files, nullptr, {}, studioFolder()};
    }

private slots:
    void init()
    {
        // A fresh project each time keeps one case's messages out of the next; if the project file
        // is not built, the case is skipped.
        m_project = std::make_unique<DialogProject>();
        if (!m_project->loaded())
            QSKIP("Tesk.ovix is not built");
        m_folder.folder = m_target.path().toStdString();
        // The pages of the applet runtime's class files, which the script runtime replaces.
        m_settings.writeInt("Options", "ScriptRuntime", 0);
    }

    void listsTheRuntimeClassesFirstAndStartsWithThePagePath()
    {
        m_project->document->setHtmlPagePath("/pages/index.html");
        LocalFileSystem files;
        PublishDialog dialog(*m_project->document, services(files));
        QCOMPARE(dialog.htmlPageField()->text(), QStringLiteral("/pages/index.html"));
        // The runtime classes lead the list, Ovix.class first and OvixMessage.class second, ahead
        // of the project's own resources.
        QVERIFY(dialog.resourceList()->count() >= 2);
        QVERIFY(dialog.resourceList()->item(0)->text().endsWith(QStringLiteral("Ovix.class")));
        QVERIFY(dialog.resourceList()->item(1)->text().endsWith(QStringLiteral("OvixMessage.class")));
        QTest::mouseClick(dialog.selectAllButton(), Qt::LeftButton);
        QCOMPARE(dialog.resourceList()->selectedItems().size(), dialog.resourceList()->count());
    }

    void aDeclinedReplaceReportsAnIncompleteCopy()
    {
        QTemporaryDir sources;
        const QString page = sources.filePath(QStringLiteral("page.html"));
        writeFile(page);
        writeFile(m_target.filePath(QStringLiteral("page.html")));
        LocalFileSystem files;
        PublishDialog dialog(*m_project->document, services(files));
        dialog.htmlPageField()->setText(page);
        // The next question asked is whether to replace page.html, because the target already
        // holds a file with that name; answering No leaves that file uncopied.
        m_project->messages.answerNext(MessagePort::Answer::No);  // do not replace page.html
        QTest::mouseClick(dialog.copyButton(), Qt::LeftButton);
        const auto texts = m_project->messages.texts();
        // Exactly two messages are expected: the replace question and the warning about the
        // incomplete copy.
        QCOMPARE(texts.size(), size_t(2));
        QVERIFY(texts[0].find("already exists.  Do you wish to replace it?") != std::string::npos);
        QCOMPARE(texts[1], std::string("The Publish operation did not copy all files.  The published project may "
                                       "not work correctly."));
        // Even an incomplete copy records the chosen folder as the document's last publish folder,
        // and Copy is enabled again afterwards.
        QCOMPARE(m_project->document->lastPublishFolder(), m_folder.folder);
        QVERIFY(dialog.copyButton()->isEnabled());
    }

    void cancelInTheCopyWindowStopsBeforeTheNextFile()
    {
        QTemporaryDir sources;
        const QString page = sources.filePath(QStringLiteral("page.html"));
        writeFile(page);
        CancellingFileSystem files;
        PublishDialog dialog(*m_project->document, services(files));
        files.dialog = &dialog;
        dialog.htmlPageField()->setText(page);
        // Selecting every resource queues several files, so a count of one copy proves the loop
        // stopped after the cancel.
        dialog.resourceList()->selectAll();  // the runtime classes and the rest
        QTest::mouseClick(dialog.copyButton(), Qt::LeftButton);
        QCOMPARE(files.copies, 1);
        // page.html was the file being copied when Cancel was clicked, and it still arrived;
        // Ovix.class, which would come next, did not.
        QVERIFY(QFile::exists(m_target.filePath(QStringLiteral("page.html"))));
        QVERIFY(!QFile::exists(m_target.filePath(QStringLiteral("Ovix.class"))));
        QCOMPARE(m_project->messages.texts().back(),
                 std::string("The Publish operation did not copy all files.  The published project may not work "
                             "correctly."));
        // The Copy window is gone once the operation has ended.
        QVERIFY(!dialog.copyDialog());
    }

    void doneKeepsTheFieldForTheDocument()
    {
        LocalFileSystem files;
        PublishDialog dialog(*m_project->document, services(files));
        dialog.htmlPageField()->setText(QStringLiteral("/elsewhere/page.html"));
        // htmlPage() then reports the edited field text, not the path the document held.
        QTest::mouseClick(dialog.doneButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.htmlPage(), std::string("/elsewhere/page.html"));
    }
};

QTEST_MAIN(PublishDialogTest)
#include "PublishDialogTest.moc"
