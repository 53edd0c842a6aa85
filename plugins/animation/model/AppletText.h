#pragma once

#include "plugin_sdk/PluginObjectBase.h"

#include <cstdint>
#include <string>

namespace tesk::animation {

// Builds the applet text of one action through the studio: its header, then each
// parameter encoded and terminated by the studio ("~", or "|" for the last). The
// record is written into the owner's scratch text, which generate() answers with,
// so that a record is neither allocated nor copied; numbers gather in a buffer of
// its own first, so that a record of numbers reaches the text in one copy.
class AppletText {
public:
    AppletText(sdk::PluginObjectBase& owner, std::int32_t actionType) : m_owner(owner), m_text(owner.scratchText())
    {
        m_text.clear();
        owner.appendActionHeader(m_text, actionType);
    }
    AppletText(const AppletText&) = delete;
    AppletText& operator=(const AppletText&) = delete;

    // A number goes as its "%i" text.
    void add(std::int32_t number, bool last = false)
    {
        if (sizeof m_numbers - m_used < sdk::PluginObjectBase::kNumberParameterRoom)
            flush();
        m_used = static_cast<std::size_t>(m_owner.writeParameter(m_numbers + m_used, number, last) - m_numbers);
    }
    // A text goes unchanged, so that the studio resolves its {variable} references.
    void add(const std::string& text, bool last = false)
    {
        flush();
        m_owner.appendParameter(m_text, text, last);
    }

    // The record, valid as a returnText() answer is.
    const char* finish()
    {
        flush();
        return m_text.c_str();
    }

private:
    void flush()
    {
        m_text.append(m_numbers, m_used);
        m_used = 0;
    }

    sdk::PluginObjectBase& m_owner;
    std::string& m_text;
    char m_numbers[256];
    std::size_t m_used = 0;
};

}  // namespace tesk::animation
