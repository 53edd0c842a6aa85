#pragma once

#include <functional>

class QWidget;

namespace tesk::animation {

// Delete and Backspace in a list remove its selected entry, as its Remove button
// does. The keys are claimed before the window's shortcuts see them: a file
// browser has a Delete of its own (for files), which would make a shortcut of
// the list ambiguous and neither would run.
void removeOnDeleteKey(QWidget& list, std::function<void()> remove);

}  // namespace tesk::animation
