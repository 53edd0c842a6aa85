// "Tesk Wizard": its pages and what OK builds through the studio.
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/BorderAction.h"
#include "plugins/animation/model/FramesAction.h"
#include "plugins/animation/model/PathAction.h"
#include "plugins/animation/ui/AnimationDialogs.h"
#include "plugins/animation/ui/FrameAssignDialog.h"
#include "plugins/animation/ui/Wizard.h"
#include "plugins/animation/ui/WizardBorder.h"
#include "plugins/animation/ui/WizardFrames.h"
#include "plugins/animation/ui/WizardPath.h"
#include "plugins/animation/ui/WizardSize.h"
#include "tests/ui/plugin/ModalAnswer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTabBar>
#include <QtTest>

#include <memory>

using namespace tesk;
using namespace tesk::animation;

namespace {

// The studio behind the object: AppendWizardAction creates each action from its
// init record at once, as the real one does, and keeps it.
struct Studio {
    // One recorded call to appendWizardAction, with its arguments kept as passed. action is filled
    // only when type is 20 or more, so the -100 entries the tests expect always hold a null
    // action. Only entries of a higher type are worth a dynamic_cast.
    struct Append {
        std::int32_t event;
        std::int32_t type;
        std::int32_t restart;
        std::unique_ptr<sdk::PluginActionBase> action;
    };

    // The callback is installed before the object is built. AnimationObject receives &services and
    // this as its host, and the callback turns host back into this Studio. Building the object
    // first would give it a services table whose appendWizardAction is still unset.
    explicit Studio(AnimationDialogs& dialogs)
    {
        services.appendWizardAction = [](void* host, std::int32_t event, std::int32_t type, const void* init,
                                         std::int32_t restart) -> std::int32_t {
            auto& studio = *static_cast<Studio*>(host);
            Append append{event, type, restart, nullptr};
            // The action is made from the init record during the call, through the object's own
            // actionCreate. This happens while the wizard is still appending, so the tests can
            // later inspect the action's fields. Types below 20 are recorded with no action.
            if (type >= 20)
                append.action.reset(studio.object->actionCreate(type, init));
            // Entries stay in call order, so tests index appends by position, e.g. appends[0] is
            // the first thing OK built.
            studio.appends.push_back(std::move(append));
            // Every append reports success; no test here exercises a refused append.
            return 1;
        };
        object = std::make_unique<AnimationObject>(this, &services, &dialogs);
    }

    // Flattens the appends to their types so a whole sequence, such as {21, 23, -100}, can be
    // compared in one QCOMPARE.
    QList<std::int32_t> types() const
    {
        QList<std::int32_t> list;
        for (const Append& append : appends)
            list << append.type;
        return list;
    }

    // Value-initialised, so every service the constructor does not set stays null or zero.
    OvixHostServices services{};
    std::unique_ptr<AnimationObject> object;
    // Declared last, so it is destroyed first: the actions created through object are released
    // while object still exists.
    std::vector<Append> appends;
};

// Returns null when the page at index is not a Page. The indexes used below follow the tab order
// the first test checks: 0 Frames, 1 Path, 3 Border Styles, 4 Size.
template <typename Page>
Page* pageOf(Wizard* wizard, int index)
{
    return qobject_cast<Page*>(wizard->page(index));
}

}  // namespace

class WizardTest : public QObject {
    Q_OBJECT

private slots:
    void fivePagesInOrderFilledFromTheObject()
    {
        AnimationDialogs dialogs;
        Studio studio(dialogs);
        studio.object->settings().pathType = kPredefinedPath;
        studio.object->settings().horizontal = 4;
        studio.object->sizeSet(320, 240);
        QStringList titles;
        QString caption, width, horizontal;
        // This only registers the handler. The wizard opens later, inside studio.object->wizard()
        // in the first QCOMPARE, which then yields 0 because the handler rejects.
        test::whenModal<Wizard>([&](Wizard* wizard) {
            caption = wizard->windowTitle();
            for (int i = 0; i < wizard->tabs()->count(); ++i)
                titles << wizard->tabs()->tabText(i);
            // The size page shows the 320 passed to sizeSet, and the path combo shows the entry
            // for horizontal 4. Both values are read while the dialog is open, because its widgets
            // are gone once wizard() returns.
            width = pageOf<WizardSize>(wizard, 4)->width()->text();
            horizontal = pageOf<WizardPath>(wizard, 1)->horizontal()->currentText();
            wizard->reject();
        });
        QCOMPARE(studio.object->wizard(), 0);
        QCOMPARE(caption, QStringLiteral("Tesk Wizard"));
        QCOMPARE(titles, (QStringList{QStringLiteral("Frames"), QStringLiteral("Path"), QStringLiteral("Background"),
                                      QStringLiteral("Border Styles"), QStringLiteral("Size")}));
        QCOMPARE(width, QStringLiteral("320"));
        QCOMPARE(horizontal, QStringLiteral("Right"));
    }

