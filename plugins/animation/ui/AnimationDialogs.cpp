/*
 * Connects the model's edit and wizard calls to Qt dialogs. Each call first checks for a widget
 * application, then builds its dialog from the action's current fields, runs it modally under
 * parentWindow() and copies the dialog's values back after OK. servicesFor() bundles the shared
 * histories with a resolver bound to the object and a factory for sound output from the module
 * beside this library. Both control actions share one dialog, which is told apart by its text set.
 */
#include "plugins/animation/ui/AnimationDialogs.h"

#include "common/audio/ModuleAudioOutput.h"
#include "plugins/animation/EditorHook.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/BackgroundAction.h"
#include "plugins/animation/model/BorderAction.h"
#include "plugins/animation/model/FrameControlAction.h"
#include "plugins/animation/model/FramesAction.h"
#include "plugins/animation/model/PathAction.h"
#include "plugins/animation/model/PathControlAction.h"
#include "plugins/animation/ui/BackgroundDialog.h"
#include "plugins/animation/ui/BorderDialog.h"
#include "plugins/animation/ui/ControlDialog.h"
#include "plugins/animation/ui/FramesDialog.h"
#include "plugins/animation/ui/PathDialog.h"
#include "plugins/animation/ui/QtText.h"
#include "plugins/animation/ui/Wizard.h"
#include "tesk/Version.h"

#include <QApplication>

#include <dlfcn.h>

namespace tesk::animation {

namespace {

// The sound module lies beside this plug-in's own file (found from the address of
// this function); empty when that file cannot be told.
std::string soundModulePath()
{
    // dladdr on a function of this file yields the path of the loaded library that contains it.
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<const void*>(&soundModulePath), &info) || !info.dli_fname)
        return {};
    const std::string self = info.dli_fname;
    // The slash is kept, so for /a/b/lib.so the result is /a/b/ followed by the module's file
    // name.
    const std::string::size_type slash = self.find_last_of('/');
    // A bare file name with no directory gives an empty path.
    if (slash == std::string::npos)
        return {};
    return self.substr(0, slash + 1) + TESK_AUDIO_MODULE_FILE;
}

// Frame and path control actions share these three fields, so one dialog and one copy in each
// direction serve both.
ControlValues controlValues(const ControlAction& action)
{
    return {action.command, action.position, action.duration};
}

void storeControl(ControlAction& action, const ControlValues& values)
{
    action.command = values.command;
    action.position = values.position;
    action.duration = values.duration;
}

// Answers 1 only after OK, and Cancel leaves the action untouched.
std::int32_t editControl(ControlAction& action, const ControlDialog::Texts& texts, QWidget* parent)
{
    ControlDialog dialog(texts, controlValues(action), parent);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    storeControl(action, dialog.values());
    return 1;
}

}  // namespace

AnimationDialogs::AnimationDialogs() = default;

