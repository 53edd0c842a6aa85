#pragma once

#include "studio/core/ports/SettingsPort.h"

#include <QSettings>

namespace tesk {

// The per-user settings of the studio in QSettings (organisation "Varek",
// application "VarekTesk"); a section is a QSettings group.
class QtSettings : public SettingsPort {
public:
    QtSettings();

    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override;
    int readInt(const std::string& section, const std::string& name, int fallback) const override;
    void writeString(const std::string& section, const std::string& name, const std::string& value) override;
    void writeInt(const std::string& section, const std::string& name, int value) override;

    bool contains(const std::string& section, const std::string& name) const;
    void remove(const std::string& section, const std::string& name);
    // Writes pending changes to disk.
    void sync();

    QSettings& store() { return m_settings; }

private:
    mutable QSettings m_settings;
};

// The one settings object of the process: the studio, its dialogs and the core
// code behind the ports all read and write the same values through it.
QtSettings& appSettings();

class StudioSettings;
// The studio's own values (Options, Hints, window placement, Tools) over appSettings().
StudioSettings& studioSettings();

}  // namespace tesk
