#pragma once

#include "plugin_sdk/PluginObjectBase.h"
#include "plugins/animation/model/Colour.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace tesk::animation {

class AnimationEditor;

// The wizard's path types; 1 to 3 are also PathAction's types of the same kind.
enum WizardPathType : std::int32_t { kNoPath = 0, kRandomPath = 1, kPredefinedPath = 2, kUserPath = 3 };

// The wizard's settings, stored with the object. Only the wizard changes them.
struct WizardSettings {
    std::int32_t backgroundFit = 0;
    Colour backgroundColour = kButtonFaceColour;
    std::string backgroundImage;
    std::int32_t framesPartial = 1;
    std::int32_t frameDuration = 100;
    // One entry per frame in each of the three lists.
    std::vector<std::string> frameImages;
    std::vector<std::string> frameAudio;  // "" = no audio
    std::vector<std::string> frameUrls;   // "" = no URL
    std::int32_t pathType = kNoPath;  // WizardPathType
    std::int32_t stepDuration = 500;
    std::int32_t randomSteps = 5;
    std::int32_t vertical = 3;
    std::int32_t horizontal = 0;
    std::int32_t reverse = 1;
    // One entry per user-defined point in each of the two lists.
    std::vector<std::int32_t> pathX;
    std::vector<std::int32_t> pathY;
    std::int32_t borderStyle = 2;  // 0 Up, 1 Down, 2 Bump, 3 Dip
    std::int32_t borderWidth = 0;
    Colour borderColour = kBorderGrey;
};

// The animation plug-in's object: a picture on the page with a background, a
// border, frames and a path. In the studio it keeps the wizard's settings,
// collects the image files its actions use during a resource pass, and answers
// the object exports.
class AnimationObject : public sdk::PluginObjectBase {
public:
    AnimationObject(void* host, const OvixHostServices* services, AnimationEditor* editor = nullptr);

    OvixBitmap* image() override;
    const char* className() override;
    const char* description() override;
    std::int32_t wizard() override;
    void serialize(OvixArchive* archive) override;
    sdk::PluginActionBase* actionCreate(std::int32_t type, const void* initRecord) override;
    std::int32_t actionTotal() override;
    OvixBitmap* actionImage(std::int32_t type) override;
    const char* actionName(std::int32_t type) override;
    const char* actionDescription(std::int32_t type) override;
    std::int32_t actionExport(std::int32_t type) override;
    std::int32_t eventTotal() override;
    OvixBitmap* eventImage(std::int32_t type) override;
    const char* eventName(std::int32_t type) override;
    const char* eventDescription(std::int32_t type) override;
    void resourcePrepare() override;
    const char* resourceGenerate(std::int32_t flag) override;
    std::int32_t resourceTotal() override;
    const char* resourceGet(std::int32_t index) override;
    std::int32_t studioVersion() override;

    // The index of path in this pass's resource list, appended when no entry
    // equals it byte for byte.
    std::int32_t addResource(const std::string& path);
    const std::deque<std::string>& resources() const { return m_resources; }

    // A file name of the project made full: relative names refer to the folder of
    // the running studio program.
    std::string resolvePath(const std::string& name) const;
    const std::string& studioFolder() const { return m_studioFolder; }
    void setStudioFolder(std::string folder) { m_studioFolder = std::move(folder); }

    WizardSettings& settings() { return m_settings; }
    const WizardSettings& settings() const { return m_settings; }

    AnimationEditor* editor() const { return m_editor; }

private:
    void load(OvixArchive* archive);
    void store(OvixArchive* archive) const;

    // A deque keeps the entries in place while a pass appends, so the texts that
    // ResourceGet hands out stay valid until the next ResourcePrepare.
    std::deque<std::string> m_resources;
    // Where each resource is in m_resources: a pass over many frames stays linear.
    std::unordered_map<std::string, std::int32_t> m_resourceIndex;
    WizardSettings m_settings;
    AnimationEditor* m_editor;
    std::string m_studioFolder;
};

}  // namespace tesk::animation
