#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Starts playing a Sun audio file, once or repeatedly, or stops playing it.
class AudioAction : public Action {
public:
    enum Mode { Start = 0, Stop = 1 };

    AudioAction(ActionOwner* owner, Point position, const void* init = nullptr);

    int repeat() const { return m_repeat; }
    void setRepeat(int repeat) { m_repeat = repeat; }
    int stop() const { return m_stop; }
    void setStop(int stop) { m_stop = stop; }
    const std::string& file() const { return m_file; }
    void setFile(const std::string& file) { m_file = file; }
    // The file's index in the owner's audio list after a resource pass; -1 for none.
    int audioIndex() const { return m_audioIndex; }
    // The file as the page and publishing need it: relative names are taken
    // relative to the studio folder.
    std::string resolvedFile() const;

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    // No record at all without an audio index (no file, or no resource pass).
    std::string GenerateText() override;
    std::string Describe() override;
    void PrepareResources() override;

private:
    int m_repeat = 0;
    int m_stop = Start;
    std::string m_file;
    int m_audioIndex = -1;
};

}  // namespace tesk
