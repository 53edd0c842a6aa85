#pragma once

#include "studio/core/page/StudioOptions.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/ports/SettingsPort.h"

#include <array>
#include <string>
#include <vector>

namespace tesk {

// States of a first-use hint word.
enum HintState { HintNotDue = 0, HintDue = 1, HintShown = 2 };

// First-use hints 500 to 509, each with its word in section "Hints".
struct HintWord {
    int hint;
    const char* name;
    int initial;
};
inline constexpr int kFirstHint = 500;
inline constexpr int kHintCount = 10;
const std::array<HintWord, kHintCount>& hintWords();
// The word of a hint number, or null for a number outside 500 to 509.
const HintWord* findHintWord(int hint);

// One entry of the Tools menu: a separator has the name and command "_".
struct ToolEntry {
    std::string name;
    std::string command;

    bool isSeparator() const { return name == "_"; }
};
inline constexpr int kFirstToolId = 100;
inline constexpr int kLastToolId = 120;

// The studio's own settings over the settings port, each with its default. The
// values live in the port, so the core (page writer, preview, wizard) and the
// views always see the same values as the shell; writeBack() stores every value
// of the Options and Hints sections at the end of a run, defaults included.
class StudioSettings : public HintWordsPort {
public:
    explicit StudioSettings(SettingsPort& port) : m_port(port) {}

    StudioOptions options() const;
    void setOptions(const StudioOptions& options);

    bool hintsShown() const;
    int hintState(int hint) const;
    void setHintState(int hint, int state);
    // Marks a hint due when its word is still 0 (running the wizard, previewing).
    void makeHintDue(int hint);
    // "Wizard" due, every other word 0; the master switch is left alone.
    void resetHints();

    // The hint words by name, for the core.
    int hintWord(const std::string& name) const override;
    void setHintWord(const std::string& name, int value) override;

    std::string windowPos() const;
    void setWindowPos(const std::string& text);

    // "Item1", "Item2", ... of section "Tools" up to the first missing or empty
    // value, at most as many as there are tool command ids.
    std::vector<ToolEntry> tools() const;
    // Writes the entries as "Item1", "Item2", ... ("name|command", "_" for a
    // separator) and empties the value after the last one, which ends the list.
    void setTools(const std::vector<ToolEntry>& entries);

    void writeBack();

    SettingsPort& port() { return m_port; }

private:
    SettingsPort& m_port;
};

}  // namespace tesk
