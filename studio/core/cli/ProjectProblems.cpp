/*
 * Gathers a project's problems as a list, each with its kind, event, position and place, instead
 * of showing them. Finder walks every event graph of the main object. For the time of two walks it
 * numbers the graph's actions through their ids: one walk finds the actions a chain reaches, the
 * other replays the page writer's order to find Condition targets already written. It then checks
 * each action after the start: its owner, the user events it raises, and its files and
 * expressions. Every file is noted by its bare name, and name clashes are reported last, with no
 * place.
 */
#include "studio/core/cli/ProjectProblems.h"

#include "common/audio/AudioPlayer.h"
#include "common/path/PathRoutines.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/cli/ProjectCheck.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/core/publish/PublishList.h"
#include "studio/core/publish/PublishTexts.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tesk {

namespace {

constexpr int kUserEventGraph = 12;

// Collects what the expression engines would show.
struct RecordingPort : MessagePort {
    // Answers every message Ok, so a conversion goes on to its end and every text it would show is
    // kept.
    std::vector<std::string> texts;
    Answer showMessage(const std::string& text, Icon, Buttons) override
    {
        texts.push_back(text);
        return Answer::Ok;
    }
};

// Built as "<event>, action <n> (<type>)", with " of <object>" added for an inserted object's
// action. This matches ProjectCheck's label without the description.
std::string placeOf(const ObjectRecord& main, int event, int position, const Action& action)
{
    std::string place = main.eventName(event) + ", action " + std::to_string(position);
    const ActionOwner* owner = action.owner();
    if (!owner)
        return place + " (" + Action::kOwnerMissing + ")";
    place += " (" + owner->actionName(action.typeCode());
    if (!owner->isMain())
        place += " of " + owner->name();
    return place + ")";
}

// Numbers the actions of a graph by position through their ids while it lives,
// and puts the ids back: the walks below find an action's position through its
// id, as a set of a big graph's actions costs far more than a walk.
class PositionIds {
public:
    // Saves each action's id, then sets it to the action's position. The destructor writes the
    // saved ids back by position, so the graph must keep its actions and their order while this
    // lives.
    explicit PositionIds(const ActionGraph& graph) : m_graph(graph), m_ids(static_cast<std::size_t>(graph.count()))
    {
        for (int position = 0; position < graph.count(); ++position) {
            m_ids[static_cast<std::size_t>(position)] = graph.at(position)->id();
            graph.at(position)->setId(position);
        }
    }
    ~PositionIds()
    {
        for (int position = 0; position < m_graph.count(); ++position)
            m_graph.at(position)->setId(m_ids[static_cast<std::size_t>(position)]);
    }
    PositionIds(const PositionIds&) = delete;
    PositionIds& operator=(const PositionIds&) = delete;

