#pragma once

#include <cstdint>

namespace tesk::animation {

class AnimationObject;

// What the wizard does once its sheet ends with OK and the object's settings hold
// the pages' values: rebuilds the main object's "PageEnter" graph from the
// settings through the studio's AppendWizardAction (background, border, frames,
// path, each only when it shows something; the first append restarts the graph,
// and without any the graph is cleared to its start action), sets the object's
// size, and tells the studio the project changed.
void buildWizardActions(AnimationObject& object, std::int32_t width, std::int32_t height);

}  // namespace tesk::animation
