#include "plugins/animation/EditorHook.h"

#ifdef TESK_OVIX_DIALOGS
#include "plugins/animation/model/AnimationEditor.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#endif

namespace tesk::animation {

#ifndef TESK_OVIX_DIALOGS
AnimationEditor* animationEditor()
{
    return nullptr;
}
#else
namespace {

constexpr const char* kDialogsModule = "TeskDialogs.so";
constexpr const char* kDialogsEntry = "tesk_animation_dialogs";

// True when the process that loaded the plug-in shows windows with Qt Widgets:
// the library is among those loaded (looked up in memory, without touching a file).
bool hostHasWidgets()
{
    const auto isWidgets = [](dl_phdr_info* info, std::size_t, void*) -> int {
        return info->dlpi_name && std::strstr(info->dlpi_name, "libQt6Widgets.so") ? 1 : 0;
    };
    return ::dl_iterate_phdr(isWidgets, nullptr) != 0;
}

// The dialogs live in a module of their own beside this one (TeskDialogs.so), so
// that a host without windows, as the studio's headless commands are, does not
// load Qt Widgets and Qt Multimedia with everything below them. A host with Qt
// Widgets gets them with its first object, as the objects' histories need them
// from the start; the others only when they ask for a dialog.
class DialogsOnDemand : public AnimationEditor {
public:
    void objectCreated(AnimationObject& object) override
    {
        if (AnimationEditor* editor = hostHasWidgets() ? dialogs() : loadedDialogs())
            editor->objectCreated(object);
    }
    std::int32_t editBackground(BackgroundAction& action) override
    {
        return dialogs() ? dialogs()->editBackground(action) : 0;
    }
    std::int32_t editBorder(BorderAction& action) override { return dialogs() ? dialogs()->editBorder(action) : 0; }
    std::int32_t editFrames(FramesAction& action) override { return dialogs() ? dialogs()->editFrames(action) : 0; }
    std::int32_t editFrameControl(FrameControlAction& action) override
    {
        return dialogs() ? dialogs()->editFrameControl(action) : 0;
    }
    std::int32_t editPath(PathAction& action) override { return dialogs() ? dialogs()->editPath(action) : 0; }
    std::int32_t editPathControl(PathControlAction& action) override
    {
        return dialogs() ? dialogs()->editPathControl(action) : 0;
    }
    std::int32_t runWizard(AnimationObject& object) override
    {
        return dialogs() ? dialogs()->runWizard(object) : 0;
    }

private:
    AnimationEditor* loadedDialogs() const { return m_dialogs; }

    // Loads the module once; null when it cannot be loaded (the edits then change nothing).
    AnimationEditor* dialogs()
    {
        if (m_tried)
            return m_dialogs;
        m_tried = true;
        Dl_info self {};
        if (!::dladdr(reinterpret_cast<void*>(&animationEditor), &self) || !self.dli_fname)
            return nullptr;
        std::string path = self.dli_fname;
        path = path.substr(0, path.find_last_of('/') + 1) + kDialogsModule;
        // Built with this plug-in: its functions are bound on first call, not all at
        // once while the studio opens its first window.
        void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        void* entry = module ? ::dlsym(module, kDialogsEntry) : nullptr;
        if (entry)
            m_dialogs = reinterpret_cast<AnimationEditor* (*)()>(entry)();
        return m_dialogs;
    }

    bool m_tried = false;
    AnimationEditor* m_dialogs = nullptr;
};

}  // namespace

AnimationEditor* animationEditor()
{
    static DialogsOnDemand dialogs;
    return &dialogs;
}
#endif

}  // namespace tesk::animation
