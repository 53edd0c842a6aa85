#pragma once

namespace tesk::animation {

class AnimationEditor;

// The dialogs that edit the plug-in's actions and run its wizard, or null in a
// build without them. The dialog library defines this function (and sets
// TESK_OVIX_DIALOGS on the module) when it is linked into Tesk.ovix; the
// module's own definition, answering null, is then left out.
AnimationEditor* animationEditor();

}  // namespace tesk::animation
