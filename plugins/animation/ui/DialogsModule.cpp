// The entry of TeskDialogs.so: the plug-in's dialogs, for Tesk.ovix to forward its
// editor hook to (../EditorHook.cpp).
#include "plugins/animation/EditorHook.h"

extern "C" __attribute__((visibility("default"))) tesk::animation::AnimationEditor* tesk_animation_dialogs()
{
    return tesk::animation::animationEditor();
}
