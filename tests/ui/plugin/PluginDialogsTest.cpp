// The animation plug-in's action dialogs: what they show and what they store.
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/BorderAction.h"
#include "plugins/animation/model/FrameControlAction.h"
#include "plugins/animation/model/PathAction.h"
#include "plugins/animation/ui/AnimationDialogs.h"
#include "plugins/animation/ui/BackgroundDialog.h"
#include "plugins/animation/ui/BorderDialog.h"
#include "plugins/animation/ui/ColourSwatch.h"
#include "plugins/animation/ui/ControlDialog.h"
#include "plugins/animation/ui/CoordinateDialog.h"
#include "plugins/animation/ui/CoordinatesDialog.h"
#include "plugins/animation/ui/FileBrowse.h"
#include "plugins/animation/ui/FramePropertiesDialog.h"
#include "plugins/animation/ui/FramesDialog.h"
#include "plugins/animation/ui/Histories.h"
#include "plugins/animation/ui/LoopFields.h"
#include "plugins/animation/ui/PathDialog.h"
#include "plugins/animation/ui/PathPreview.h"
#include "tests/ui/plugin/ModalAnswer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tesk;
using namespace tesk::animation;

namespace {

// A sound output that remembers what it was asked to play.
class RecordingOutput : public AudioOutput {
public:
    // Keeps a pointer to a list owned by the test, which has to outlive this output.
    explicit RecordingOutput(std::vector<std::string>* played) : m_played(played) {}
    // A looped play is recorded the same way as a single one, by its path.
    bool playLooped(const std::string& path) override { return playOnce(path, {}); }
    bool playOnce(const std::string& path, Finished) override
    {
        m_played->push_back(path);
        return true;
    }
    void stop() override {}

private:
    std::vector<std::string>* m_played;
};

PathResolver asTyped()
{
    return [](const QString& name) { return name; };
}

// A Sun audio header the plug-in accepts (8000 Hz, mono, µ-law) and four samples.
QByteArray sunAudio()
{
    return QByteArray::fromHex("2E736E64 00000018 00000004 00000001 00001F40 00000001 FF80FF80");
}

}  // namespace

class PluginDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void predefinedPathShowsAndStoresTheChosenMovement()
    {
        PathValues values;
        values.pathType = PathAction::kPredefined;
        values.vertical = 0;
        values.horizontal = 4;
        PathDialog dialog(values, 200, 200);
        // The checked id is one below the stored type: the stored type shows as button 1 and,
        // unchanged, is stored back as 2. Horizontal 4 shows as Right, and choosing Left stores 2.
        QCOMPARE(dialog.pathType()->checkedId(), 1);
        QCOMPARE(dialog.horizontal()->currentText(), QStringLiteral("Right"));
        QCOMPARE(dialog.vertical()->currentText(), QStringLiteral("Top to Bottom"));
        dialog.horizontal()->setCurrentIndex(dialog.horizontal()->findText(QStringLiteral("Left")));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().horizontal, 2);
        QCOMPARE(dialog.values().pathType, 2);
    }

    void pathActionEditCopiesBackOnlyOnOk()
    {
        AnimationDialogs dialogs;
        OvixHostServices services{};
        AnimationObject object(nullptr, &services, &dialogs);
        object.sizeSet(320, 240);
        PathAction action(object);
        action.pathType = PathAction::kPredefined;
        action.horizontal = 4;
        QString shown;
        test::whenModal<PathDialog>([&shown](PathDialog* dialog) {
            shown = dialog->horizontal()->currentText();
            dialog->horizontal()->setCurrentIndex(2);
            dialog->reject();
        });
        // On Cancel edit returns 0 and the action keeps its fields, though the dialog showed them
        // and changed one.
        QCOMPARE(action.edit(), 0);
        QCOMPARE(shown, QStringLiteral("Right"));
        QCOMPARE(action.horizontal, 4);
        test::whenModal<PathDialog>([](PathDialog* dialog) {
            dialog->horizontal()->setCurrentIndex(dialog->horizontal()->findText(QStringLiteral("Left")));
            dialog->accept();
        });
        // On OK edit returns 1 and copies the chosen values back: Left is stored as 2.
        QCOMPARE(action.edit(), 1);
        QCOMPARE(action.horizontal, 2);
    }

    void pathTypeEnablesOnlyItsOwnFields()
    {
        PathDialog dialog(PathValues{}, 200, 200);
        auto enabled = [&dialog] {
            return QList<bool>{dialog.steps()->isEnabled(), dialog.vertical()->isEnabled(),
                               dialog.horizontal()->isEnabled(), dialog.reverse()->isEnabled(),
                               dialog.coordinatesButton()->isEnabled(), dialog.xText()->isEnabled(),
                               dialog.yText()->isEnabled()};
        };
        QCOMPARE(enabled(), (QList<bool>{true, false, false, false, false, false, false}));
        const QList<QList<bool>> expected = {
            {true, false, false, false, false, false, false},
            {false, true, true, true, false, false, false},
            {false, false, false, false, true, false, false},
            {false, false, false, false, false, true, true},
        };
        // Going from 3 down to 0 makes every click change the checked button, since 0 is checked
        // from the start. Each row of expected is the enabled state of steps, vertical,
        // horizontal, reverse, the coordinates button, x and y for that id.
        for (int id = 3; id >= 0; --id) {
            QTest::mouseClick(dialog.pathType()->button(id), Qt::LeftButton);
            QCOMPARE(enabled(), expected[id]);
        }
    }

    void pathDialogStoresSinglePositionAndRefusesTooManySteps()
    {
        PathDialog dialog(PathValues{}, 200, 200);
        // 1001 is above the step limit of 1000, so OK raises a message and the dialog stays
        // rejected.
        dialog.steps()->setText(QStringLiteral("1001"));
        QString message;
        // answerMessage is set up before accept, because accept blocks while the message box is
        // open.
        test::answerMessage(&message);
        dialog.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 0 and 1000."));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        QTest::mouseClick(dialog.pathType()->button(3), Qt::LeftButton);
        dialog.xText()->setText(QStringLiteral("{mouseX} + 1"));
        dialog.yText()->setText(QStringLiteral("40"));
        // Button 3 is stored as type 4 with the x and y texts as typed; the steps field is
        // disabled for this type, so the refused 1001 is not taken and steps keeps 5.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().pathType, 4);
        QCOMPARE(dialog.values().xText, std::string("{mouseX} + 1"));
        QCOMPARE(dialog.values().steps, 5);
    }

    void loopBoxIsTickedExactlyForZeroLoops()
    {
        QWidget parent;
        // Zero loops means indefinitely: the box is ticked and the count field disabled. read
        // gives 0 while the box is ticked and the typed count once it is cleared.
        LoopFields none(0, &parent);
        QVERIFY(none.indefinitely()->isChecked());
        QVERIFY(!none.loops()->isEnabled());
        LoopFields three(3, &parent);
        QVERIFY(!three.indefinitely()->isChecked());
        QVERIFY(three.loops()->isEnabled());
        QCOMPARE(three.read(), std::optional<std::int32_t>(3));
        three.indefinitely()->click();
        QVERIFY(!three.loops()->isEnabled());
        QCOMPARE(three.read(), std::optional<std::int32_t>(0));
        none.indefinitely()->click();
        none.loops()->setText(QStringLiteral("12"));
        QCOMPARE(none.read(), std::optional<std::int32_t>(12));
    }

    void framesDialogStoresItsFields()
    {
        Histories histories;
        FramesValues values;
        values.loops = 2;
        FramesDialog dialog(values, DialogServices{histories, asTyped(), {}});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Frames"));
        QCOMPARE(dialog.loops()->loops()->text(), QStringLiteral("2"));
        // A count above 10000 is refused with the range message before anything is stored.
        dialog.loops()->loops()->setText(QStringLiteral("10001"));
        QString message;
        test::answerMessage(&message);
        dialog.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 0 and 10000."));
        dialog.loops()->loops()->setText(QStringLiteral("7"));
        dialog.duration()->setValue(250);
        dialog.statusUrl()->setChecked(false);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().loops, 7);
        QCOMPARE(dialog.values().frameDuration, 250);
        // A cleared status box is stored as 0.
        QCOMPARE(dialog.values().statusUrl, 0);
        QCOMPARE(dialog.values().partial, 1);
    }

    // A stored duration beyond the edit's range is shown as it is, never changed
    // silently: OK refuses it with the range message until it is corrected; the
    // arrows keep to 0 to 10000.
    void aStoredDurationOutOfRangeIsShownAndRefusedNotClamped()
    {
        Histories histories;
        FramesValues values;
        values.frameDuration = 20000;
        FramesDialog dialog(values, DialogServices{histories, asTyped(), {}});
        // The duration field shows 20000 as stored, outside its 0 to 10000 range, rather than
        // pulling it in.
        QCOMPARE(dialog.duration()->value(), 20000);
        QString message;
        test::answerMessage(&message);
        dialog.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 0 and 10000."));
        QVERIFY(dialog.result() != QDialog::Accepted);
        // One step up from 20000 lands on the top of the range, 10000, which OK then accepts.
        dialog.duration()->stepBy(1);
        QCOMPARE(dialog.duration()->value(), 10000);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().frameDuration, 10000);
    }

    void borderDialogRefusesWidthZeroAndRebuildsTheEdges()
    {
        BorderValues values;
        // edges is a bit set of the BorderAction edge flags; the four check boxes follow top,
        // left, right, bottom.
        values.edges = BorderAction::kLeft | BorderAction::kBottom;
        values.style = 3;
        values.width = 0;
        BorderDialog dialog(values);
        QVERIFY(!dialog.edge(0)->isChecked());  // Top
        QVERIFY(dialog.edge(1)->isChecked());   // Left
        QVERIFY(!dialog.edge(2)->isChecked());  // Right
        QVERIFY(dialog.edge(3)->isChecked());   // Bottom
        QCOMPARE(dialog.style()->checkedId(), 3);
        QString message;
        test::answerMessage(&message);
        // Width 0 is outside 1 to 50, so OK is refused.
        dialog.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 1 and 50."));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.width()->setText(QStringLiteral("4"));
        dialog.edge(0)->setChecked(true);
        dialog.edge(3)->setChecked(false);
        dialog.style()->button(1)->click();
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The ticked boxes are put back together as a bit set: top and left.
        QCOMPARE(dialog.values().edges, BorderAction::kTop | BorderAction::kLeft);
        QCOMPARE(dialog.values().style, 1);
        QCOMPARE(dialog.values().width, 4);
    }

    void borderEditAnswersOneAlsoOnCancel()
    {
        AnimationDialogs dialogs;
        OvixHostServices services{};
        AnimationObject object(nullptr, &services, &dialogs);
        BorderAction action(object);
        test::whenModal<BorderDialog>([](BorderDialog* dialog) {
            dialog->width()->setText(QStringLiteral("9"));
            dialog->reject();
        });
        // edit returns 1 even when the dialog is cancelled, yet the width typed before Cancel is
        // not stored.
        QCOMPARE(action.edit(), 1);
        QCOMPARE(action.width, 0);
    }

    void controlShowsNumberPlusOneAndStoresNumberMinusOne()
    {
        AnimationDialogs dialogs;
        OvixHostServices services{};
        AnimationObject object(nullptr, &services, &dialogs);
        FrameControlAction action(object);
        action.command = 0;
        action.position = 4;
        QString shown;
        test::whenModal<ControlDialog>([&shown](ControlDialog* dialog) {
            shown = dialog->number()->text();
            dialog->number()->setText(QStringLiteral("2"));
            dialog->accept();
        });
        QCOMPARE(action.edit(), 1);
        // Position 4 is shown as frame 5, and the typed 2 is stored as position 1: the dialog
        // counts from one, the action from zero.
        QCOMPARE(shown, QStringLiteral("5"));
        QCOMPARE(action.position, 1);

        test::whenModal<ControlDialog>([](ControlDialog* dialog) {
            dialog->commands()->button(1)->click();
            dialog->duration()->setValue(40);
            dialog->reject();
        });
        // On Cancel edit returns 0 and neither the command nor the duration changes, though both
        // were altered in the dialog.
        QCOMPARE(action.edit(), 0);
        QCOMPARE(action.command, 0);
        QCOMPARE(action.duration, 100);
    }

    void controlTabsFromEachCommandToItsField()
    {
        // ControlValues{command, position, duration}: Duration chosen.
        ControlDialog dialog(ControlDialog::kFrameControl, ControlValues{1, 0, 500});
        dialog.show();
        // Keyboard focus needs an active window, so the test waits for activation rather than only
        // exposure.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* changeDuration = dialog.findChild<QRadioButton*>(QStringLiteral("changeDuration"));
        QVERIFY(changeDuration);
        changeDuration->setFocus();
        QTRY_VERIFY(changeDuration->hasFocus());
        // Tab from the chosen command goes to that command's own field, and Shift+Tab comes back
        // to the command.
        QTest::keyClick(changeDuration, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.duration()));
        QTest::keyClick(dialog.duration(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(changeDuration));
    }

    void controlRefusesFrameNumberZeroForRestart()
    {
        // For path control with command 0 the number field is on and the duration off; a number of
        // 0 is refused, since 1 to 1000 is allowed.
        ControlDialog dialog(ControlDialog::kPathControl, ControlValues{0, 0, 500});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Path Control"));
        QVERIFY(dialog.number()->isEnabled());
        QVERIFY(!dialog.duration()->isEnabled());
        dialog.number()->setText(QStringLiteral("0"));
        QString message;
        test::answerMessage(&message);
        dialog.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 1 and 1000."));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void previewClickHalfwayAcrossAHundredPixelsGivesHalfTheWidth()
    {
        CoordinatesDialog dialog(PointList{}, 200, 300);
        PathPreview* preview = dialog.preview();
        // The preview is fixed to 100 pixels inside its margins, so a click maps linearly onto the
        // 200 by 300 object: 50 of 100 across gives 200 × 50/100 = 100, and 10 of 100 down gives
        // 300 × 10/100 = 30.
        preview->setFixedSize(100 + 2 * PathPreview::kMargin, 100 + 2 * PathPreview::kMargin);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(preview->insetRect().width(), 100);
        const QPoint inset = preview->insetRect().topLeft();
        QTest::mouseClick(preview, Qt::LeftButton, {}, inset + QPoint(50, 10));
        QCOMPARE(dialog.points().x, (std::vector<std::int32_t>{100}));
        QCOMPARE(dialog.points().y, (std::vector<std::int32_t>{30}));
        QCOMPARE(dialog.list()->item(0)->text(), QStringLiteral("(X = 100, Y = 30)"));
        // The new point's line is added to the list and selected.
        QVERIFY(dialog.list()->item(0)->isSelected());
        // In the margin, outside the object: nothing.
        QTest::mouseClick(preview, Qt::LeftButton, {}, inset - QPoint(2, 0));
        // A click in the margin, left of the inset, adds nothing: there is still one point.
        QCOMPARE(dialog.points().size(), std::size_t(1));
        // toPreview maps the other way, from object coordinates back onto the preview.
        QCOMPARE(preview->toPreview(100, 30), QPointF(inset + QPoint(50, 10)));
        // The far corners of the 32-bit range lie far beyond, in their own directions.
        const QPointF farLeftDown = preview->toPreview(INT32_MIN, INT32_MAX);
        // Scaling the extremes: -2147483648 × 100/200 is -1073741824 and 2147483647 × 100/300 is
        // about 715827882.3, both far outside a 100-pixel inset, with no wrap-around.
        QCOMPARE(farLeftDown, QPointF(inset) + QPointF(-1073741824.0, 715827882.0));
    }

    void coordinatesInsertRemoveAndEdit()
    {
        // PointList holds the x list and the y list, so these are the points (1, 10) and (2, 20).
        CoordinatesDialog dialog(PointList{{1, 2}, {10, 20}}, 200, 200);
        // The last point starts selected; once the selection is cleared, Remove is disabled.
        QCOMPARE(dialog.list()->currentRow(), 1);  // the last point
        dialog.list()->clearSelection();
        QVERIFY(!dialog.removeButton()->isEnabled());
        test::whenModal<CoordinateDialog>([](CoordinateDialog* ask) {
            ask->xField()->setText(QStringLiteral("-5"));
            ask->yField()->setText(QStringLiteral("6"));
            ask->accept();
        });
        dialog.insertAfterButton()->click();  // nothing selected: at the top
        // Insert After asks for the point in a CoordinateDialog, and the new point becomes the
        // current row.
        QCOMPARE(dialog.points().x, (std::vector<std::int32_t>{-5, 1, 2}));
        QCOMPARE(dialog.list()->currentRow(), 0);
        test::whenModal<CoordinateDialog>([](CoordinateDialog* ask) {
            ask->xField()->setText(QStringLiteral("7"));
            ask->accept();
        });
        // The second point goes after the selected top one, at row 1; only x is typed, so y keeps
        // the 6 the field opened with.
        dialog.insertAfterButton()->click();
        QCOMPARE(dialog.points().x, (std::vector<std::int32_t>{-5, 7, 1, 2}));
        QCOMPARE(dialog.points().y, (std::vector<std::int32_t>{6, 6, 10, 20}));
        dialog.list()->setCurrentRow(2);
        // Removing row 2 makes the point before it, row 1, current.
        dialog.removeButton()->click();
        QCOMPARE(dialog.points().x, (std::vector<std::int32_t>{-5, 7, 2}));
        QCOMPARE(dialog.list()->currentRow(), 1);
        dialog.list()->setCurrentRow(0);
        // Removing row 0 leaves no selection at all.
        dialog.removeButton()->click();
        QCOMPARE(dialog.points().x, (std::vector<std::int32_t>{7, 2}));
        QVERIFY(dialog.list()->selectedItems().isEmpty());
        dialog.list()->setCurrentRow(1);
        // Delete in the list removes the selected point too.
        QTest::keyClick(dialog.list(), Qt::Key_Delete);
        QCOMPARE(dialog.points().x, (std::vector<std::int32_t>{7}));
    }

    void coordinateRefusesText()
    {
        CoordinateDialog ask(0, 0);
        // Text that is not an integer is refused with a message, and the dialog stays rejected.
        ask.xField()->setText(QStringLiteral("ten"));
        QString message;
        test::answerMessage(&message);
        ask.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer."));
        QCOMPARE(ask.result(), int(QDialog::Rejected));
    }

    void framePropertiesRefusesAudioThatIsNotSunAudio()
    {
        QTemporaryDir folder;
        const QString wave = folder.filePath(QStringLiteral("a.wav"));
        QFile file(wave);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only a WAVE header, so the file is not Sun audio.
        file.write("RIFF....WAVEfmt ");
        file.close();
        Histories histories;
        std::vector<std::string> played;
        FramePropertiesDialog dialog(FrameEntry{"x.gif", wave.toStdString(), ""}, histories, asTyped(),
                                     std::make_unique<RecordingOutput>(&played));
        QString message;
        test::answerMessage(&message);
        dialog.accept();
        // OK refuses the file and names its full path in the message.
        QCOMPARE(message, QStringLiteral("The audio file '%1' is not in the correct format.  It should be Sun "
                                         "'.au' format, 8000 Hz, mono, \u00B5-law.")
                              .arg(wave));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        test::answerMessage(&message);
        // Play checks the file the same way and answers with a message, so nothing is played and
        // the dialog does not count as playing.
        dialog.playButton()->click();
        QVERIFY(played.empty());
        QVERIFY(!dialog.isPlaying());
    }

    void framePropertiesPlaysStopsAndRemembers()
    {
        QTemporaryDir folder;
        const QString au = folder.filePath(QStringLiteral("s.au"));
        QFile file(au);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sunAudio());
        file.close();
        Histories histories;
        // The empty history entry is not offered: three entries give two items in the address box.
        histories.urls << QStringLiteral("http://b/") << QStringLiteral("http://a/") << QString();
        std::vector<std::string> played;
        FramePropertiesDialog dialog(FrameEntry{"x.gif", "", ""}, histories, asTyped(),
                                     std::make_unique<RecordingOutput>(&played));
        QCOMPARE(dialog.url()->count(), 2);
        QCOMPARE(dialog.url()->itemText(0), QStringLiteral("http://b/"));
        dialog.audio()->setEditText(au);
        // The first click plays the file once and the second stops it.
        dialog.playButton()->click();
        QCOMPARE(played.size(), std::size_t(1));
        QVERIFY(dialog.isPlaying());
        dialog.playButton()->click();
        QVERIFY(!dialog.isPlaying());
        dialog.url()->setEditText(QStringLiteral("http://c/"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Accepting stores the sound and puts the sound, the image and the address at the front of
        // their histories.
        QCOMPARE(dialog.frame().audio, au.toStdString());
        QCOMPARE(histories.audio, QStringList{au});
        QCOMPARE(histories.images, QStringList{QStringLiteral("x.gif")});
        QCOMPARE(histories.urls.first(), QStringLiteral("http://c/"));
    }

    void historyTakesANewValueAtTheFrontOnly()
    {
        QStringList history;
        remember(history, QStringLiteral("a"));
        remember(history, QStringLiteral("a"));
        remember(history, QStringLiteral("b"));
        remember(history, QString());
        remember(history, QStringLiteral("a"));
        // A value joins the front only when it differs from the front entry. Trace: a gives [a]; a
        // again is dropped; b gives [b, a]; empty gives [empty, b, a]; a gives [a, empty, b, a],
        // added though an older a lies further back.
        QCOMPARE(history, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("a")}));
    }

    void swatchTakesTheColourChosen()
    {
        // Clicking the swatch opens a colour chooser set to the swatch's colour, and the colour
        // chosen there replaces it.
        ColourSwatch swatch(rgb(1, 2, 3));
        test::whenModal<QColorDialog>([](QColorDialog* chooser) {
            QCOMPARE(chooser->currentColor(), QColor(1, 2, 3));
            chooser->setCurrentColor(QColor(200, 100, 50));
            chooser->accept();
        });
        swatch.click();
        QCOMPARE(swatch.colour(), rgb(200, 100, 50));
    }

    void browseTakesTheChosenFileAndOkRemembersIt()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("sky.gif"));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a");
        file.close();
        Histories histories;
        BackgroundDialog dialog(BackgroundValues{}, histories, asTyped());
        QStringList filters;
        test::whenModal<QFileDialog>([&filters, picture](QFileDialog* chooser) {
            filters = chooser->nameFilters();
            // Typed into the name field, as a person would: selectFile() leaves the
            // field alone while it has the focus, which it has once the window is active.
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(picture);
            QMetaObject::invokeMethod(chooser, "accept");
        });
        // The browse button opens a file chooser with the background image filters. The chosen
        // file shows in the image field with native separators and, on OK, goes into the values
        // and the image history.
        dialog.findChild<QToolButton*>(QStringLiteral("browseImage"))->click();
        QCOMPARE(filters, nameFilters(kBackgroundImageFilter));
        QCOMPARE(dialog.image()->currentText(), QDir::toNativeSeparators(picture));
        dialog.fit()->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.values().image, picture.toStdString());
        QCOMPARE(dialog.values().fit, 1);
        QCOMPARE(histories.images, QStringList{picture});
    }

    void everyNewObjectAddsTheMakersAddressesListedOnce()
    {
        AnimationDialogs dialogs;
        OvixHostServices services{};
        AnimationObject first(nullptr, &services, &dialogs);
        AnimationObject second(nullptr, &services, &dialogs);
        // Two objects sharing one set of dialogs put four addresses in the history; the properties
        // dialog lists each address once, giving two items.
        QCOMPARE(dialogs.histories().urls.size(), 4);
        FramePropertiesDialog dialog(FrameEntry{"x.gif", "", ""}, dialogs.histories(), asTyped(), nullptr);
        QCOMPARE(dialog.url()->count(), 2);
    }

    void filtersBecomeNameFilters()
    {
        // Each label becomes one name filter whose bracket shows its patterns, and the all-files
        // entry becomes '(*)'.
        QCOMPARE(nameFilters(kFrameAudioFilter),
                 (QStringList{QStringLiteral("Audio Files (*.au)"), QStringLiteral("All Files (*)")}));
        QCOMPARE(nameFilters(kBackgroundImageFilter).first(), QStringLiteral("Image Files (*.jpg *.jpeg *.gif)"));
    }
};

QTEST_MAIN(PluginDialogsTest)
#include "PluginDialogsTest.moc"
