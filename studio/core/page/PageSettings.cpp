/*
 * Reads the Options settings that pages use into a PageOptions.
 */
#include "studio/core/page/PageSettings.h"

#include "studio/core/ports/SettingsPort.h"

namespace tesk {

PageOptions PageOptions::read(const SettingsPort& settings)
{
    using namespace page_settings;
    PageOptions options;
    // Each read passes the member's initialized value as the fallback, so a missing key keeps the
    // first-start value, such as PromotionButton 1.
    options.browser = settings.readString(kSection, kBrowser, options.browser);
    options.browserLocal = settings.readInt(kSection, kBrowserLocal, options.browserLocal);
    options.promotionButton = settings.readInt(kSection, kPromotionButton, options.promotionButton);
    options.nonJavaMessage = settings.readString(kSection, kNonJavaMessage, options.nonJavaMessage);
    options.codeBase = settings.readString(kSection, kCodeBase, options.codeBase);
    return options;
}

}  // namespace tesk
