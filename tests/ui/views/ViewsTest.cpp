// The event list and the action palette over real documents: rows and their
// event numbers, the marks of events with actions, the drag data of action types,
// and the object commands with their refusals and Undo.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/views/ViewAction.h"
#include "studio/ui/views/ViewEvent.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace tesk;

namespace {

// Action type code of the Timer action, as the palette test checks through typeCodeOf on the row
// "Timer".
constexpr int kTimer = 4;
// Action type code of Path Control; its drag text on an inserted object is "1 24".
constexpr int kPathControl = 24;

// Gathers a document and its editor over one studio folder, with a scripted message port that
// records refusals instead of showing boxes. Members are destroyed in reverse order, so the
// editor, which is built on *document, goes before the document, and both go before the ports and
// messages they use.
struct Project {
    explicit Project(const QString& folder)
    {
        ports.messages = &messages;
        // The folder is given with a trailing slash, e.g. "/s" becomes "/s/".
        ports.studioFolder = folder.toStdString() + "/";
        document = std::make_unique<ProjectDocument>(ports);
        editor = std::make_unique<ProjectEditor>(*document);
    }
    ObjectRecord& main() { return document->mainObject(); }
    // Inserts an object from Tesk.ovix; the callback ignores the string it receives and always
    // returns the given name. The tests treat a null result as a failed insert.
    ObjectRecord* insert(const std::string& name)
    {
        return editor->insertObject("Tesk.ovix", [name](const std::string&) { return name; });
    }

    test::ScriptedMessagePort messages;
    StudioPorts ports;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<ProjectEditor> editor;
};

// Hint words kept in memory; a word never set reads as 0.
struct HintWords : HintWordsPort {
    std::map<std::string, int> words;
    int hintWord(const std::string& name) const override
    {
        auto found = words.find(name);
        return found == words.end() ? 0 : found->second;
    }
    void setHintWord(const std::string& name, int value) override { words[name] = value; }
};

// Returns each child's text up to the first " - ", so "Timer - Start a timer that raises the Timer
// event" gives "Timer"; a text without " - " is kept whole.
QStringList childTexts(const QTreeWidgetItem* top)
{
    QStringList texts;
    for (int i = 0; i < top->childCount(); ++i)
        texts << top->child(i)->text(0).section(QStringLiteral(" - "), 0, 0);
    return texts;
}

QString dragText(const ViewAction& view, const QTreeWidgetItem* item)
{
    std::unique_ptr<QMimeData> data(view.dragData(item));
    return data ? QString::fromLatin1(data->data(QString::fromLatin1(ViewAction::kMimeType))) : QStringLiteral("<none>");
}

// Clicks the centre of the item's visual rectangle, which is in viewport coordinates, so the click
// goes to the viewport and not to the tree widget.
void clickItem(QTreeWidget& view, QTreeWidgetItem* item)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(item).center());
}

}  // namespace

// Needs TESK_STUDIO_DIR pointing at a folder with a built Tesk.ovix; each test builds its own
// Project, so no state passes from one test to the next.
class ViewsTest : public QObject {
    Q_OBJECT

private slots:
    // QSKIP here skips every test in the class when the plug-in is missing.
    void initTestCase()
    {
        m_studio = qEnvironmentVariable("TESK_STUDIO_DIR");
        if (!QFile::exists(m_studio + QStringLiteral("/Tesk.ovix")))
            QSKIP("Tesk.ovix is not built");
    }

