#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Shows a text, with embedded expressions in braces, on the browser's status
// line, on the Java console or in a popup box.
class OutputAction : public Action {
public:
    enum Destination { StatusLine = 0, Console = 1, PopupBox = 2 };

    OutputAction(ActionOwner* owner, Point position, const void* init = nullptr);

    int destination() const { return m_destination; }
    void setDestination(int destination) { m_destination = destination; }
    const std::string& text() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    std::string GenerateText() override;
    std::string Describe() override;

private:
    int m_reserved = 0;  // stored, never used
    int m_destination = StatusLine;
    std::string m_text;
};

}  // namespace tesk
