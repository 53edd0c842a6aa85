// "Edit Frames": the file browser with the frame sequence beside it.
#include "plugins/animation/ui/FrameAssignDialog.h"
#include "plugins/animation/ui/FramePropertiesDialog.h"
#include "plugins/animation/ui/Histories.h"
#include "tests/ui/plugin/ModalAnswer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tesk;
using namespace tesk::animation;

// m_folder and m_histories are shared by every test, so pictures made once are reused and a test
// that fills the history empties it again at its end.
class FramesEditorTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    Histories m_histories;

    // Makes an 8 by 8 red PNG under the given name only if no such file exists yet, so calling it
    // twice with one name returns the same file.
    QString picture(const QString& name)
    {
        const QString path = m_folder.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!QFile::exists(path))
            image.save(path, "PNG");
        return path;
    }

    DialogServices services()
    {
        // The path resolver gives every name back as it is, so frames keep exactly the names the
        // tests pass in.
        return DialogServices{m_histories, [](const QString& name) { return name; }, {}};
    }

    // The audio and URL lists are sized to match the images, one empty sound and address per
    // frame, so the three lists stay parallel.
    static FrameList framesOf(std::vector<std::string> images)
    {
        FrameList frames;
        frames.images = std::move(images);
        frames.audio.resize(frames.images.size());
        frames.urls.resize(frames.images.size());
        return frames;
    }

