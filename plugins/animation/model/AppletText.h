#pragma once

#include "plugin_sdk/PluginObjectBase.h"

#include <cstdint>
#include <string>

namespace tesk::animation {

// Builds the applet text of one action through the studio: its header, then each
// parameter encoded and terminated by the studio ("~", or "|" for the last).
class AppletText {
public:
    AppletText(const sdk::PluginObjectBase& owner, std::int32_t actionType)
        : m_owner(owner), m_text(owner.actionHeader(actionType))
    {
        m_text.reserve(kTypicalLength);
    }

    // A number goes as its "%i" text.
    void add(std::int32_t number, bool last = false) { m_owner.appendParameter(m_text, number, last); }
    // A text goes unchanged, so that the studio resolves its {variable} references.
    void add(const std::string& text, bool last = false) { m_owner.appendParameter(m_text, text, last); }

    std::string take() { return std::move(m_text); }

private:
    // Most records fit, so that a record grows without moving.
    static constexpr std::size_t kTypicalLength = 64;

    const sdk::PluginObjectBase& m_owner;
    std::string m_text;
};

}  // namespace tesk::animation
