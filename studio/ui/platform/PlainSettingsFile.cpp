/*
 * Reads a small regular settings file in one go and parses it line by line into a map keyed by
 * section and name. Any line that QSettings might read differently makes the whole file unreadable
 * here. A missing file gives an empty set of values, while any other failure gives nullopt. find
 * reports each key as absent, as plain with its text, or as present but left to QSettings.
 */
#include "studio/ui/platform/PlainSettingsFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace tesk {

namespace {

// Bigger settings files are left to QSettings rather than read into memory here.
constexpr off_t kLargestFile = 1 << 20;

// Names of sections and values that QSettings reads as themselves.
bool isPlainName(const std::string& name)
{
    // An empty name is refused, so lines such as "[]" or "=x" end the parse.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
}

// Printable ASCII that QSettings returns unchanged: no quotes, escapes, list
// separators, comment marks, variants or surrounding blanks.
bool isPlainValue(const std::string& value)
{
    // An empty value is plain: "key=" reads as the empty string.
    if (!value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '@'))
        return false;
    return std::all_of(value.begin(), value.end(), [](unsigned char c) {
        return c >= 0x20 && c < 0x7f && !std::strchr("\"\\,;=#%", c);
    });
}

// Text QSettings could read differently from line to line: continued lines and
// quoted text left open (which may go on in the next line).
bool mayContinue(const std::string& line)
{
    // For example a="x has one quote and ends the parse, while a="x" passes here but its value is
    // then left to QSettings.
    return (!line.empty() && line.back() == '\\') || std::count(line.begin(), line.end(), '"') % 2 != 0;
}

std::optional<std::string> readText(const std::string& path, bool* missing)
{
    // O_NONBLOCK keeps open from waiting on a FIFO at the path; such a file then fails the
    // regular-file check below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return std::nullopt;
    }
    struct stat status {};
    std::string text;
    // A file that is not regular, or is larger than the limit, is not read, and read returns
    // nullopt.
    bool whole = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestFile;
    if (whole) {
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t got = 0;
        while (whole && got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            // A zero-byte read before the expected size means the file shrank, so the text is not
            // whole.
            whole = n > 0;
            got += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
    }
    ::close(fd);
    if (!whole)
        return std::nullopt;
    return text;
}

}  // namespace

std::optional<PlainSettingsFile> PlainSettingsFile::read(const std::string& path)
{
    bool missing = false;
    const std::optional<std::string> text = readText(path, &missing);
    if (!text)
        return missing ? std::optional<PlainSettingsFile>(PlainSettingsFile()) : std::nullopt;
    return parse(*text);
}

std::optional<PlainSettingsFile> PlainSettingsFile::parse(const std::string& text)
{
    PlainSettingsFile file;
    // Values before any section, and those of [General], have no section.
    std::string section;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // A final newline leaves start equal to the size, so the loop ends without an empty last
        // line.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (mayContinue(line))
            return std::nullopt;
        if (line.front() == '[') {
            if (line.back() != ']' || !isPlainName(line.substr(1, line.size() - 2)))
                return std::nullopt;
            section = line.substr(1, line.size() - 2);
            // [General] and keys before any section share the empty section, so the same name
            // under both counts as a duplicate.
            if (section == "General")
                section.clear();
            continue;
        }
        const std::size_t equals = line.find('=');
        // The value is everything after the first equals sign; "a = b" fails because "a " is not a
        // plain name.
        if (equals == std::string::npos || !isPlainName(line.substr(0, equals)))
            return std::nullopt;
        std::string value = line.substr(equals + 1);
        const auto inserted = file.m_values.emplace(
            std::make_pair(section, line.substr(0, equals)),
            isPlainValue(value) ? std::optional<std::string>(std::move(value)) : std::nullopt);
        // A name repeated in one section makes the whole file unreadable, even when both values
        // agree.
        if (!inserted.second)
            return std::nullopt;
    }
    return file;
}

PlainSettingsFile::Found PlainSettingsFile::find(const std::string& section, const std::string& name,
                                                 std::string* value) const
{
    const auto found = m_values.find(std::make_pair(section, name));
    if (found == m_values.end())
        return Found::Absent;
    if (!found->second)
        return Found::NeedsQt;
    if (value)
        *value = *found->second;
    return Found::Plain;
}

}  // namespace tesk