bool AnimationDialogs::canShowDialogs()
{
    // qobject_cast fails for a plain QCoreApplication, so a process without widgets opens no
    // dialog.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QWidget* AnimationDialogs::parentWindow() const
{
    // With no parent set, this is the active window at the moment of the call, which may be null.
    return m_parent ? m_parent : QApplication::activeWindow();
}

DialogServices AnimationDialogs::servicesFor(const AnimationObject& object)
{
    // The resolver captures the object's address, so it must not be called after the object is
    // gone.
    const AnimationObject* owner = &object;
    return DialogServices{
        m_histories,
        [owner](const QString& name) { return toQString(owner->resolvePath(toModelText(name))); },
        [] { return std::make_unique<ModuleAudioOutput>(soundModulePath()); },
    };
}

// Every new object adds the maker's addresses to the URL history.
void AnimationDialogs::objectCreated(AnimationObject&)
{
    // Entries are appended on each call, one pair per created object.
    m_histories.urls << QString::fromLatin1(version::kMakerWebAddress)
                     << QString::fromLatin1(version::kMakerMailLink);
}

std::int32_t AnimationDialogs::editBackground(BackgroundAction& action)
{
    if (!canShowDialogs())
        return 0;
    // Only the resolver is taken from the services, because the dialog gets the histories
    // directly.
    BackgroundDialog dialog({action.colour, action.image, action.fit}, m_histories, servicesFor(action.object()).resolve,
                            parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    action.colour = dialog.values().colour;
    action.image = dialog.values().image;
    action.fit = dialog.values().fit;
    return 1;
}

// Answers 1 also after Cancel: the studio then takes the action as possibly
// changed, which costs nothing.
std::int32_t AnimationDialogs::editBorder(BorderAction& action)
{
    if (!canShowDialogs())
        return 0;
    BorderDialog dialog({action.edges, action.style, action.colour, action.width}, parentWindow());
    // Only OK copies the values back, even though the answer below is 1 either way.
    if (dialog.exec() == QDialog::Accepted) {
        action.edges = dialog.values().edges;
        action.style = dialog.values().style;
        action.colour = dialog.values().colour;
        action.width = dialog.values().width;
    }
    return 1;
}

std::int32_t AnimationDialogs::editFrames(FramesAction& action)
{
    if (!canShowDialogs())
        return 0;
    const FramesValues values{action.loops, action.frameDuration, action.partial, action.statusUrl,
                              FrameList{action.images, action.audio, action.urls}};
    FramesDialog dialog(values, servicesFor(action.object()), parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const FramesValues& edited = dialog.values();
    action.loops = edited.loops;
    action.frameDuration = edited.frameDuration;
    action.partial = edited.partial;
    action.statusUrl = edited.statusUrl;
    action.images = edited.frames.images;
    action.audio = edited.frames.audio;
    action.urls = edited.frames.urls;
    // The audio and URL lists are cut or padded to the image count so that index i describes frame
    // i; for example, 5 images with 3 sounds give 5 sound entries, the last two
    // default-constructed.
    action.audio.resize(action.images.size());
    action.urls.resize(action.images.size());
    return 1;
}

std::int32_t AnimationDialogs::editFrameControl(FrameControlAction& action)
{
    // The text set picks the frame wording for the shared control dialog.
    return canShowDialogs() ? editControl(action, ControlDialog::kFrameControl, parentWindow()) : 0;
}

std::int32_t AnimationDialogs::editPathControl(PathControlAction& action)
{
    return canShowDialogs() ? editControl(action, ControlDialog::kPathControl, parentWindow()) : 0;
}

std::int32_t AnimationDialogs::editPath(PathAction& action)
{
    if (!canShowDialogs())
        return 0;
    PathValues values;
    values.loops = action.loops;
    values.stepDuration = action.stepDuration;
    values.fromLastPosition = action.fromLastPosition;
    values.pathType = action.pathType;
    values.steps = action.steps;
    values.vertical = action.vertical;
    values.horizontal = action.horizontal;
    values.reverse = action.reverse;
    values.points = PointList{action.pointX, action.pointY};
    values.xText = action.xText;
    values.yText = action.yText;
    // The dialog receives the object's current size along with the copied values.
    const OvixSize size = action.object().sizeGet();
    PathDialog dialog(values, size.width, size.height, parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const PathValues& edited = dialog.values();
    action.loops = edited.loops;
    action.stepDuration = edited.stepDuration;
    action.fromLastPosition = edited.fromLastPosition;
    action.pathType = edited.pathType;
    action.steps = edited.steps;
    action.vertical = edited.vertical;
    action.horizontal = edited.horizontal;
    action.reverse = edited.reverse;
    action.pointX = edited.points.x;
    action.pointY = edited.points.y;
    action.xText = edited.xText;
    action.yText = edited.yText;
    return 1;
}

std::int32_t AnimationDialogs::runWizard(AnimationObject& object)
{
    if (!canShowDialogs())
        return 0;
    // Answers whatever the wizard answers.
    return Wizard::run(object, m_wizardStartPage, servicesFor(object), parentWindow());
}

// The dialogs of the loaded plug-in, shared by all its objects.
AnimationEditor* animationEditor()
{
    // Created on the first call and kept until static destruction, so the histories and start page
    // persist between calls.
    static AnimationDialogs dialogs;
    return &dialogs;
}

}  // namespace tesk::animation
