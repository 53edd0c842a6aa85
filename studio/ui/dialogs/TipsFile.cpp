/*
 * Reads tips one line at a time from a text file and keeps the place between sessions. The
 * constructor seeks to the offset stored in section "Tip", unless the file's time stamp differs
 * from the one stored with it. The destructor stores the offset after the tip shown. nextTip skips
 * blank and commented lines and wraps to the start at end of file.
 */
#include "studio/ui/dialogs/TipsFile.h"

#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/SettingsPort.h"

#include <sys/stat.h>

#include <ctime>

namespace tesk {

namespace {

const char* const kSection = "Tip";
// fgets reads at most 999 characters per call, so longer lines are cut there.
constexpr int kLineBuffer = 1000;

bool isSkipped(const std::string& line)
{
    return line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '\n' || line[0] == ';';
}

}  // namespace

std::string fileTimeStamp(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "";
    const std::time_t modified = info.st_mtime;
    char buffer[64];
    // ctime's own text, "Www Mmm dd hh:mm:ss yyyy", from the reentrant form.
    if (!::ctime_r(&modified, buffer))
        return "";
    std::string text = buffer;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r' || text.back() == '\t'))
        text.pop_back();
    return text;
}

TipsFile::TipsFile(SettingsPort& settings, MessagePort& messages, const std::string& path)
    : m_settings(settings), m_messages(messages)
{
    m_showAtStartUp = settings.readInt(kSection, "StartUp", 0) == 0;
    long position = settings.readInt(kSection, "FilePos", 0);

    m_file = std::fopen(path.c_str(), "r");
    if (!m_file) {
        m_tip = kMissingText;
        return;
    }
    const std::string stamp = fileTimeStamp(path);
    // A stamp that differs from the stored one restarts at the first tip and records the new
    // stamp, so an edited file is not entered at a stale offset.
    if (stamp != settings.readString(kSection, "TimeStamp", "")) {
        position = 0;
        settings.writeString(kSection, "TimeStamp", stamp);
    }
    // A failed seek reports trouble and leaves the tip empty, with the file still open.
    if (position < 0 || std::fseek(m_file, position, SEEK_SET) != 0) {
        m_messages.showMessage(kTroubleText, MessagePort::Icon::None, MessagePort::Buttons::Ok);
        return;
    }
    nextTip();
}

TipsFile::~TipsFile()
{
    if (!m_file)
        return;
    const long position = std::ftell(m_file);
    // After the last read, ftell is the start of the next line; an offset beyond int range is not
    // stored, so the previous value stays.
    if (position >= 0 && position <= 0x7FFFFFFF)
        m_settings.writeInt(kSection, "FilePos", static_cast<int>(position));
    std::fclose(m_file);
}

bool TipsFile::readLine(std::string& line)
{
    char buffer[kLineBuffer];
    if (!std::fgets(buffer, sizeof buffer, m_file))
        return false;
    line = buffer;
    // The rest of an over-long line is part of this tip's line, not a tip of its own.
    if (!line.empty() && line.back() != '\n') {
        int c;
        // Consumes the rest of the line up to and including its line feed, so the next read starts
        // on a new line.
        while ((c = std::fgetc(m_file)) != EOF && c != '\n') {
        }
    }
    return true;
}

void TipsFile::nextTip()
{
    if (!m_file)
        return;
    // A file without an acceptable line ends after one pass from the start.
    bool wrapped = false;
    std::string line;
    while (true) {
        if (!readLine(line)) {
            // This is the second end of file in one call: a full pass found only skipped lines, so
            // the tip becomes empty instead of looping forever.
            if (wrapped) {
                m_tip.clear();
                return;
            }
            wrapped = true;
            if (std::fseek(m_file, 0, SEEK_SET) != 0) {
                m_messages.showMessage(kTroubleText, MessagePort::Icon::None, MessagePort::Buttons::Ok);
                return;
            }
            continue;
        }
        if (!isSkipped(line)) {
            m_tip = line;
            return;
        }
    }
}

void TipsFile::storeStartUp(bool show)
{
    m_showAtStartUp = show;
    m_settings.writeInt(kSection, "StartUp", show ? 0 : 1);
}

}  // namespace tesk
