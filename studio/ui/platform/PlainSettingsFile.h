#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tesk {

// The values of a per-user settings file in the INI form QSettings writes, read
// without Qt where the text leaves no doubt: a plain value (printable ASCII with
// none of the characters QSettings gives a meaning to) reads as itself. A value
// with quotes, escapes, lists or variants is known to be there but left to
// QSettings; a file with anything else in it (continued lines, comments, escaped
// names, a name given twice) is not read at all.
class PlainSettingsFile {
public:
    enum class Found { Absent, Plain, NeedsQt };

    // The file's values; nullopt when the file cannot be read this way. A file
    // that does not exist holds no values.
    static std::optional<PlainSettingsFile> read(const std::string& path);
    static std::optional<PlainSettingsFile> parse(const std::string& text);

    // Where a value stands; its text when it is plain.
    Found find(const std::string& section, const std::string& name, std::string* value = nullptr) const;

private:
    // The text of each value by section and name; nullopt for one left to QSettings.
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_values;
};

}  // namespace tesk
