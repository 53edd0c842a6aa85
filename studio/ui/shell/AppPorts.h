#pragma once

#include "studio/core/ports/StudioPorts.h"

namespace tesk {

// The ports that the studio's windows hand to every project document: the
// message boxes, the settings, the hint words and the studio folder. Other parts
// of the Qt layer fill in their ports (file choosers, pickers, action editor)
// at start-up, before the first document is made; tests put scripted ports in.
StudioPorts& appPorts();

}  // namespace tesk
