/*
 * Picks the first-use hint a palette view should show and passes it to the studio's showHint
 * callback. due reads hint words through HintWordsPort, where kDue (1) marks a general hint as due
 * and kShown (2) marks the view's hint as shown. request first checks that every callback is
 * present and that hints are on.
 */
#include "studio/ui/views/FirstUseHints.h"

#include "studio/core/ports/HintWordsPort.h"
#include "studio/ui/views/ViewServices.h"

namespace tesk::first_use_hints {

namespace {
constexpr int kDue = 1;
constexpr int kShown = 2;

struct GeneralHint {
    const char* word;
    int hint;
};
constexpr GeneralHint kGeneral[] = {{"Wizard", 500}, {"Playing", 501}, {"Editing", 502}};
}  // namespace

int due(const HintWordsPort& hints, const std::string& viewWord, int viewHint)
{
    for (const GeneralHint& general : kGeneral)
        if (hints.hintWord(general.word) == kDue)
            return general.hint;
    // A view word of any value but kShown, kDue included, gives the view's hint.
    return hints.hintWord(viewWord) == kShown ? 0 : viewHint;
}

void request(const ViewServices& services, const std::string& viewWord, int viewHint, const QPoint& screenPos)
{
    if (!services.hints || !services.showHint || !services.hintsShown || !services.hintsShown())
        return;
    if (int hint = due(*services.hints, viewWord, viewHint))
        services.showHint(hint, screenPos);
}

}  // namespace tesk::first_use_hints
