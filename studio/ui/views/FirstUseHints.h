#pragma once

#include <QPoint>

#include <string>

namespace tesk {

class HintWordsPort;
struct ViewServices;

// The first-use hints of the design window's palette views: the first of the
// general hints (500 "Wizard", 501 "Playing", 502 "Editing") that is due, else the
// view's own hint unless its word says it was shown.
namespace first_use_hints {

// The hint to show, or 0 for none.
int due(const HintWordsPort& hints, const std::string& viewWord, int viewHint);
// Asks the studio to show the due hint at a screen point, while hints are on.
void request(const ViewServices& services, const std::string& viewWord, int viewHint, const QPoint& screenPos);

}  // namespace first_use_hints
}  // namespace tesk
