/*
 * Keeps a background's fit flag, colour and image file, starting from the studio's optional init
 * record and changed through the object's editor. The values go to the archive, to an info line
 * and to applet text; generate sends the image's index in the object's resource list, which
 * resourcePrepare sets during a resource pass, or -1 when there is no image.
 */
#include "plugins/animation/model/BackgroundAction.h"

#include "common/path/PathRoutines.h"
#include "plugin_sdk/PluginArchive.h"
#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/AppletText.h"
#include "plugins/animation/model/Catalogue.h"
#include "plugins/animation/model/Texts.h"

namespace tesk::animation {

BackgroundAction::BackgroundAction(AnimationObject& owner, const BackgroundInit* init) : PooledAction(owner)
{
    // A null init record keeps every default; the image is taken only when the record names one.
    if (!init)
        return;
    fit = initValue(init->fit, fit);
    colour = initValue(init->colour, colour);
    if (init->image)
        image = init->image;
}

AnimationObject& BackgroundAction::object() const
{
    return static_cast<AnimationObject&>(owner());
}

std::int32_t BackgroundAction::edit()
{
    AnimationEditor* editor = object().editor();
    // Without an editor the edit answers 0: nothing changed.
    return editor ? editor->editBackground(*this) : 0;
}

const char* BackgroundAction::generate()
{
    AppletText text(owner(), kBackgroundAction);
    text.add(fit);
    text.add(redOf(colour));
    text.add(greenOf(colour));
    text.add(blueOf(colour));
    // The index comes from the last resourcePrepare, so generate must follow the resource pass; it
    // is the last of five parameters.
    text.add(imageIndex, true);
    return text.finish();
}

// Color: (r,g,b) Image: "C:\...\pics\x.gif" Fit
const char* BackgroundAction::info()
{
    std::string text = format("Color: (%i,%i,%i) ", redOf(colour), greenOf(colour), blueOf(colour));
    if (!image.empty()) {
        text += "Image: \"" + AbbreviatePath(image, kInfoPathLength) + "\" ";
        if (fit)
            text += "Fit";
    }
    return owner().returnText(text);
}

void BackgroundAction::serialize(OvixArchive* handle)
{
    sdk::PluginArchive archive(handle);
    if (archive.isLoading()) {
        const std::int32_t loadedFit = archive.readInt();
        const Colour loadedColour = archive.readInt();
        std::string loadedImage = archive.readString();
        // All three values are read before any is assigned, so a failed record leaves the action
        // unchanged.
        if (archive.failed())
            return;
        fit = loadedFit;
        colour = loadedColour;
        image = std::move(loadedImage);
    } else {
        archive.writeInt(fit);
        archive.writeInt(colour);
        archive.writeString(image);
    }
}

void BackgroundAction::resourcePrepare()
{
    // Equal resolved paths share one index, since addResource appends only an unseen path.
    imageIndex = image.empty() ? -1 : object().addResource(object().resolvePath(image));
}

}  // namespace tesk::animation
