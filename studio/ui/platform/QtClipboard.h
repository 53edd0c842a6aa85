#pragma once

#include "studio/core/ports/ClipboardPort.h"

namespace tesk {

// The application's clipboard; fails without a running GUI application.
class QtClipboard : public ClipboardPort {
public:
    bool setText(const std::string& text) override;
};

}  // namespace tesk
