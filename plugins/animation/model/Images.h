#pragma once

#include "plugin_sdk/OvixPlugin.h"

namespace tesk::animation {

// A new 16 x 16 image for a bitmap resource id of the plug-in (the object's 200,
// the actions' and the events' ids of the catalogue); the caller owns it and
// releases it with ovixBitmapRelease. Null for an unknown id or when memory is out.
OvixBitmap* createImage(int bitmapId);

}  // namespace tesk::animation
