#include "plugins/animation/EditorHook.h"

namespace tesk::animation {

#ifndef TESK_OVIX_DIALOGS
AnimationEditor* animationEditor()
{
    return nullptr;
}
#endif

}  // namespace tesk::animation