    // The position of an action of the graph; -1 for none or one of another graph.
    int of(const Action* action) const
    {
        // The id alone is not trusted: an action of another graph whose id happens to be 2 fails
        // the at(2) == action test and gives -1, as does a null link.
        const int position = action ? action->id() : -1;
        return position >= 0 && position < m_graph.count() && m_graph.at(position) == action ? position : -1;
    }

private:
    const ActionGraph& m_graph;
    std::vector<int> m_ids;
};

const ConditionAction* asCondition(const Action* action)
{
    return action && action->isCondition() ? dynamic_cast<const ConditionAction*>(action) : nullptr;
}

// Which positions of graph a chain from the start action reaches.
std::vector<bool> reachedPositions(const ActionGraph& graph, const PositionIds& positions)
{
    // Depth-first over next links and Condition targets from position 0. The graph must not be
    // empty, which Finder ensures. Every position reached is marked once, so a loop in the chain
    // ends the branch rather than the walk.
    std::vector<bool> reached(static_cast<std::size_t>(graph.count()), false);
    std::vector<const Action*> pending{graph.at(0)};
    while (!pending.empty()) {
        const Action* action = pending.back();
        pending.pop_back();
        const int position = positions.of(action);
        // A link into another graph, or one already followed, ends this branch.
        if (position < 0 || reached[static_cast<std::size_t>(position)])
            continue;
        reached[static_cast<std::size_t>(position)] = true;
        pending.push_back(action->next());
        if (const ConditionAction* condition = asCondition(action))
            pending.push_back(condition->conditionTarget());
    }
    return reached;
}

// The Conditions (by position) whose target the page has already written when
// it comes to them: the page writes their branch as ended. Walks the graph in the
// order the page writer does: along next links, each Condition's target chain
// right after it.
std::vector<bool> lostConditionTargets(const ActionGraph& graph, const PositionIds& positions)
{
    // Each entry of walks is the cursor of one chain and is moved along in place. A Condition
    // pushes its target chain on top, and that chain is written in full before its own chain goes
    // on. Position 0 and links out of the graph end a chain. For 1 → 2 (target 1) → 3, action 1 is
    // written first, so at 2 the target is already written and lost[2] is set. For 1 → 2 (target
    // 3) → 3, target 3 is not yet written, so nothing is lost, and it is written through the
    // target chain.
    std::vector<bool> written(static_cast<std::size_t>(graph.count()), false);
    std::vector<bool> lost(written.size(), false);
    std::vector<const Action*> walks{graph.at(0)->next()};
    while (!walks.empty()) {
        const Action* action = walks.back();
        const int position = positions.of(action);
        if (position <= 0 || written[static_cast<std::size_t>(position)]) {
            walks.pop_back();
            continue;
        }
        written[static_cast<std::size_t>(position)] = true;
        walks.back() = action->next();
        if (const ConditionAction* condition = asCondition(action)) {
            const int target = positions.of(condition->conditionTarget());
            lost[static_cast<std::size_t>(position)] = target > 0 && written[static_cast<std::size_t>(target)];
            walks.push_back(condition->conditionTarget());
        }
    }
    return lost;
}

// Where an action stands, named only when a problem is found there: most actions
// have none, and naming one asks its plug-in for words.
class Site {
public:
    Site(const ObjectRecord& main, int event, int position, const Action& action)
        : m_main(main), m_event(event), m_position(position), m_action(action)
    {
    }
    // placeOf never returns an empty string, so an empty m_text always means not yet built; it is
    // built at most once per Site.
    const std::string& text() const
    {
        if (m_text.empty())
            m_text = placeOf(m_main, m_event, m_position, m_action);
        return m_text;
    }

private:
    const ObjectRecord& m_main;
    int m_event;
    int m_position;
    const Action& m_action;
    mutable std::string m_text;
};

// Either separator counts: "img/sub\\a.au" gives "a.au", and a path with no separator is returned
// whole.
std::string fileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class Finder {
public:
    // With everything false, only the graph checks run: actions no chain reaches, Condition
    // targets, missing owners, user events and name collisions. Files are still noted for the
    // collisions, but they are not checked for existence or format, and expressions are not
    // converted.
    Finder(ProjectDocument& document, bool everything) : m_document(document), m_everything(everything) {}

    std::vector<ProjectProblem> run()
    {
        ObjectRecord& main = m_document.mainObject();
        m_document.renumberObjects();
        for (int event = 0; event < main.graphCount(); ++event) {
            const ActionGraph* graph = main.eventGraph(event);
            if (!graph || graph->count() == 0)
                continue;
            std::vector<bool> reached;
            std::vector<bool> lost;
            {
                const PositionIds positions(*graph);
                reached = reachedPositions(*graph, positions);
                lost = lostConditionTargets(*graph, positions);
            }
            // Position 0 is the start action itself, and it is never reported.
            for (int position = 1; position < graph->count(); ++position) {
                Action& action = *graph->at(position);
                const Site place(main, event, position, action);
                if (!reached[static_cast<std::size_t>(position)])
                    add(ProjectProblem::Kind::UnreachableAction, event, position, place,
                        "No chain from the start action reaches this action.");
                if (lost[static_cast<std::size_t>(position)])
                    add(ProjectProblem::Kind::LostConditionTarget, event, position, place,
                        "The condition's target comes earlier in the page, which cannot jump back to it: when the "
                        "condition holds, the page ends this branch. Loop back through the condition's next link "
                        "instead.");
                if (!action.owner())
                    add(ProjectProblem::Kind::MissingOvix, event, position, place,
                        "The Ovix this action belongs to is not in the project, so the page leaves the action out.");
                checkUserEvent(action, event, position, place);
                checkResources(action, event, position, place);
            }
        }
        reportCollisions();
        // The problems are moved out, so each Finder is run once.
        return std::move(m_problems);
    }

private:
    void add(ProjectProblem::Kind kind, int event, int position, const Site& place, const std::string& text)
    {
        m_problems.push_back({kind, event, position, place.text(), text});
    }

    void checkUserEvent(const Action& action, int event, int position, const Site& place)
    {
        if (action.typeCode() != ActionType::Event)
            return;
        const auto* raise = dynamic_cast<const EventAction*>(&action);
        const ObjectRecord* owner = m_records.of(action.owner());
        // Inserted objects handle their events in their own projects.
        if (!raise || !owner || !owner->isMain() || !raise->isUserEvent())
            return;
        const ActionGraph* handler = owner->eventGraph(kUserEventGraph);
        if (handler && handler->count() > 0 && handler->at(0)->next())
            return;
        add(ProjectProblem::Kind::UnhandledUserEvent, event, position, place,
            "User event " + std::to_string(raise->userEventId()) + " is raised, but the UserEvent event has no actions.");
    }

    // The files of one action are those its owner's lists hold after the action
    // alone has prepared its resources.
    void checkResources(Action& action, int event, int position, const Site& place)
    {
        ObjectRecord* owner = m_records.of(action.owner());
        if (!owner)
            return;
        const ObjectRecord::ActionFiles files = owner->filesOf(action);
        for (const std::string& path : files.audio) {
            note(path);
            // Short-circuited so that a missing file gets one report, for being missing; its
            // format is checked only when it exists.
            if (m_everything && !missing(path, event, position, place) && !AudioPlayer::check(path))
                add(ProjectProblem::Kind::AudioForm, event, position, place, ProjectCheck::kAudioRefused);
        }
        for (const std::string& path : files.plugin) {
            note(path);
            if (m_everything)
                missing(path, event, position, place);
        }
        if (m_everything)
            checkExpressions(action, event, position, place);
    }

    bool missing(const std::string& path, int event, int position, const Site& place)
    {
        if (LocalFileSystem().fileExists(path))
            return false;
        add(ProjectProblem::Kind::MissingFile, event, position, place, publish::formatText(publish::kFileMissing, {path}));
        return true;
    }

    void checkExpressions(Action& action, int event, int position, const Site& place)
    {
        // The engine's port is swapped for the recorder for the single conversion and then put
        // back, so errors become Expression problems instead of shown messages. A Condition's
        // converted text is thrown away; only what the engine reported matters.
        ExpressionEngine& engine = action.owner()->engine();
        RecordingPort recorder;
        MessagePort* shown = engine.messagePort();
        engine.SetMessagePort(&recorder);
        if (auto* condition = action.isCondition() ? dynamic_cast<ConditionAction*>(&action) : nullptr) {
            std::string coded;
            engine.Convert(condition->expression(), coded);
        } else {
            m_generated.clear();
            action.AppendText(m_generated);
        }
        engine.SetMessagePort(shown);
        for (const std::string& text : recorder.texts)
            add(ProjectProblem::Kind::Expression, event, position, place, text);
    }

    void note(const std::string& path)
    {
        // Keyed by bare name, compared with case. The set drops repeats, so one path used by
        // several actions is no collision, while "a/x.gif" and "b/x.gif" both land under "x.gif"
        // and are reported together.
        m_byName[fileNameOf(path)].insert(path);
    }

    void reportCollisions()
    {
        const SettingsPort* settings = m_document.ports().settings;
        const std::vector<std::string> studioNames = settings ? studioFileNames(*settings) : std::vector<std::string>();
        for (const auto& [name, paths] : m_byName) {
            // A name the studio publishes itself is reported even for a single project file, and
            // continue keeps it from being reported twice.
            if (std::find(studioNames.begin(), studioNames.end(), name) != studioNames.end()) {
                std::string text = "The studio publishes its own '" + name + "', which these files would replace:";
                for (const std::string& path : paths)
                    text += " '" + path + "'";
                text += ".";
                m_problems.push_back({ProjectProblem::Kind::NameCollision, -1, -1, std::string(), text});
                continue;
            }
            if (paths.size() < 2)
                continue;
            std::string text = "These files are all published as '" + name + "', so only one of them remains:";
            for (const std::string& path : paths)
                text += " '" + path + "'";
            text += ".";
            m_problems.push_back({ProjectProblem::Kind::NameCollision, -1, -1, std::string(), text});
        }
    }

    ProjectDocument& m_document;
    bool m_everything;
    std::vector<ProjectProblem> m_problems;
    std::map<std::string, std::set<std::string>> m_byName;
    OwnerRecords m_records;
    // Room kept from one action to the next for its page text.
    std::string m_generated;
};

}  // namespace

