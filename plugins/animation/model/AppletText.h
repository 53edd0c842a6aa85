#pragma once

#include "plugin_sdk/PluginObjectBase.h"

#include <cstdint>
#include <string>

namespace tesk::animation {

// Builds the applet text of one action through the studio: its header, then each
// parameter encoded and terminated by the studio ("~", or "|" for the last). The
// record is written straight into the owner's scratch text, which generate()
// answers with, so that a record is neither allocated nor copied.
class AppletText {
public:
    AppletText(sdk::PluginObjectBase& owner, std::int32_t actionType) : m_owner(owner), m_text(owner.scratchText())
    {
        m_text.clear();
        owner.appendActionHeader(m_text, actionType);
    }

    // A number goes as its "%i" text.
    void add(std::int32_t number, bool last = false) { m_owner.appendParameter(m_text, number, last); }
    // A text goes unchanged, so that the studio resolves its {variable} references.
    void add(const std::string& text, bool last = false) { m_owner.appendParameter(m_text, text, last); }

    // The record, valid as a returnText() answer is.
    const char* finish() const { return m_text.c_str(); }

private:
    sdk::PluginObjectBase& m_owner;
    std::string& m_text;
};

}  // namespace tesk::animation
