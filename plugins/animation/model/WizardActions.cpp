/*
 * Turns the wizard's settings into the object's "PageEnter" actions. One helper per kind builds an
 * init record of pointers into the settings and appends it through a PageEnterChain, which asks
 * for a graph restart only on its first append. Each helper skips its kind when the settings would
 * show nothing. The object's size is set afterwards, and a last append with no event and no action
 * closes the run.
 */
#include "plugins/animation/model/WizardActions.h"

#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/BorderAction.h"
#include "plugins/animation/model/Catalogue.h"
#include "plugins/animation/model/InitRecords.h"

namespace tesk::animation {

namespace {

constexpr std::int32_t kPageEnter = 0;
constexpr std::int32_t kNoEvent = -1;      // changes no graph
constexpr std::int32_t kNoAction = -100;   // appends nothing

// Appends to "PageEnter"; the first append of a run restarts the graph.
class PageEnterChain {
public:
    explicit PageEnterChain(AnimationObject& object) : m_object(object) {}

    void append(std::int32_t type, const void* initRecord)
    {
        // m_restart is true only on the first call, so later appends add to the graph this run has
        // just restarted.
        m_object.appendWizardAction(kPageEnter, type, initRecord, m_restart);
        m_restart = false;
    }

    // Still true means nothing has been appended yet.
    bool empty() const { return m_restart; }

private:
    AnimationObject& m_object;
    bool m_restart = true;
};

void appendBackground(PageEnterChain& chain, const WizardSettings& s)
{
    // The defaults (no image, button-face colour, not fitted) draw nothing, so no action is added.
    if (s.backgroundImage.empty() && s.backgroundColour == kButtonFaceColour && !s.backgroundFit)
        return;
    // The record points into the settings, so it is only valid for the duration of this append.
    const BackgroundInit init{&s.backgroundFit, &s.backgroundColour, s.backgroundImage.c_str()};
    chain.append(kBackgroundAction, &init);
}

void appendBorder(PageEnterChain& chain, const WizardSettings& s)
{
    if (s.borderWidth == 0)
        return;
    // The wizard offers no edge choice and always passes kAllEdges.
    const std::int32_t edges = BorderAction::kAllEdges;
    const BorderInit init{&s.borderStyle, &edges, &s.borderColour, &s.borderWidth};
    chain.append(kBorderAction, &init);
}

void appendFrames(PageEnterChain& chain, const WizardSettings& s)
{
    if (s.frameImages.empty())
        return;
    // Loop count and status-URL flag are fixed here rather than taken from the settings.
    const std::int32_t loops = 0;
    const std::int32_t statusUrl = 1;
    const FramesInit init{&loops, &s.frameDuration, &s.framesPartial, &statusUrl,
                          &s.frameImages, &s.frameAudio, &s.frameUrls};
    chain.append(kFramesAction, &init);
}

void appendPath(PageEnterChain& chain, const WizardSettings& s)
{
    if (s.pathType == kNoPath)
        return;
    const std::int32_t loops = 0;
    const std::int32_t fromLastPosition = 0;
    // typeFields holds up to three type-specific pointers, and unused slots stay null.
    PathInit init{&loops, &s.stepDuration, &fromLastPosition, &s.pathType, {nullptr, nullptr, nullptr}};
    // A predefined path fills all three slots, a user path fills two (the x and y lists), a random
    // path fills one, and any other type leaves all three null.
    if (s.pathType == kRandomPath) {
        init.typeFields[0] = &s.randomSteps;
    } else if (s.pathType == kPredefinedPath) {
        init.typeFields[0] = &s.vertical;
        init.typeFields[1] = &s.horizontal;
        init.typeFields[2] = &s.reverse;
    } else if (s.pathType == kUserPath) {
        init.typeFields[0] = &s.pathX;
        init.typeFields[1] = &s.pathY;
    }
    chain.append(kPathAction, &init);
}

}  // namespace

void buildWizardActions(AnimationObject& object, std::int32_t width, std::int32_t height)
{
    const WizardSettings& settings = object.settings();
    PageEnterChain chain(object);
    appendBackground(chain, settings);
    appendBorder(chain, settings);
    appendFrames(chain, settings);
    appendPath(chain, settings);
    // Nothing was appended, so one restart with no action leaves the graph at its start action.
    if (chain.empty())
        object.appendWizardAction(kPageEnter, kNoAction, nullptr, true);
    object.sizeSet(width, height);
    object.appendWizardAction(kNoEvent, kNoAction, nullptr, true);
}

}  // namespace tesk::animation
