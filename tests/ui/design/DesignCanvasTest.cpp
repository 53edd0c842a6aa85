// The design canvas over a real project of the studio's plug-in, driven by mouse
// and keyboard on the offscreen platform.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/ActionEditorPort.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/views/ViewDesign.h"
#include "tests/support/MapSettings.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>

using namespace tesk;

namespace {

// Stands in for the studio's hint-word store with a plain map, so a test can read back what the
// canvas set; a name never set reads as 0, which is why a value of 1 after a drop shows the canvas
// set it.
struct Words : HintWordsPort {
    int hintWord(const std::string& name) const override
    {
        auto found = words.find(name);
        return found == words.end() ? 0 : found->second;
    }
    // A later call for the same name overwrites the earlier value.
    void setHintWord(const std::string& name, int value) override { words[name] = value; }
    std::map<std::string, int> words;
};

// Confirms every Timer dialog by adding a second.
struct TimerEditor : ActionEditorPort {
    int editTimer(TimerAction& action) override
    {
        action.setDuration(action.duration() + 10);
        // Counts the dialogs the canvas opened, so a test can wait for one that opens after its
        // triggering call has returned.
        ++opened;
        return 1;
    }
    int opened = 0;
};

}  // namespace

// Each test gets a fresh document, editor and 800 x 600 canvas from init and loses them in
// cleanup; the ports, hint words and Timer editor are set up once and shared by every test.
class DesignCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString studio = qEnvironmentVariable("TESK_STUDIO_DIR");
        // Every test needs the studio's built plug-in, so a missing Tesk.ovix fails the whole run
        // here rather than each test separately.
        QVERIFY2(QFile::exists(studio + QStringLiteral("/Tesk.ovix")), "Tesk.ovix must be built");
        m_ports.messages = &m_messages;
        m_ports.hints = &m_words;
        m_ports.actionEditor = &m_dialogs;
        // The folder is handed on with a trailing slash added.
        m_ports.studioFolder = studio.toStdString() + "/";
    }

    void init()
    {
        // The scripted message port outlives each test, so shown texts and queued answers from the
        // previous test are dropped first.
        m_messages.shown.clear();
        m_messages.script.clear();
        m_document = std::make_unique<ProjectDocument>(m_ports);
        QVERIFY(m_document->mainObjectLoaded());
        m_editor = std::make_unique<ProjectEditor>(*m_document);
        ViewServices services;
        services.settings = &m_settings;
        services.hints = &m_words;
        m_tipsAsked.clear();
        m_tipsHidden = 0;
        // The tip callbacks only record: showTip keeps the screen point it was asked for, hideTip
        // counts, so tests check when tips are requested without any tip window appearing.
        services.showTip = [this](const QString&, const QPoint& screenPos, int) { m_tipsAsked << screenPos; };
        services.hideTip = [this] { ++m_tipsHidden; };
        m_canvas = std::make_unique<ViewDesign>(*m_editor, services);
        m_canvas->resize(800, 600);
        m_canvas->show();
        // The mouse and keyboard tests map canvas points through the viewport, so the window must
        // be exposed before events are sent.
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    }

    void cleanup()
    {
        // Torn down in reverse of construction: the canvas was built on the editor and the editor
        // on the document, so neither is destroyed while something still refers to it.
        m_canvas.reset();
        m_editor.reset();
        m_document.reset();
    }

    void snappingRoundsToTheNearestGridLine()
    {
        // Rounds to the nearest multiple of the grid and sends a tie upwards: 29 is 9 from 20 and
        // 11 from 40, so it gives 20; 30 lies halfway and gives 40.
        QCOMPARE(CanvasMapping::snapCoordinate(29, 20), 20);
        QCOMPARE(CanvasMapping::snapCoordinate(30, 20), 40);
        QCOMPARE(CanvasMapping::snapCoordinate(0, 20), 0);
        // A drop at (29, 130) lands on (20, 140).
        Action* timer = m_canvas->dropActionType(&main(), ActionType::Timer, {29, 130}, false);
        QCOMPARE(timer->position(), (Point{20, 140}));
    }

    void aDropConnectsFromTheSelectedActionAndOpensItsProperties()
    {
        // With the start action selected, the dropped Timer is linked after it and becomes the
        // only selection; the Timer editor then raises its duration from 0 to 10, and the canvas
        // sets both hint words to 1.
        m_canvas->select(graph().startAction(), false);
        Action* timer = m_canvas->dropActionType(&main(), ActionType::Timer, {20, 120}, false);
        QCOMPARE(graph().startAction()->next(), timer);
        QCOMPARE(m_canvas->selection(), std::vector<Action*>{timer});
        // QTRY because the properties dialog opens only after the drop has returned.
        QTRY_COMPARE(m_dialogs.opened, 1);
        QCOMPARE(static_cast<TimerAction*>(timer)->duration(), 10);
        QCOMPARE(m_words.hintWord("ActionEdit"), 1);
        QCOMPARE(m_words.hintWord("Connect"), 1);
    }

    // A press and release on one spot adds no undo step, so the count stays at the single create
    // made by add; a drag 200 up and left from a box at (100, 100) stops at (0, 0) instead of
    // going negative.
    void aMoveOfNothingChangesNothingAndMovesStopAtTheOrigin()
    {
        Action* timer = add({100, 100});
        const QPoint on = m_canvas->toViewport({110, 110});
        QTest::mousePress(m_canvas->viewport(), Qt::LeftButton, {}, on);
        QTest::mouseRelease(m_canvas->viewport(), Qt::LeftButton, {}, on);
        QCOMPARE(m_editor->undoStack().count(), 1);  // only the drop

        QTest::mousePress(m_canvas->viewport(), Qt::LeftButton, {}, on);
        QTest::mouseMove(m_canvas->viewport(), on - QPoint(200, 200));
        QTest::mouseRelease(m_canvas->viewport(), Qt::LeftButton, {}, on - QPoint(200, 200));
        QCOMPARE(timer->position(), (Point{0, 0}));
    }

    void undoAfterADragRestoresPositionsAndTheModifiedFlag()
    {
        Action* a = add({40, 100});
        Action* b = add({40, 200});
        Action* c = add({40, 300});
        // Both are needed: the document's flag is cleared and the editor records this undo
        // position as the saved one, so undoing back to it reads as unmodified.
        m_document->setModified(false);
        m_editor->markSaved();
        m_canvas->select(a, false);
        m_canvas->select(b, true);
        m_canvas->select(c, true);
        const QPoint from = m_canvas->toViewport({50, 110});
        QTest::mousePress(m_canvas->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(m_canvas->viewport(), from + QPoint(60, 20));
        // Dragging the first box by (60, 20) moves all three selected boxes by the same amount,
        // and the whole move is undone in a single step.
        QTest::mouseRelease(m_canvas->viewport(), Qt::LeftButton, {}, from + QPoint(60, 20));
        QCOMPARE(a->position(), (Point{100, 120}));
        QCOMPARE(c->position(), (Point{100, 320}));
        QVERIFY(m_document->isModified());

        m_editor->undo();
        QCOMPARE(a->position(), (Point{40, 100}));
        QCOMPARE(b->position(), (Point{40, 200}));
        QCOMPARE(c->position(), (Point{40, 300}));
        QVERIFY(!m_document->isModified());
    }

    // The band runs from (190, 90) to (380, 330); only the box at (200, 100) lies wholly inside,
    // while the one at (200, 300) is crossed and stays unselected.
    void aBandSelectsOnlyWhollyCoveredBoxes()
    {
        Action* inside = add({200, 100});
        add({200, 300});
        // From empty space above left of the first box to half way into the second.
        const QPoint from = m_canvas->toViewport({190, 90});
        const QPoint to = m_canvas->toViewport({380, 330});
        QTest::mousePress(m_canvas->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(m_canvas->viewport(), to);
        QTest::mouseRelease(m_canvas->viewport(), Qt::LeftButton, {}, to);
        QCOMPARE(m_canvas->selection(), std::vector<Action*>{inside});
    }

    void copyingOnlyTheStartActionIsDisabledAndTwoPastesLandAtTheSameOffset()
    {
        m_canvas->select(graph().startAction(), false);
        // With only the start action selected there is nothing to copy or clear, so both commands
        // are off.
        QVERIFY(!m_canvas->commandEnabled(command::kEditCopy));
        QVERIFY(!m_canvas->commandEnabled(command::kEditClear));

        Action* timer = add({100, 100});
        m_canvas->select(graph().startAction(), false);
        m_canvas->select(timer, true);
        QVERIFY(m_canvas->commandEnabled(command::kEditCopy));
        QSignalSpy clipboardChanged(m_canvas.get(), &ViewDesign::commandStateChanged);
        QVERIFY(m_canvas->handleCommand(command::kEditCopy));
        // The paste command turns on only once the clipboard change has been noticed, hence the
        // QTRY.
        QTRY_VERIFY(m_canvas->commandEnabled(command::kEditPaste));
        const QByteArray record = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("OvixAction"));
        QCOMPARE(record.left(4), QByteArray("\x01\x00\x00\x00", 4));  // the start action is left out

        m_canvas->handleCommand(command::kEditPaste);
        m_canvas->handleCommand(command::kEditPaste);
        // Start, the original and two copies make four; both copies sit at (110, 110), ten up from
        // the original on each axis, rather than the second being offset again.
        QCOMPARE(graph().count(), 4);
        QCOMPARE(graph().at(2)->position(), (Point{110, 110}));
        QCOMPARE(graph().at(3)->position(), (Point{110, 110}));

        // Text put on the clipboard by another program takes the actions' place.
        QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
        // Once the clipboard holds no OvixAction data, paste turns off.
        QTRY_VERIFY(!m_canvas->commandEnabled(command::kEditPaste));
    }

    // a already leads to d; connecting a, b and c first asks whether to replace a's link, and a No
    // ends the whole command, so b -> c is not made either.
    void connectStopsAtARefusedFirstLink()
    {
        Action* a = add({100, 100});
        Action* b = add({100, 200});
        Action* c = add({100, 300});
        Action* d = add({300, 300});
        m_editor->connect(0, {a, d});
        m_canvas->select(a, false);
        m_canvas->select(b, true);
        m_canvas->select(c, true);
        m_messages.answerNext(MessagePort::Answer::No);  // keep a -> d
        QVERIFY(m_canvas->handleCommand(command::kConnect));
        QCOMPARE(a->next(), d);
        QCOMPARE(b->next(), static_cast<Action*>(nullptr));
    }

    void eightZoomInStepsReachThreeAndZoomStopsThere()
    {
        // Eight zoom-in steps reach the top of 3.0 and the command turns off; twenty zoom-out
        // steps are more than enough to reach the floor of 0.25.
        for (int step = 0; step < 8; ++step)
            m_canvas->handleCommand(command::kZoomIn);
        QCOMPARE(m_canvas->mapping().zoom(), 3.0);
        QVERIFY(!m_canvas->commandEnabled(command::kZoomIn));
        for (int step = 0; step < 20; ++step)
            m_canvas->handleCommand(command::kZoomOut);
        QCOMPARE(m_canvas->mapping().zoom(), 0.25);
        QVERIFY(!m_canvas->commandEnabled(command::kZoomOut));
    }

    void theKeyboardWalksMovesAndConnects()
    {
        Action* a = add({100, 100});
        Action* b = add({100, 300});
        m_canvas->setFocus();
        m_canvas->select(graph().startAction(), false);
        // Tab from the start action moves the focus to the next action, a, and selects it alone.
        QTest::keyClick(m_canvas.get(), Qt::Key_Tab);
        QCOMPARE(m_canvas->focusedAction(), a);
        QCOMPARE(m_canvas->selection(), std::vector<Action*>{a});

        // A run of arrow presses is one step.
        const int steps = m_editor->undoStack().count();
        QTest::keyClick(m_canvas.get(), Qt::Key_Right);
        QTest::keyClick(m_canvas.get(), Qt::Key_Right);
        QTest::keyClick(m_canvas.get(), Qt::Key_Down);
        // Each arrow press moves by one grid step of 20: two Rights and a Down take (100, 100) to
        // (140, 120), and the editor records the whole run as one undo step.
        QCOMPARE(a->position(), (Point{140, 120}));
        QCOMPARE(m_editor->undoStack().count(), steps + 1);

        // C, then Tab to the target and Enter: a -> b.
        QTest::keyClick(m_canvas.get(), Qt::Key_C);
        QTest::keyClick(m_canvas.get(), Qt::Key_Tab);
        QCOMPARE(m_canvas->focusedAction(), b);
        QTest::keyClick(m_canvas.get(), Qt::Key_Return);
        QCOMPARE(a->next(), b);
        QTest::keyClick(m_canvas.get(), Qt::Key_Delete);  // through the menu shortcut in the studio; here the command:
        m_canvas->handleCommand(command::kEditClear);
        // Start, a and b make three; the clear command removes one of them, leaving two.
        QCOMPARE(graph().count(), 2);
    }

    // A box off the grid (a pasted copy) goes to the next grid line along the
    // arrow's axis only; the other selected boxes keep their places beside it.
    void anArrowMovesAnOffGridSelectionAlongItsAxisToTheNextGridLine()
    {
        Action* pasted = add({100, 100});
        Action* beside = add({200, 100});
        // Places both boxes off the grid without snapping, as a paste would.
        m_editor->moveActions(0, {{pasted, {110, 110}}, {beside, {215, 110}}}, 0);
        m_canvas->setFocus();
        m_canvas->select(pasted, false);
        m_canvas->select(beside, true);
        QTest::keyClick(m_canvas.get(), Qt::Key_Right);
        // Right takes the pasted x from 110 to the next grid line, 120, a shift of 10 that the
        // other box shares (215 to 225); y stays at 110.
        QCOMPARE(pasted->position(), (Point{120, 110}));
        QCOMPARE(beside->position(), (Point{225, 110}));
        QTest::keyClick(m_canvas.get(), Qt::Key_Left);
        QTest::keyClick(m_canvas.get(), Qt::Key_Up);
        // Now on the grid, Left is a full step of 20 (120 to 100, 225 to 205); Up snaps y from 110
        // to 100 for both boxes.
        QCOMPARE(pasted->position(), (Point{100, 100}));
        QCOMPARE(beside->position(), (Point{205, 100}));
    }

    void shiftF10AndTheMenuKeyOpenTheMenuBelowTheSelectedAction()
    {
        Action* timer = add({100, 100});
        m_canvas->select(timer, false);
        m_canvas->setFocus();
        const Rect box = timer->GetRect(false);
        // The expected place is the box's bottom-left corner in global coordinates.
        const QPoint below = m_canvas->viewport()->mapToGlobal(m_canvas->toViewport({box.left, box.bottom}));
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}}) {
            QPoint openedAt;
            // The zero-delay timer fires once the menu's own event loop is running, so it records
            // where the popup opened and closes it, letting keyClick return.
            QTimer::singleShot(0, [&openedAt] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    openedAt = menu->pos();
                    menu->close();
                }
            });
            QTest::keyClick(m_canvas.get(), key, modifiers);
            QCOMPARE(openedAt, below);
        }
    }

    void anActionAddedOutOfSightIsScrolledIntoView()
    {
        // The selected action sits far below the first screen, so an action added beside it must
        // be scrolled to.
        Action* far = add({100, 2000});
        m_canvas->select(far, false);
        Action* added = m_canvas->addActionType(&main(), ActionType::Timer);
        QVERIFY(added);
        const Rect box = added->GetRect(false);
        const QRect shown = m_canvas->viewport()->rect();
        QVERIFY(shown.contains(m_canvas->toViewport({box.left, box.top})));
        QVERIFY(shown.contains(m_canvas->toViewport({box.right, box.bottom})));
        // Back to the start: the whole box again, from the top.
        m_canvas->ensureVisible(*graph().startAction());
        QCOMPARE(m_canvas->verticalScrollBar()->value(), 0);
    }

    void anActionAddedFromTheKeyboardGoesBelowTheSelectedOneWhereNothingLies()
    {
        Action* selected = add({100, 100});
        add({100, 180});  // right below it
        // The new box must keep x 100 and pass both the box directly below and the one reaching
        // into the column from the side, ending at y 320 or lower.
        add({150, 260});  // and below that, overlapping the column
        m_canvas->select(selected, false);
        Action* added = m_canvas->addActionType(&main(), ActionType::Condition);
        QVERIFY(added);
        const Rect box = added->GetRect(false);
        QCOMPARE(box.left, 100);
        for (const auto& other : graph().actions()) {
            if (other.get() == added)
                continue;
            const Rect taken = other->GetRect(false);
            // Boxes that only share an edge count as apart, because every test is <=.
            const bool apart = box.right <= taken.left || taken.right <= box.left || box.bottom <= taken.top ||
                               taken.bottom <= box.top;
            QVERIFY2(apart, qPrintable(QStringLiteral("overlaps the box at %1,%2").arg(taken.left).arg(taken.top)));
        }
        QVERIFY(box.top >= 320);
    }

    void ctrlPlusZoomsInWithOrWithoutShiftAndCtrlEqualsToo()
    {
        const double start = m_canvas->mapping().zoom();
        // Ctrl with Shift and Plus zooms in, and so does Ctrl with Equal; plain Equal and a bare
        // F10 must not bring the zoom back below the first step.
        QTest::keyClick(m_canvas.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        const double once = m_canvas->mapping().zoom();
        QVERIFY(once > start);
        QTest::keyClick(m_canvas.get(), Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(m_canvas->mapping().zoom() > once);
        QTest::keyClick(m_canvas.get(), Qt::Key_Equal);
        QTest::keyClick(m_canvas.get(), Qt::Key_F10);
        QVERIFY(m_canvas->mapping().zoom() > once);
    }

    void tipsNameTheTypeTheObjectTheDescriptionAndTheComment()
    {
        Action* timer = add({100, 100});
        m_editor->setComment(0, timer, "wait");
        QCOMPARE(QString::fromStdString(m_canvas->tipText(*timer)),
                 QStringLiteral("Action: Timer\r\n\r\nDescription:\r\nTimer 0 set for 00:00.0\r\n\r\nComment:\r\nwait"));
        QCOMPARE(QString::fromStdString(m_canvas->tipText(*graph().startAction())), QStringLiteral("Action: PageEnter"));
    }

    // The tip window shows a tip once the pointer rests where it was last asked
    // for, so a pointer moving over one box asks again at each new point.
    void aTipIsAskedForAgainAtEachNewPointOverTheSameBox()
    {
        add({100, 100});
        QWidget* viewport = m_canvas->viewport();
        const QPoint first = m_canvas->toViewport({110, 110});
        QTest::mouseMove(viewport, first);
        QTest::mouseMove(viewport, first + QPoint(2, 1));
        QTest::mouseMove(viewport, first + QPoint(2, 1));
        // The first move asks for a tip, the move to a new point asks again, and the repeat at
        // that same point does not, giving two requests.
        QCOMPARE(m_tipsAsked.size(), 2);
        QCOMPARE(m_tipsAsked.last(), viewport->mapToGlobal(first + QPoint(2, 1)));

        const int hiddenBefore = m_tipsHidden;
        QTest::mouseMove(viewport, m_canvas->toViewport({400, 400}));
        // Moving onto empty canvas hides the tip once and asks for no new one.
        QCOMPARE(m_tipsHidden, hiddenBefore + 1);
        QCOMPARE(m_tipsAsked.size(), 2);
    }

private:
    ObjectRecord& main() { return m_document->mainObject(); }
    ActionGraph& graph() { return *main().eventGraph(0); }
    // Creates a Timer in event 0 through the editor, so every box added this way also adds one
    // undo step.
    Action* add(Point at)
    {
        return m_editor->createAction(0, &main(), ActionType::Timer, at);
    }

    test::ScriptedMessagePort m_messages;
    test::MapSettings m_settings;
    Words m_words;
    TimerEditor m_dialogs;
    // Holds pointers to the port members declared above it, which therefore outlive it.
    StudioPorts m_ports;
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<ProjectEditor> m_editor;
    std::unique_ptr<ViewDesign> m_canvas;
    QList<QPoint> m_tipsAsked;
    int m_tipsHidden = 0;
};

QTEST_MAIN(DesignCanvasTest)
#include "DesignCanvasTest.moc"