    void opensWithTheKeyboardInTheFirstFieldOfItsPage()
    {
        WizardValues values;
        AnimationDialogs dialogs;
        // Built directly, without an object, with start page 4. The name callback hands each
        // string back unchanged.
        Wizard wizard(values, 4, DialogServices{dialogs.histories(), [](const QString& n) { return n; }, {}});
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        // QTRY_COMPARE polls because focus lands on the first field only after the window has been
        // activated.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pageOf<WizardSize>(&wizard, 4)->width()));
    }

    // OK with nothing edited appends two entries of type -100 and nothing else. The first has
    // event 0 and restart 1, the second event -1. The size stays at 200 by 200.
    void aNewObjectFinishedWithOkOnlyClearsPageEnter()
    {
        AnimationDialogs dialogs;
        Studio studio(dialogs);
        test::whenModal<Wizard>([](Wizard* wizard) { wizard->accept(); });
        QCOMPARE(studio.object->wizard(), 1);
        QCOMPARE(studio.types(), (QList<std::int32_t>{-100, -100}));
        QCOMPARE(studio.appends[0].event, 0);
        QCOMPARE(studio.appends[0].restart, 1);
        QCOMPARE(studio.appends[1].event, -1);
        QCOMPARE(studio.object->sizeGet().width, 200);
        QCOMPARE(studio.object->sizeGet().height, 200);
    }

    // One width is enough to produce a border append, type 25, ahead of the closing -100 entry.
    // Edges 15, style 2 and the grey colour come from the page itself. The width is also written
    // back into the object's settings.
    void aBorderWidthAloneAppendsOneBorder()
    {
        AnimationDialogs dialogs;
        Studio studio(dialogs);
        test::whenModal<Wizard>([](Wizard* wizard) {
            wizard->tabs()->setCurrentIndex(3);
            pageOf<WizardBorder>(wizard, 3)->width()->setText(QStringLiteral("3"));
            wizard->accept();
        });
        QCOMPARE(studio.object->wizard(), 1);
        QCOMPARE(studio.types(), (QList<std::int32_t>{25, -100}));
        QCOMPARE(studio.appends[0].restart, 1);
        auto* border = dynamic_cast<BorderAction*>(studio.appends[0].action.get());
        QVERIFY(border);
        QCOMPARE(border->edges, 15);
        QCOMPARE(border->style, 2);
        QCOMPARE(border->width, 3);
        QCOMPARE(border->colour, kBorderGrey);
        QCOMPARE(studio.object->settings().borderWidth, 3);
    }

    void framesAndARandomPathGiveFramesThenPath()
    {
        AnimationDialogs dialogs;
        Studio studio(dialogs);
        // The audio and URL lists are given one entry per image, keeping all three lists the same
        // length as frameImages.
        studio.object->settings().frameImages = {"a.gif", "b.gif"};
        studio.object->settings().frameAudio = {"", ""};
        studio.object->settings().frameUrls = {"", ""};
        test::whenModal<Wizard>([](Wizard* wizard) {
            auto* path = pageOf<WizardPath>(wizard, 1);
            wizard->tabs()->setCurrentIndex(1);
            QVERIFY(!path->stepDuration()->isEnabled());  // no path yet
            // A random path enables steps and step duration but leaves the coordinates button off;
            // before any type is chosen, step duration is off.
            path->pathType()->button(kRandomPath)->click();
            QVERIFY(path->steps()->isEnabled());
            QVERIFY(path->stepDuration()->isEnabled());
            QVERIFY(!path->coordinatesButton()->isEnabled());
            path->steps()->setText(QStringLiteral("9"));
            wizard->accept();
        });
        QCOMPARE(studio.object->wizard(), 1);
        // Frames (21) come before path (23), and only the first append carries restart 1.
        QCOMPARE(studio.types(), (QList<std::int32_t>{21, 23, -100}));
        QCOMPARE(studio.appends[0].restart, 1);
        QCOMPARE(studio.appends[1].restart, 0);
        auto* frames = dynamic_cast<FramesAction*>(studio.appends[0].action.get());
        QVERIFY(frames);
        QCOMPARE(frames->loops, 0);
        QCOMPARE(frames->statusUrl, 1);
        QCOMPARE(frames->images, (std::vector<std::string>{"a.gif", "b.gif"}));
        auto* path = dynamic_cast<PathAction*>(studio.appends[1].action.get());
        QVERIFY(path);
        QCOMPARE(path->pathType, 1);
        QCOMPARE(path->steps, 9);
        QCOMPARE(path->loops, 0);
        QCOMPARE(path->fromLastPosition, 0);
    }

