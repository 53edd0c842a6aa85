#pragma once

#include <string>

namespace tesk {

// The studio's per-user settings, by section ("Options", "Hints", "Settings",
// "Tools", "Grid", "Frame", "Tip") and value name. The studio keeps them in
// QSettings; tests keep them in a map.
class SettingsPort {
public:
    virtual ~SettingsPort() = default;

    virtual std::string readString(const std::string& section, const std::string& name,
                                   const std::string& fallback) const = 0;
    virtual int readInt(const std::string& section, const std::string& name, int fallback) const = 0;
    virtual void writeString(const std::string& section, const std::string& name, const std::string& value) = 0;
    virtual void writeInt(const std::string& section, const std::string& name, int value) = 0;
};

}  // namespace tesk
