#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Opens a URL in a frame of the browser window.
class InternetAction : public Action {
public:
    InternetAction(ActionOwner* owner, Point position, const void* init = nullptr);

    const std::string& url() const { return m_url; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& targetFrame() const { return m_targetFrame; }
    void setTargetFrame(const std::string& frame) { m_targetFrame = frame; }

    // Records written before schemas stored the target frame as a number.
    static std::string targetFrameOfNumber(int number);

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    std::string GenerateText() override;
    std::string Describe() override;

private:
    std::string m_url;
    std::string m_targetFrame = "_self";
};

}  // namespace tesk
