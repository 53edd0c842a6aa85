#pragma once

#include <string>

namespace tesk {

// The desktop clipboard as the core needs it: putting plain text on it.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;

    // Replaces the clipboard's contents with text; false when the clipboard could
    // not be opened.
    virtual bool setText(const std::string& text) = 0;
};

}  // namespace tesk