    // The plug-in in GAP_STUDIO_DIR reports 16 events but names none for event 13, so the list has
    // 15 rows and row 13 holds event 14. Rows must therefore be matched to events through
    // kEventRole, not through their index.
    void unnamedEventGetsNoRowAndRowsKeepTheirEvents()
    {
        Project project(QStringLiteral(GAP_STUDIO_DIR));
        QVERIFY(project.document->mainObjectLoaded());
        ViewEvent view(*project.document, {});
        view.resize(400, 500);
        view.show();

        // The studio's 13 events, then 14 and 15: event 13 has no name.
        QCOMPARE(view.topLevelItemCount(), 15);
        QCOMPARE(view.topLevelItem(12)->text(0), QStringLiteral("UserEvent"));
        QCOMPARE(view.topLevelItem(13)->text(0), QStringLiteral("Later"));
        QCOMPARE(view.topLevelItem(13)->text(1), QStringLiteral("The later event"));
        QCOMPARE(view.topLevelItem(13)->data(0, ViewEvent::kEventRole).toInt(), 14);
        QCOMPARE(view.topLevelItem(14)->data(0, ViewEvent::kEventRole).toInt(), 15);
        // An unnamed event has no row at all, so itemOfEvent gives null.
        QVERIFY(!view.itemOfEvent(13));

        // setCurrentEvent selects without emitting; only the user's move emits. Down from event 12
        // goes to row 13, so the signal carries 14, not 13.
        QSignalSpy chosen(&view, &ViewEvent::eventChosen);
        view.setCurrentEvent(12);
        QVERIFY(chosen.isEmpty());
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 14);
        QCOMPARE(view.currentEvent(), 14);
    }

    // Clicking row 3 emits 3; clicking it again emits nothing. Down then emits 4, and End emits
    // the last row's event, 14, for three signals in all.
    void choosingRowsEmitsTheirEvents()
    {
        Project project(m_studio);
        ViewEvent view(*project.document, {});
        view.resize(400, 500);
        view.show();
        QCOMPARE(view.topLevelItemCount(), 15);
        QCOMPARE(view.topLevelItem(13)->text(0), QStringLiteral("FrameSequence"));
        // The accessible name is part of what the view shows to assistive tools.
        QCOMPARE(view.accessibleName(), QStringLiteral("Events"));

        QSignalSpy chosen(&view, &ViewEvent::eventChosen);
        view.setCurrentEvent(0);
        clickItem(view, view.topLevelItem(3));
        clickItem(view, view.topLevelItem(3));  // the same row again: no new choice
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(chosen.at(0).at(0).toInt(), 3);
        QCOMPARE(chosen.at(1).at(0).toInt(), 4);
        QCOMPARE(chosen.at(2).at(0).toInt(), 14);
        QVERIFY(view.topLevelItem(14)->isSelected());

        // The chosen row stays selected: Ctrl+click on it and a click below the rows.
        const QPoint row = view.visualItemRect(view.topLevelItem(14)).center();
        // A Ctrl+click would normally deselect a row in a tree widget; here the chosen row must
        // stay selected and no new signal is sent.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, row);
        // A point 5 pixels above the viewport's bottom lies below the 15 rows, where a click would
        // normally clear the selection.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, view.viewport()->height() - 5));
        QVERIFY(view.topLevelItem(14)->isSelected());
        QCOMPARE(view.currentEvent(), 14);
        QCOMPARE(chosen.size(), 3);
    }

    // kMarkedRole is true while an event's graph holds an action; adding, undoing, redoing and
    // deleting the action must change the mark and the icon, not the chosen event.
    void marksFollowTheGraphsWithoutChangingTheEvent()
    {
        Project project(m_studio);
        ViewEvent view(*project.document, {});
        view.setCurrentEvent(1);
        QSignalSpy chosen(&view, &ViewEvent::eventChosen);
        auto marked = [&view](int event) { return view.itemOfEvent(event)->data(0, ViewEvent::kMarkedRole).toBool(); };
        QVERIFY(!marked(5));

        // Kept so that the mark can be seen to change the drawn icon, not only the role.
        const QImage unmarkedIcon = view.itemOfEvent(5)->icon(0).pixmap(view.iconSize()).toImage();
        // The Timer action is created under event 5 while event 1 is current, so only the row of
        // event 5 may change.
        Action* timer = project.editor->createAction(5, &project.main(), kTimer, {60, 60});
        QVERIFY(timer);
        QVERIFY(marked(5));
        QVERIFY(!marked(1));
        QVERIFY(view.itemOfEvent(5)->icon(0).pixmap(view.iconSize()).toImage() != unmarkedIcon);

        project.editor->undo();
        QVERIFY(!marked(5));
        project.editor->redo();
        QVERIFY(marked(5));
        // The test takes the graph's entry at index 1 to be the action it created; deleting it
        // clears the mark again.
        QVERIFY(project.editor->deleteActions(5, {project.editor->graph(5)->at(1)}));
        QVERIFY(!marked(5));

        // None of these changes emitted eventChosen or moved the selection away from event 1.
        QVERIFY(chosen.isEmpty());
        QCOMPARE(view.currentEvent(), 1);
        QVERIFY(view.itemOfEvent(1)->isSelected());
    }

    // The palette shows one top row per object, "name - class", with one child per offered action
    // type. Only children carry drag data, "<page> <type>", where page 0 is the main object and
    // each inserted object takes the next page.
    void paletteListsOfferedTypesWithTheirDragData()
    {
        Project project(m_studio);
        ViewAction view(*project.editor, {});
        QCOMPARE(view.accessibleName(), QStringLiteral("Action palette"));
        QCOMPARE(view.topLevelItemCount(), 1);
        QTreeWidgetItem* main = view.topLevelItem(0);
        QCOMPARE(main->text(0), QStringLiteral("Tesk - Tesk"));
        // The main object's row starts expanded, so its action types are visible without a click.
        QVERIFY(main->isExpanded());
        QCOMPARE(childTexts(main),
                 (QStringList{"Condition", "Internet", "Timer", "Assign", "Pause", "Event", "Audio", "Output",
                              "Visible", "Stop", "Cursor", "Background", "Frames", "Frame Control", "Path",
                              "Path Control", "Border"}));
        QCOMPARE(main->child(2)->text(0), QStringLiteral("Timer - Start a timer that raises the Timer event"));
        QCOMPARE(ViewAction::objectOf(main->child(2)), &project.main());
        QCOMPARE(ViewAction::typeCodeOf(main->child(2)), kTimer);

        // Only action types are dragged: "<page index> <type code>".
        QCOMPARE(dragText(view, main), QStringLiteral("<none>"));
        QVERIFY(!(main->flags() & Qt::ItemIsDragEnabled));
        // Page 0 and kTimer, as the row is the main object's Timer.
        QCOMPARE(dragText(view, main->child(2)), QStringLiteral("0 4"));

        ObjectRecord* second = project.insert("Second");
        QVERIFY(second);
        QTreeWidgetItem* inserted = view.topLevelItem(1);
        QCOMPARE(inserted->text(0), QStringLiteral("Second - Tesk"));
        // An inserted object offers only what its plug-in exports.
        QCOMPARE(childTexts(inserted), (QStringList{"Event", "Visible", "Stop", "Cursor", "Frame Control", "Path",
                                                    "Path Control", "Border"}));
        // Child 6 of the inserted object is "Path Control" on page 1, so its drag text is "1 24".
        QCOMPARE(dragText(view, inserted->child(6)), QStringLiteral("1 24"));
    }

    // As wide as Qt's own measure of every row, after a rebuild and a new font.
    void paletteColumnFitsItsWidestRow()
    {
        // The column width has to be recomputed after each change that can alter a row's width,
        // not only after the first build.
        Project project(m_studio);
        ViewAction view(*project.editor, {});
        view.resize(200, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Qt's measure, public through the base class.
        const QAbstractItemView& measured = view;
        QCOMPARE(view.columnWidth(0), measured.sizeHintForColumn(0));

        // A name longer than every action text widens the object's row and so the whole column.
        QVERIFY(project.insert("An object named at far greater length than any action"));
        const int wider = view.columnWidth(0);
        QCOMPARE(wider, measured.sizeHintForColumn(0));

        QFont larger = view.font();
        // Doubling the point size, e.g. from 9 to 18, makes every row wider, so the column must
        // grow past the width it had before.
        larger.setPointSize(larger.pointSize() * 2);
        view.setFont(larger);
        QVERIFY(view.columnWidth(0) > wider);
        QCOMPARE(view.columnWidth(0), measured.sizeHintForColumn(0));
    }

    // The drag text is valid only as exactly two non-negative decimal numbers split by one space.
    // A run of 40 digits cannot fit in an int, so it is refused.
    void dragDataIsReadBackStrictly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("main") << QByteArray("0 4") << true;
        QTest::newRow("inserted") << QByteArray("2 24") << true;
        QTest::newRow("one field") << QByteArray("4") << false;
        QTest::newRow("three fields") << QByteArray("0 4 5") << false;
        QTest::newRow("letters") << QByteArray("a b") << false;
        QTest::newRow("negative") << QByteArray("-1 4") << false;
        QTest::newRow("too long") << QByteArray(40, '1') + " 4" << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void dragDataIsReadBackStrictly()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QMimeData data;
        data.setData(QString::fromLatin1(ViewAction::kMimeType), text);
        // Both start at -7, so a read that succeeds has to write them to match the text.
        int page = -7;
        int type = -7;
        QCOMPARE(ViewAction::readDragData(&data, page, type), valid);
        if (valid)
            QCOMPARE(QByteArray::number(page) + ' ' + QByteArray::number(type), text);
    }

    // Remove Ovix is handled by the palette but not Insert Ovix; it is enabled only on an inserted
    // object's own row, never on the main object or on an action type row.
    void removeOvixFollowsTheSelectionAndTheReferences()
    {
        Project project(m_studio);
        ViewAction view(*project.editor, {});
        ObjectRecord* second = project.insert("Second");
        QVERIFY(second);
        QVERIFY(view.handlesCommand(command::kRemoveObject));
        QVERIFY(!view.handlesCommand(command::kInsertObject));

        view.setCurrentItem(view.itemOf(&project.main()));
        QVERIFY(!view.commandEnabled(command::kRemoveObject));
        QVERIFY(view.commandEnabled(command::kObjectProperties));
        view.setCurrentItem(view.itemOf(second, kPathControl));
        QVERIFY(!view.commandEnabled(command::kRemoveObject));
        // Properties are offered on an object's row but not on one of its action type rows.
        QVERIFY(!view.commandEnabled(command::kObjectProperties));
        view.setCurrentItem(view.itemOf(second));
        QVERIFY(view.commandEnabled(command::kRemoveObject));

        // While an action uses it the object stays, with the refusal.
        QVERIFY(project.editor->createAction(0, second, kPathControl, {40, 40}));
        // The command stays enabled while an action uses the object; the refusal comes only when
        // it runs. handleCommand still reports the command as handled.
        QVERIFY(view.commandEnabled(command::kRemoveObject));
        QVERIFY(view.handleCommand(command::kRemoveObject));
        QCOMPARE(project.messages.texts(),
                 std::vector<std::string>{"One or more actions make reference to this Ovix.  You must \nremove such "
                                          "references before removing this Ovix."});
        QCOMPARE(project.messages.shown[0].icon, MessagePort::Icon::Stop);
        // The object is kept, in the document and as the second top row.
        QCOMPARE(project.document->insertedObjects().size(), size_t(1));
        QCOMPARE(view.topLevelItemCount(), 2);

        // A count that is not kept (negative) leaves the command disabled.
        second->setReferenceCount(-1);
        QVERIFY(!view.commandEnabled(command::kRemoveObject));
        second->setReferenceCount(1);

        // With its only reference deleted the object is removed, and the current item falls back
        // to the main object's row.
        QVERIFY(project.editor->deleteActions(0, {project.editor->graph(0)->at(1)}));
        QVERIFY(view.handleCommand(command::kRemoveObject));
        QVERIFY(project.document->insertedObjects().empty());
        QCOMPARE(view.topLevelItemCount(), 1);
        QCOMPARE(view.currentItem(), view.itemOf(&project.main()));

        // Undo puts back the same record, not a copy, as row 1.
        project.editor->undo();
        QCOMPARE(view.topLevelItemCount(), 2);
        QCOMPARE(ViewAction::objectOf(view.topLevelItem(1)), second);
    }

    // A rebuild after insert, undo or redo must keep each old row's expanded state and the current
    // item. A newly inserted object's row starts expanded.
    void treeFollowsInsertUndoAndRedoKeepingItsState()
    {
        Project project(m_studio);
        ViewAction view(*project.editor, {});
        view.setCurrentItem(view.itemOf(&project.main(), kTimer));
        view.topLevelItem(0)->setExpanded(false);

        ObjectRecord* second = project.insert("Second");
        QCOMPARE(view.topLevelItemCount(), 2);
        QVERIFY(!view.topLevelItem(0)->isExpanded());
        // The new row is expanded even though the main object's row was collapsed by hand.
        QVERIFY(view.topLevelItem(1)->isExpanded());
        QCOMPARE(view.currentItem(), view.itemOf(&project.main(), kTimer));

        project.editor->undo();
        QCOMPARE(view.topLevelItemCount(), 1);
        QVERIFY(!view.itemOf(second));
        project.editor->redo();
        QCOMPARE(view.topLevelItemCount(), 2);
        QCOMPARE(view.topLevelItem(1)->text(0), QStringLiteral("Second - Tesk"));
        QVERIFY(!view.topLevelItem(0)->isExpanded());
        QCOMPARE(view.currentItem(), view.itemOf(&project.main(), kTimer));
    }

    // The menu sends Insert Ovix to runCommand and Properties to editObjectProperties. A rename
    // done by that service shows at once in the row.
    void contextMenuAndPropertiesGoToTheStudio()
    {
        Project project(m_studio);
        ObjectRecord* edited = nullptr;
        QList<int> commands;
        ViewServices services;
        services.editObjectProperties = [&](ObjectRecord& object) {
            edited = &object;
            object.setName("Renamed");
            return true;
        };
        services.runCommand = [&](int id) { commands << id; };
        ViewAction view(*project.editor, services);
        view.setCurrentItem(view.itemOf(&project.main()));

        std::unique_ptr<QMenu> menu(view.createContextMenu());
        const QList<QAction*> items = menu->actions();
        // Four entries: Insert, Remove, a separator and Properties.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("&Insert Ovix..."));
        QCOMPARE(items[1]->text(), QStringLiteral("&Remove Ovix"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), QStringLiteral("Ovix &Properties..."));
        QVERIFY(items[0]->isEnabled());
        // Remove is disabled because the main object is current.
        QVERIFY(!items[1]->isEnabled());
        QVERIFY(items[3]->isEnabled());

        items[0]->trigger();
        QCOMPARE(commands, QList<int>{command::kInsertObject});
        items[3]->trigger();
        QCOMPARE(edited, &project.main());
        QCOMPARE(view.topLevelItem(0)->text(0), QStringLiteral("Renamed - Tesk"));
    }

    // Return on an object's row does nothing. Two Down presses move from the main object's row,
    // which is expanded, to its second action type, whose code is 3, and Return on it emits
    // actionTypeActivated.
    void enterOnAnActionTypeActivatesIt()
    {
        Project project(m_studio);
        ViewAction view(*project.editor, {});
        view.show();
        QSignalSpy activated(&view, &ViewAction::actionTypeActivated);
        view.setFocus();
        view.setCurrentItem(view.itemOf(&project.main()));
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(activated.isEmpty());
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).value<ObjectRecord*>(), &project.main());
        QCOMPARE(activated.at(0).at(1).toInt(), 3);
    }

    // Each row sets one hint word and gives the hint each view should ask for, 0 meaning none.
    // With no word set, the event list asks for 503 and the palette for 504; Wizard, Playing or
    // Editing at 1 makes both ask for 500, 501 or 502; Event or Action at 2 stops that view's own
    // hint.
    void hintsFollowTheirWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("eventHint");
        QTest::addColumn<int>("actionHint");
        QTest::newRow("nothing due") << QString() << 0 << 503 << 504;
        QTest::newRow("wizard first") << "Wizard" << 1 << 500 << 500;
        QTest::newRow("playing") << "Playing" << 1 << 501 << 501;
        QTest::newRow("editing") << "Editing" << 1 << 502 << 502;
        QTest::newRow("event shown") << "Event" << 2 << 0 << 504;
        QTest::newRow("action shown") << "Action" << 2 << 503 << 0;
    }

    void hintsFollowTheirWords()
    {
        QFETCH(QString, word);
        QFETCH(int, value);
        QFETCH(int, eventHint);
        QFETCH(int, actionHint);
        Project project(m_studio);
        HintWords words;
        // The "nothing due" row sets no word, so every word reads 0.
        if (!word.isEmpty())
            words.setHintWord(word.toStdString(), value);
        QList<int> shown;
        bool hintsOn = true;
        ViewServices services;
        services.hints = &words;
        services.hintsShown = [&] { return hintsOn; };
        services.showHint = [&](int hint, const QPoint&) { shown << hint; };
        ViewEvent events(*project.document, services);
        ViewAction actions(*project.editor, services);
        events.resize(300, 300);
        actions.resize(300, 300);
        events.show();
        actions.show();

        // Moving the mouse over each view makes it ask for its hint. The two requests may come in
        // either order, so the list is sorted before the compare.
        QTest::mouseMove(events.viewport(), QPoint(40, 40));
        QTest::mouseMove(actions.viewport(), QPoint(40, 40));
        QList<int> expected;
        // Zero entries are dropped, so expected holds only the hints that should be shown, e.g.
        // {503} in the "action shown" row.
        for (int hint : {eventHint, actionHint})
            if (hint)
                expected << hint;
        QTRY_COMPARE(shown.size(), expected.size());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, expected);

        shown.clear();
        // With hintsShown false neither view asks for a hint, whatever the words say.
        hintsOn = false;
        QTest::mouseMove(events.viewport(), QPoint(60, 60));
        QTest::mouseMove(actions.viewport(), QPoint(60, 60));
        QVERIFY(shown.isEmpty());
    }

private:
    // The studio folder read from TESK_STUDIO_DIR in initTestCase and used by each Project except
    // the gap test.
    QString m_studio;
};

// Creates the application the widgets need and runs every private slot as a test.
QTEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