// Expression, MissingFile, AudioForm and NameCollision break the page. The four kinds excluded
// here are advisories, which ProjectCheck::run reports without failing.
bool ProjectProblem::breaksPage() const
{
    return kind != Kind::UnhandledUserEvent && kind != Kind::UnreachableAction && kind != Kind::LostConditionTarget
           && kind != Kind::MissingOvix;
}

const char* problemKindName(ProjectProblem::Kind kind)
{
    switch (kind) {
    case ProjectProblem::Kind::Expression: return "Expression";
    case ProjectProblem::Kind::MissingFile: return "Missing file";
    case ProjectProblem::Kind::AudioForm: return "Audio format";
    case ProjectProblem::Kind::UnhandledUserEvent: return "Unhandled user event";
    case ProjectProblem::Kind::UnreachableAction: return "Unreachable action";
    case ProjectProblem::Kind::LostConditionTarget: return "Condition target";
    case ProjectProblem::Kind::MissingOvix: return Action::kOwnerMissing;
    case ProjectProblem::Kind::NameCollision: return "File name collision";
    }
    // Only for a Kind value outside the listed cases.
    return "";
}

std::vector<ProjectProblem> findProjectProblems(ProjectDocument& document)
{
    return Finder(document, true).run();
}

// Leaves files and expressions out; ProjectCheck::run checks those per action itself and uses this
// for the rest.
std::vector<ProjectProblem> findStructuralProblems(ProjectDocument& document)
{
    return Finder(document, false).run();
}

}  // namespace tesk
