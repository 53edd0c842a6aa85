#include "studio/core/cli/ProjectCheck.h"

#include "common/audio/AudioPlayer.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/cli/CommandLineMessagePort.h"
#include "studio/core/cli/ProjectProblems.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/core/publish/PublishTexts.h"

#include <vector>

namespace tesk {

namespace {

constexpr std::size_t kListingPiece = 64 * 1024;

// Appends text from start with its line breaks turned into spaces.
void appendOneLine(std::string& out, const std::string& text, std::size_t start)
{
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r')
            continue;
        out.push_back(c == '\n' ? ' ' : c);
    }
}

}  // namespace

ProjectCheck::ProjectCheck(ProjectDocument& document, CommandLineMessagePort& messages, std::ostream* listing)
    : m_document(document), m_messages(messages), m_listing(listing)
{
}

ProjectCheck::~ProjectCheck()
{
    flushListing();
}

void ProjectCheck::flushListing()
{
    if (m_listing && !m_listingLines.empty())
        m_listing->write(m_listingLines.data(), static_cast<std::streamsize>(m_listingLines.size()));
    m_listingLines.clear();
}

void ProjectCheck::forEachAction(void (ProjectCheck::*check)(Action& action))
{
    ObjectRecord& main = m_document.mainObject();
    m_document.renumberObjects();
    for (int event = 0; event < main.graphCount(); ++event) {
        ActionGraph* graph = main.eventGraph(event);
        if (!graph)
            continue;
        const std::string eventName = main.eventName(event);
        ActionLabel name;
        for (int position = 1; position < graph->count(); ++position) {
            Action& action = *graph->at(position);
            describe(eventName, position, action, name);
            announce(name);
            (this->*check)(action);
        }
    }
}

bool ProjectCheck::runExpressions()
{
    const int shownBefore = m_messages.shownCount();
    forEachAction(&ProjectCheck::checkExpressions);
    m_messages.setContext({});
    flushListing();
    return m_messages.shownCount() == shownBefore;
}

bool ProjectCheck::run()
{
    const int shownBefore = m_messages.shownCount();
    forEachAction(&ProjectCheck::checkAction);
    // Unreachable actions and unhandled user events do not break the page: they
    // are reported without failing the check.
    int advisories = 0;
    for (const ProjectProblem& problem : findStructuralProblems(m_document)) {
        m_messages.setContext(problem.place.empty() ? std::string() : problem.place + ": ");
        m_messages.showWarning(problem.text);
        if (!problem.breaksPage())
            ++advisories;
    }
    m_messages.setContext({});
    flushListing();
    return m_messages.shownCount() - advisories == shownBefore;
}

// The files of one action are those its owner's lists hold after the action alone
// has prepared its resources, so a file that several actions use is reported
// with each of them.
void ProjectCheck::checkAction(Action& action)
{
    ObjectRecord* owner = m_records.of(action.owner());
    if (!owner)
        return;
    const ObjectRecord::ActionFiles files = owner->filesOf(action);
    for (const std::string& path : files.audio)
        checkAudioFile(path);
    for (const std::string& path : files.plugin)
        reportMissing(path);
    checkExpressions(action);
}

void ProjectCheck::checkExpressions(Action& action)
{
    if (auto* condition = action.isCondition() ? dynamic_cast<ConditionAction*>(&action) : nullptr) {
        std::string coded;
        action.owner()->engine().Convert(condition->expression(), coded);
        return;
    }
    m_generated.clear();
    action.AppendText(m_generated);
}

void ProjectCheck::checkAudioFile(const std::string& path)
{
    if (reportMissing(path))
        return;
    if (!AudioPlayer::check(path))
        m_messages.showWarning(kAudioRefused);
}

bool ProjectCheck::reportMissing(const std::string& path)
{
    if (LocalFileSystem().fileExists(path))
        return false;
    m_messages.showWarning(publish::formatText(publish::kFileMissing, {path}));
    return true;
}

void ProjectCheck::describe(const std::string& eventName, int position, Action& action, ActionLabel& label)
{
    label.place.assign(eventName).append(", action ").append(std::to_string(position));
    label.description.clear();
    ActionOwner* owner = action.owner();
    if (!owner) {
        label.type = "Ovix not loaded";
        return;
    }
    const std::string name = owner->actionName(action.typeCode());
    label.type = name;
    if (!owner->isMain())
        label.type.append(" of ").append(owner->name());
    // A Condition describes itself as its name, a line break and its expression.
    std::string& description = m_description;
    description.clear();
    action.AppendDescription(description);
    const bool headed = description.compare(0, name.size(), name) == 0 &&
                        description.compare(name.size(), 2, "\r\n") == 0;
    appendOneLine(label.description, description, headed ? name.size() + 2 : 0);
}

void ProjectCheck::announce(const ActionLabel& label)
{
    m_line.assign(label.place).append(" (").append(label.type);
    if (m_listing) {
        m_listingLines.append(m_line).append("): ").append(label.description).push_back('\n');
        if (m_listingLines.size() >= kListingPiece)
            flushListing();
    }
    if (!label.description.empty())
        m_line.append(": ").append(label.description);
    m_line.append("): ");
    m_messages.setContext(m_line);
}

}  // namespace tesk
