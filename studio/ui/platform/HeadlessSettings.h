#pragma once

#include "studio/core/ports/SettingsPort.h"
#include "studio/ui/platform/PlainSettingsFile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tesk {

// The per-user settings of the headless commands, kept in QSettings as the
// studio keeps them, but read without loading Qt where that gives the same
// values: when QSettings would consult the user's settings file alone and the
// value asked for is plain there. Anything else, and every write, goes to the
// QSettings made by the factory (loaded from a module beside the executable on
// first need).
class HeadlessSettings : public SettingsPort {
public:
    using QtSettingsFactory = std::function<std::unique_ptr<SettingsPort>()>;

    explicit HeadlessSettings(QtSettingsFactory makeQtSettings);
    ~HeadlessSettings() override;

    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override;
    int readInt(const std::string& section, const std::string& name, int fallback) const override;
    void writeString(const std::string& section, const std::string& name, const std::string& value) override;
    void writeInt(const std::string& section, const std::string& name, int value) override;

    // Whether QSettings has been made (for the tests).
    bool usesQt() const { return m_qtMade; }

    // The file QSettings would read for organisation company and application
    // product when it is the only one it consults (no organisation-wide or system
    // file exists, and the environment names the usual folders); nullopt otherwise.
    static std::optional<std::string> soleSettingsFile(const std::string& company, const std::string& product);

private:
    SettingsPort* qtSettings() const;

    std::optional<PlainSettingsFile> m_plain;
    QtSettingsFactory m_makeQtSettings;
    mutable std::unique_ptr<SettingsPort> m_qt;
    mutable bool m_qtMade = false;
};

}  // namespace tesk
