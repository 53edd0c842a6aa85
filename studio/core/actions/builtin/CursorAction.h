#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Sets the mouse cursor shown over its owner.
class CursorAction : public Action {
public:
    static constexpr int kCursorCount = 14;

    CursorAction(ActionOwner* owner, Point position, const void* init = nullptr);

    int cursor() const { return m_cursor; }
    void setCursor(int cursor) { m_cursor = cursor; }

    // "Default", "Cross Hair", ... "Move" for 0 ... 13; "Not Set" for any other number.
    static std::string cursorName(int cursor);

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    std::string GenerateText() override;
    std::string Describe() override;

private:
    int m_cursor = 0;
};

}  // namespace tesk
