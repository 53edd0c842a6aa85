/*
 * Keeps the studio's options, first-use hint words, window position and Tools menu entries in the
 * settings port. Every read goes to the port with a default, and every write goes straight back,
 * so nothing is cached here. The hint table maps the numbers 500 to 509 onto word names, which
 * lets callers use either a number or a name. A single shared instance sits over the application's
 * settings.
 */
#include "studio/ui/shell/StudioSettings.h"

#include "studio/ui/shell/QtSettings.h"

#include <algorithm>

namespace tesk {

namespace {

const char* const kHints = "Hints";

}  // namespace

const std::array<HintWord, kHintCount>& hintWords()
{
    // The order must follow the numbers, because findHintWord() indexes this array by hint minus
    // 500; only "Wizard" starts due.
    static const std::array<HintWord, kHintCount> words{{
        {500, "Wizard", HintDue},
        {501, "Playing", HintNotDue},
        {502, "Editing", HintNotDue},
        {503, "Event", HintNotDue},
        {504, "Action", HintNotDue},
        {505, "Design", HintNotDue},
        {506, "Connect", HintNotDue},
        {507, "Condition", HintNotDue},
        {508, "Break", HintNotDue},
        {509, "ActionEdit", HintNotDue},
    }};
    return words;
}

const HintWord* findHintWord(int hint)
{
    // For example, hint 503 gives index 3, "Event"; 499 and 510 give null.
    if (hint < kFirstHint || hint >= kFirstHint + kHintCount)
        return nullptr;
    return &hintWords()[static_cast<size_t>(hint - kFirstHint)];
}

StudioOptions StudioSettings::options() const
{
    return StudioOptions::read(m_port);
}

void StudioSettings::setOptions(const StudioOptions& options)
{
    options.write(m_port);
}

bool StudioSettings::hintsShown() const
{
    return options().hintsShown != 0;
}

int StudioSettings::hintState(int hint) const
{
    const HintWord* word = findHintWord(hint);
    // An unknown number reads as not due without touching the port; a known one falls back to its
    // table default when the word is missing.
    return word ? m_port.readInt(kHints, word->name, word->initial) : HintNotDue;
}

void StudioSettings::setHintState(int hint, int state)
{
    if (const HintWord* word = findHintWord(hint))
        m_port.writeInt(kHints, word->name, state);
}

void StudioSettings::makeHintDue(int hint)
{
    // Only a word still at 0 moves to due, so a hint already shown never becomes due again.
    if (hintState(hint) == HintNotDue)
        setHintState(hint, HintDue);
}

void StudioSettings::resetHints()
{
    // Writes each table default rather than deleting the words, so the stored values match what a
    // fresh run would read.
    for (const HintWord& word : hintWords())
        m_port.writeInt(kHints, word.name, word.initial);
}

int StudioSettings::hintWord(const std::string& name) const
{
    // Names that are not in the table read as not due, as unknown numbers do.
    for (const HintWord& word : hintWords())
        if (name == word.name)
            return hintState(word.hint);
    return HintNotDue;
}

void StudioSettings::setHintWord(const std::string& name, int value)
{
    for (const HintWord& word : hintWords())
        if (name == word.name)
            setHintState(word.hint, value);
}

std::string StudioSettings::windowPos() const
{
    return m_port.readString("Settings", "WindowPos", "");
}

void StudioSettings::setWindowPos(const std::string& text)
{
    m_port.writeString("Settings", "WindowPos", text);
}

std::vector<ToolEntry> StudioSettings::tools() const
{
    std::vector<ToolEntry> entries;
    // At most 21 entries, one per tool id from 100 to 120; an empty or missing ItemN ends the list
    // early.
    for (int i = 1; i <= kLastToolId - kFirstToolId + 1; ++i) {
        const std::string value = m_port.readString("Tools", "Item" + std::to_string(i), "");
        if (value.empty())
            break;
        // A bare "_" is a separator, stored with "_" as both name and command, as isSeparator()
        // expects.
        if (value == "_") {
            entries.push_back({"_", "_"});
            continue;
        }
        const size_t bar = value.find('|');
        // A value without a bar is a name with an empty command.
        if (bar == std::string::npos) {
            entries.push_back({value, ""});
            continue;
        }
        // Text after a second bar is dropped: "Edit|run %f|x" gives name "Edit" and command "run
        // %f".
        const size_t end = value.find('|', bar + 1);
        entries.push_back({value.substr(0, bar), value.substr(bar + 1, end == std::string::npos ? end : end - bar - 1)});
    }
    return entries;
}

void StudioSettings::setTools(const std::vector<ToolEntry>& entries)
{
    // Entries beyond the 21 tool ids are not written.
    const int count = std::min(static_cast<int>(entries.size()), kLastToolId - kFirstToolId + 1);
    for (int i = 0; i < count; ++i) {
        const ToolEntry& entry = entries[static_cast<size_t>(i)];
        m_port.writeString("Tools", "Item" + std::to_string(i + 1),
                           entry.isSeparator() ? std::string("_") : entry.name + "|" + entry.command);
    }
    // The emptied next item stops tools() there, so the leftover items of an older, longer list
    // are never read back.
    if (count < kLastToolId - kFirstToolId + 1)
        m_port.writeString("Tools", "Item" + std::to_string(count + 1), "");
}

void StudioSettings::writeBack()
{
    // Reading and writing the options again stores the defaults of values that were never set.
    setOptions(options());
    for (const HintWord& word : hintWords())
        m_port.writeInt(kHints, word.name, hintState(word.hint));
}

StudioSettings& studioSettings()
{
    // Built on first use over appSettings() and shared for the rest of the process.
    static StudioSettings settings(appSettings());
    return settings;
}

}  // namespace tesk
