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

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tesk {

namespace {

constexpr std::size_t kListingPiece = 64 * 1024;

// Appends text from start with its line breaks turned into spaces: CR LF and LF
// become one space, a lone CR none.
void appendOneLine(std::string& out, const std::string& text, std::size_t start)
{
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        out.append(text, start, end - start);
        if (end == text.size())
            return;
        if (text[end] == '\n')
            out.push_back(' ');
        start = end + 1;
    }
}

// Appends the pieces with one growth of out: a listing line is a dozen short
// pieces, and each append on its own costs more than its bytes.
void appendPieces(std::string& out, std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (const std::string_view piece : pieces)
        length += piece.size();
    const std::size_t start = out.size();
    out.resize(start + length);
    char* at = out.data() + start;
    for (const std::string_view piece : pieces) {
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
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
    m_messages.setContextSource([this] { return messageContext(); });
    // The source reads this check's label: it goes with the walk, however the walk ends.
    struct SourceScope {
        CommandLineMessagePort& port;
        ~SourceScope() { port.setContext({}); }
    } scope{m_messages};
    for (int event = 0; event < main.graphCount(); ++event) {
        ActionGraph* graph = main.eventGraph(event);
        if (!graph)
            continue;
        const std::string eventName = main.eventName(event);
        for (int position = 1; position < graph->count(); ++position) {
            Action& action = *graph->at(position);
            describe(eventName, position, action);
            announce();
            (this->*check)(action);
        }
    }
}

bool ProjectCheck::runExpressions()
{
    const int shownBefore = m_messages.shownCount();
    forEachAction(&ProjectCheck::checkExpressions);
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
    // An action whose object is missing has no engine to convert with; it is
    // listed as such and left out of the page.
    if (!action.owner())
        return;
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

void ProjectCheck::describe(const std::string& eventName, int position, Action& action)
{
    ActionLabel& label = m_label;
    label.event = &eventName;
    label.position = position;
    label.description.clear();
    ActionOwner* owner = action.owner();
    if (!owner) {
        label.type = Action::kOwnerMissing;
        return;
    }
    label.type = owner->actionName(action.typeCode());
    const std::size_t nameLength = label.type.size();
    if (!owner->isMain())
        label.type.append(" of ").append(owner->name());
    // A Condition describes itself as its name, a line break and its expression.
    std::string& description = m_description;
    description.clear();
    action.AppendDescription(description);
    const bool headed = description.compare(0, nameLength, label.type, 0, nameLength) == 0 &&
                        description.compare(nameLength, 2, "\r\n") == 0;
    appendOneLine(label.description, description, headed ? nameLength + 2 : 0);
}

void ProjectCheck::announce()
{
    if (!m_listing)
        return;
    char digits[16];
    const std::string_view position(digits, static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, m_label.position).ptr - digits));
    appendPieces(m_listingLines, {*m_label.event, ", action ", position, " (", m_label.type, "): ",
                                  m_label.description, "\n"});
    if (m_listingLines.size() >= kListingPiece)
        flushListing();
}

std::string ProjectCheck::messageContext() const
{
    if (!m_label.event)
        return {};
    std::string context = *m_label.event + ", action " + std::to_string(m_label.position) + " (" + m_label.type;
    if (!m_label.description.empty())
        context.append(": ").append(m_label.description);
    return context.append("): ");
}

}  // namespace tesk
