#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Shows or hides its owner on the page.
class VisibleAction : public Action {
public:
    VisibleAction(ActionOwner* owner, Point position, const void* init = nullptr);

    // 1 show, 0 hide.
    int visible() const { return m_visible; }
    void setVisible(int visible) { m_visible = visible; }

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    std::string GenerateText() override;
    std::string Describe() override;

private:
    int m_visible = 1;
};

}  // namespace tesk