private slots:
    void linesShowAudioAndUrlInBrackets()
    {
        FrameList frames = framesOf({"a.gif", "b.gif", "c.gif", "d.gif"});
        frames.audio[1] = "s.au";
        frames.urls[2] = "http://x/";
        frames.audio[3] = "t.au";
        frames.urls[3] = "u";
        // A line is the image alone when the frame has neither sound nor address; otherwise the
        // bracket holds the sound, the address, or both joined by ', '.
        QCOMPARE(FrameAssignDialog::lineText(frames, 0), QStringLiteral("a.gif"));
        QCOMPARE(FrameAssignDialog::lineText(frames, 1), QStringLiteral("b.gif (s.au)"));
        QCOMPARE(FrameAssignDialog::lineText(frames, 2), QStringLiteral("c.gif (http://x/)"));
        QCOMPARE(FrameAssignDialog::lineText(frames, 3), QStringLiteral("d.gif (t.au, u)"));
    }

    void opensWithTheLastFrameSelectedAndItsOwnOkInPlaceOfOpen()
    {
        FrameAssignDialog editor(framesOf({"a.gif", "b.gif"}), services());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Frames"));
        // The dialog is Qt's own file dialog rather than the platform's, which is what makes its
        // button box and name field reachable by object name.
        QVERIFY(editor.testOption(QFileDialog::DontUseNativeDialog));
        // With two frames the last one, row 1, starts selected.
        QCOMPARE(editor.sequence()->currentRow(), 1);
        QCOMPARE(editor.nameFilters().first(), QStringLiteral("Image Files (*.jpg *.jpeg *.gif)"));
        auto* box = editor.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Once shown, the dialog's Open button is hidden and its own OK is visible instead; the
        // sequence list is a child of the dialog, beside the file part.
        QVERIFY(!box->button(QDialogButtonBox::Open)->isVisible());
        QVERIFY(editor.okButton()->isVisible());
        QVERIFY(editor.isAncestorOf(editor.sequence()));
        QVERIFY(editor.sequence()->isVisible());
    }

    // The file part opens at the last frame's folder, or for a first frame at the
    // folder of the newest image in the history.
    void theFilePartOpensWhereTheImagesAre()
    {
        QTemporaryDir other;
        const QString there = other.filePath(QStringLiteral("x.png"));
        QVERIFY(QFile::copy(picture(QStringLiteral("a.png")), there));
        m_histories.images = QStringList{QStringLiteral("/nowhere/gone.png"), there};
        // With no frames the file part opens in the folder of the image copied into the history;
        // with a frame it opens in that frame's folder.
        FrameAssignDialog first(framesOf({}), services());
        QCOMPARE(first.directory().absolutePath(), QDir(other.path()).absolutePath());
        FrameAssignDialog more(framesOf({picture(QStringLiteral("a.png")).toStdString()}), services());
        QCOMPARE(more.directory().absolutePath(), QDir(m_folder.path()).absolutePath());
        // The history is shared with later tests, so it is emptied again.
        m_histories.images.clear();
    }

    void insertBeforeWithNothingSelectedGoesToTheTop()
    {
        FrameAssignDialog editor(framesOf({"a.gif", "b.gif"}), services());
        editor.sequence()->clearSelection();
        // With no file chosen the button changes nothing: there are still two frames afterwards.
        editor.insertBeforeButton()->click();  // no file chosen: nothing
        QCOMPARE(editor.frames().size(), std::size_t(2));
        const QString file = picture(QStringLiteral("top.png"));
        editor.selectFile(file);
        // The chosen file is reported with native separators.
        QCOMPARE(editor.chosenFile(), QDir::toNativeSeparators(file));
        editor.insertBeforeButton()->click();
        // With nothing selected the new frame goes to the top and becomes the current row; the
        // audio list grows with it to three entries.
        QCOMPARE(editor.frames().images,
                 (std::vector<std::string>{file.toStdString(), "a.gif", "b.gif"}));
        QCOMPARE(editor.sequence()->currentRow(), 0);
        QCOMPARE(editor.frames().audio.size(), std::size_t(3));
    }

    void insertAfterWithNothingSelectedAppendsAndConfirmingAFileDoesTheSame()
    {
        FrameAssignDialog editor(framesOf({"a.gif", "b.gif"}), services());
        const QString file = picture(QStringLiteral("end.png"));
        editor.selectFile(file);
        editor.sequence()->clearSelection();
        // Insert After with nothing selected appends the frame at the end.
        editor.insertAfterButton()->click();
        QCOMPARE(editor.frames().images.back(), file.toStdString());
        editor.sequence()->setCurrentRow(0);
        editor.show();
        // Accepting with a chosen file inserts after the selected row 0, so the copy lands at row
        // 1, and the dialog stays open for more frames.
        editor.accept();  // a confirmed file: inserted after the selection, the dialog stays
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.frames().images,
                 (std::vector<std::string>{"a.gif", file.toStdString(), "b.gif", file.toStdString()}));
        QCOMPARE(editor.sequence()->currentRow(), 1);
        // The inserted frame's line shows an icon made from the picture file.
        QVERIFY(!editor.sequence()->item(1)->icon().isNull());
    }

    void removingTheOnlyFrameLeavesNothingSelected()
    {
        FrameAssignDialog editor(framesOf({"a.gif"}), services());
        // With one frame, selected, Remove and Properties are enabled; once it is gone nothing is
        // selected and both turn off.
        QVERIFY(editor.removeButton()->isEnabled());
        QVERIFY(editor.propertiesButton()->isEnabled());
        editor.removeButton()->click();
        QCOMPARE(editor.sequence()->count(), 0);
        QVERIFY(editor.sequence()->selectedItems().isEmpty());
        QVERIFY(!editor.removeButton()->isEnabled());
        QVERIFY(!editor.propertiesButton()->isEnabled());
    }

    void removeKeepsThePositionOrTakesTheNewLast()
    {
        FrameAssignDialog editor(framesOf({"a.gif", "b.gif", "c.gif"}), services());
        editor.sequence()->setCurrentRow(1);
        // Removing row 1 of three keeps row 1 current, now showing c.gif; removing that last row
        // moves the selection to the new last, row 0.
        editor.removeButton()->click();
        QCOMPARE(editor.sequence()->currentRow(), 1);
        QCOMPARE(editor.sequence()->item(1)->text(), QStringLiteral("c.gif"));
        editor.removeButton()->click();
        QCOMPARE(editor.sequence()->currentRow(), 0);
    }

    void deleteInTheSequenceRemovesTheSelectedFrame()
    {
        FrameAssignDialog editor(framesOf({"a.gif", "b.gif", "c.gif"}), services());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.activateWindow();
        editor.sequence()->setFocus();
        // The key presses below reach the list only while it has the focus, so the test waits for
        // it.
        QTRY_VERIFY(editor.sequence()->hasFocus());
        editor.sequence()->setCurrentRow(1);
        QTest::keyClick(editor.sequence(), Qt::Key_Delete);
        QCOMPARE(editor.frames().images, (std::vector<std::string>{"a.gif", "c.gif"}));
        // Backspace removes the selected frame just as Delete does.
        QTest::keyClick(editor.sequence(), Qt::Key_Backspace);
        QCOMPARE(editor.frames().images, (std::vector<std::string>{"a.gif"}));
    }

    void aTypedFileNameIsInsertedByTheButtons()
    {
        FrameAssignDialog editor(framesOf({"a.gif"}), services());
        const QString file = picture(QStringLiteral("typed.png"));
        auto* name = editor.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Text typed into the name field, not picked in the list, is what Insert After uses; it is
        // stored with native separators.
        name->setText(file);
        editor.insertAfterButton()->click();
        QCOMPARE(editor.frames().images, (std::vector<std::string>{"a.gif", QDir::toNativeSeparators(file).toStdString()}));
    }

    void propertiesRebuildTheLineAndOkReturnsTheSequence()
    {
        FrameAssignDialog editor(framesOf({"a.gif", "b.gif"}), services());
        editor.sequence()->setCurrentRow(0);
        // whenModal has to be set up before the click, because the click blocks in the properties
        // dialog until it is answered.
        test::whenModal<FramePropertiesDialog>([](FramePropertiesDialog* properties) {
            properties->url()->setEditText(QStringLiteral("http://x/"));
            properties->accept();
        });
        editor.propertiesButton()->click();
        // Accepting the properties rebuilds the frame's line with its new address.
        QCOMPARE(editor.sequence()->item(0)->text(), QStringLiteral("a.gif (http://x/)"));
        test::whenModal<FrameAssignDialog>([](FrameAssignDialog* open) { open->okButton()->click(); });
        // The editor's own OK ends exec with Accepted, and frames() then returns the sequence with
        // the address on frame 0 only.
        QCOMPARE(editor.exec(), int(QDialog::Accepted));
        QCOMPARE(editor.frames().urls, (std::vector<std::string>{"http://x/", ""}));
    }
};

QTEST_MAIN(FramesEditorTest)
#include "FramesEditorTest.moc"