    // Every edit is dropped on reject: no append is made, borderWidth and the size keep their
    // defaults, and the start page stays 0 even though the Size tab was current.
    void cancelChangesNothing()
    {
        AnimationDialogs dialogs;
        Studio studio(dialogs);
        test::whenModal<Wizard>([](Wizard* wizard) {
            pageOf<WizardBorder>(wizard, 3)->width()->setText(QStringLiteral("3"));
            pageOf<WizardSize>(wizard, 4)->width()->setText(QStringLiteral("640"));
            wizard->tabs()->setCurrentIndex(4);
            wizard->reject();
        });
        QCOMPARE(studio.object->wizard(), 0);
        QVERIFY(studio.appends.empty());
        QCOMPARE(studio.object->settings().borderWidth, 0);
        QCOMPARE(studio.object->sizeGet().width, 200);
        QCOMPARE(dialogs.wizardStartPage(), 0);
    }

    // Accepting while page 3 is current makes dialogs remember 3. The second handler is registered
    // first and reads the tab the wizard opens on; the bare call at the end is what opens it.
    void closingOnTheBorderPageReopensThere()
    {
        AnimationDialogs dialogs;
        Studio studio(dialogs);
        test::whenModal<Wizard>([](Wizard* wizard) {
            wizard->tabs()->setCurrentIndex(3);
            wizard->accept();
        });
        QCOMPARE(studio.object->wizard(), 1);
        int opened = -1;
        test::whenModal<Wizard>([&opened](Wizard* wizard) {
            opened = wizard->tabs()->currentIndex();
            wizard->reject();
        });
        studio.object->wizard();
        QCOMPARE(opened, 3);
    }

    // Built on page 3 and not shown, so the refusal is triggered by setCurrentIndex alone. 51 is
    // out of the range 0..50, so the message box appears while tab 3 is still current and the
    // switch to 4 is undone.
    void borderWidthZeroIsAllowedAndOutOfRangeKeepsThePage()
    {
        WizardValues values;
        AnimationDialogs dialogs;
        Wizard wizard(values, 3, DialogServices{dialogs.histories(), [](const QString& n) { return n; }, {}});
        auto* border = pageOf<WizardBorder>(&wizard, 3);
        border->width()->setText(QStringLiteral("51"));
        QString message;
        int pageUnderTheMessage = -1;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            pageUnderTheMessage = wizard.tabs()->currentIndex();
            box->accept();
        });
        wizard.tabs()->setCurrentIndex(4);
        QCOMPARE(message, QStringLiteral("Please enter an integer between 0 and 50."));
        QCOMPARE(pageUnderTheMessage, 3);  // the refusal speaks over the page it is about
        QCOMPARE(wizard.tabs()->currentIndex(), 3);
        // Clicked, as a user does: the message still speaks over the page it is about.
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        bool pageShownUnderTheMessage = false;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            pageUnderTheMessage = wizard.tabs()->tabBar()->currentIndex();
            pageShownUnderTheMessage = border->isVisible() && !wizard.page(2)->isVisible();
            box->accept();
        });
        QTabBar* bar = wizard.tabs()->tabBar();
        // A real click on tab 2 must also be refused before the page changes: while the box is up,
        // the tab bar still shows 3, the border page is visible and page 2 is hidden.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(pageUnderTheMessage, 3);
        QVERIFY(pageShownUnderTheMessage);
        QCOMPARE(wizard.tabs()->currentIndex(), 3);
        QCOMPARE(bar->currentIndex(), 3);
        // 0 lies inside the border range, so the switch to the Size page now goes through.
        border->width()->setText(QStringLiteral("0"));
        wizard.tabs()->setCurrentIndex(4);
        QCOMPARE(wizard.tabs()->currentIndex(), 4);
        pageOf<WizardSize>(&wizard, 4)->height()->setText(QStringLiteral("0"));
        // The size page's height of 0 is outside 1..10000, so accept is refused with that message
        // and the result stays Rejected.
        test::answerMessage(&message);
        wizard.accept();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 1 and 10000."));
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
    }

    void editFramesWorksOnTheFramesPage()
    {
        WizardValues values;
        values.settings.frameImages = {"a.gif"};
        values.settings.frameAudio = {""};
        values.settings.frameUrls = {""};
        AnimationDialogs dialogs;
        Wizard wizard(values, 0, DialogServices{dialogs.histories(), [](const QString& n) { return n; }, {}});
        auto* frames = pageOf<WizardFrames>(&wizard, 0);
        // The editor removes the only frame and confirms. The frames page's own list is empty at
        // once, and accept then carries the empty list into values().
        test::whenModal<FrameAssignDialog>([](FrameAssignDialog* editor) {
            editor->removeButton()->click();
            editor->okButton()->click();
        });
        frames->editFramesButton()->click();
        QVERIFY(frames->frames().images.empty());
        wizard.accept();
        QVERIFY(wizard.values().settings.frameImages.empty());
    }
};

QTEST_MAIN(WizardTest)
#include "WizardTest.moc"
