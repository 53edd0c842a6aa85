/*
 * Reads the headless commands' settings from the user's INI file, parsed without Qt, when that
 * file is the only one QSettings would consult. Values the plain reader cannot vouch for, and
 * every write, go to QSettings, which the factory makes lazily. The first write drops the plain
 * file, so every later read also goes through QSettings.
 */
#include "studio/ui/platform/HeadlessSettings.h"

#include "tesk/Version.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <unistd.h>

#include <utility>

namespace tesk {

namespace {

// Only an ENOENT answer counts as missing, so a permission error or any other failure is treated
// as a file that may exist, and the shortcut is not taken.
bool mayExist(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0 || errno != ENOENT;
}

// An absolute folder named by an environment variable; empty when unset, set
// empty or relative (which QSettings may read in ways of its own).
std::string absoluteFolderIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// The plain text of a number as QString::toInt reads it: an optional minus and
// decimal digits, else 0.
int numberIn(const std::string& text)
{
    // from_chars must consume the whole text: "12" gives 12 and "-5" gives -5, while "12x", "" or
    // a number beyond int give 0.
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? number : 0;
}

}  // namespace

HeadlessSettings::HeadlessSettings(QtSettingsFactory makeQtSettings) : m_makeQtSettings(std::move(makeQtSettings))
{
    // When the file cannot be parsed, m_plain stays empty and every read goes to QSettings.
    if (const std::optional<std::string> file = soleSettingsFile(version::kCompanyName, version::kProductName))
        m_plain = PlainSettingsFile::read(*file);
}

HeadlessSettings::~HeadlessSettings() = default;

std::optional<std::string> HeadlessSettings::soleSettingsFile(const std::string& company, const std::string& product)
{
    std::string configHome;
    // If XDG_CONFIG_HOME is set but relative, configHome stays empty instead of falling back to
    // HOME, so the shortcut is abandoned.
    if (const char* set = std::getenv("XDG_CONFIG_HOME"); set && *set) {
        configHome = absoluteFolderIn("XDG_CONFIG_HOME");
    } else if (const std::string home = absoluteFolderIn("HOME"); !home.empty()) {
        configHome = home + "/.config";
    }
    const char* systemFolders = std::getenv("XDG_CONFIG_DIRS");
    // Any XDG_CONFIG_DIRS value may add system folders to the search, so the plain reader gives
    // way.
    if (configHome.empty() || (systemFolders && *systemFolders))
        return std::nullopt;
    // An organisation-wide file in the user's folder, or either file under /etc/xdg, would also be
    // read by QSettings.
    for (const std::string& other : {configHome + "/" + company + ".conf", "/etc/xdg/" + company + "/" + product + ".conf",
                                     "/etc/xdg/" + company + ".conf"})
        if (mayExist(other))
            return std::nullopt;
    return configHome + "/" + company + "/" + product + ".conf";
}

std::string HeadlessSettings::readString(const std::string& section, const std::string& name,
                                         const std::string& fallback) const
{
    std::string value;
    const auto found = m_plain ? m_plain->find(section, name, &value) : PlainSettingsFile::Found::NeedsQt;
    if (found == PlainSettingsFile::Found::Plain)
        return value;
    if (found == PlainSettingsFile::Found::Absent)
        return fallback;
    SettingsPort* qt = qtSettings();
    return qt ? qt->readString(section, name, fallback) : fallback;
}

int HeadlessSettings::readInt(const std::string& section, const std::string& name, int fallback) const
{
    std::string value;
    const auto found = m_plain ? m_plain->find(section, name, &value) : PlainSettingsFile::Found::NeedsQt;
    if (found == PlainSettingsFile::Found::Absent)
        return fallback;
    // A plus sign is read by QString::toInt as by nothing here.
    if (found == PlainSettingsFile::Found::Plain && value.find('+') == std::string::npos)
        return numberIn(value);
    // Reached for NeedsQt and for plain text with a plus sign: "+3" goes to QSettings, while "-3"
    // returned -3 above.
    SettingsPort* qt = qtSettings();
    return qt ? qt->readInt(section, name, fallback) : fallback;
}

void HeadlessSettings::writeString(const std::string& section, const std::string& name, const std::string& value)
{
    m_plain.reset();  // what is read next comes from QSettings, which holds the new value
    if (SettingsPort* qt = qtSettings())
        qt->writeString(section, name, value);
}

void HeadlessSettings::writeInt(const std::string& section, const std::string& name, int value)
{
    m_plain.reset();
    if (SettingsPort* qt = qtSettings())
        qt->writeInt(section, name, value);
}

SettingsPort* HeadlessSettings::qtSettings() const
{
    // The attempt is recorded in m_qtMade rather than m_qt, so a factory that returns null is not
    // called again.
    if (!m_qtMade) {
        m_qtMade = true;
        if (m_makeQtSettings)
            m_qt = m_makeQtSettings();
    }
    return m_qt.get();
}

}  // namespace tesk
