/*
 * Keeps settings in memory in a map keyed by a (section, name) pair and stores every value as
 * text. writeInt stores the decimal form, and readInt parses it back with atoi, so a value written
 * as a non-numeric string reads back as 0 through readInt.
 */
#pragma once

#include "studio/core/ports/SettingsPort.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace tesk::test {

// Settings held in memory; a value never written reads as the fallback.
class MapSettings : public SettingsPort {
public:
    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override
    {
        auto found = values.find({section, name});
        return found == values.end() ? fallback : found->second;
    }
    int readInt(const std::string& section, const std::string& name, int fallback) const override
    {
        auto found = values.find({section, name});
        return found == values.end() ? fallback : std::atoi(found->second.c_str());
    }
    void writeString(const std::string& section, const std::string& name, const std::string& value) override
    {
        values[{section, name}] = value;
    }
    void writeInt(const std::string& section, const std::string& name, int value) override
    {
        values[{section, name}] = std::to_string(value);
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
};

}  // namespace tesk::test
