#pragma once

#include <cstdio>
#include <string>

namespace tesk {

class MessagePort;
class SettingsPort;

// The tips file and the reading position kept in section "Tip": "FilePos" is the
// offset of the next tip, "TimeStamp" the file's modification time when that
// offset was stored (a changed file starts again at its first tip), "StartUp" 0
// when the tips are offered at start-up. One tip per line; lines that begin with
// a space, a tab, a line feed or ";" are skipped.
class TipsFile {
public:
    static constexpr const char* kMissingText = "Tips file does not exist in the prescribed directory";
    static constexpr const char* kTroubleText = "Trouble reading the tips file";

    TipsFile(SettingsPort& settings, MessagePort& messages, const std::string& path);
    // Stores the offset of the next tip.
    ~TipsFile();
    TipsFile(const TipsFile&) = delete;
    TipsFile& operator=(const TipsFile&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    const std::string& tip() const { return m_tip; }
    bool showAtStartUp() const { return m_showAtStartUp; }

    // The next tip, from the start again after the last one.
    void nextTip();
    // "&Close": remembers whether the tips are offered at start-up.
    void storeStartUp(bool show);

private:
    bool readLine(std::string& line);

    SettingsPort& m_settings;
    MessagePort& m_messages;
    std::FILE* m_file = nullptr;
    std::string m_tip;
    bool m_showAtStartUp = true;
};

// The modification time of a file as ctime writes it, trailing white space
// removed; empty when the file cannot be examined.
std::string fileTimeStamp(const std::string& path);

}  // namespace tesk
