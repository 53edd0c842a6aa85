/*
 * A SettingsPort that stores nothing: each read returns the fallback its caller passes and each
 * write is dropped, so a run never depends on saved settings or changes them.
 */
#pragma once

#include "studio/core/ports/SettingsPort.h"

namespace tesk::fuzz {

// Settings with nothing stored: every read gives its default.
class NullSettings : public SettingsPort {
public:
    std::string readString(const std::string&, const std::string&, const std::string& fallback) const override
    {
        return fallback;
    }
    int readInt(const std::string&, const std::string&, int fallback) const override { return fallback; }
    void writeString(const std::string&, const std::string&, const std::string&) override {}
    void writeInt(const std::string&, const std::string&, int) override {}
};

}  // namespace tesk::fuzz
