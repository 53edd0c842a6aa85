/*
 * Reads and writes the seven Options and Hints values through a SettingsPort, and compares two
 * sets of them. read starts from a default-constructed StudioOptions and passes each field's
 * default as the fallback, so a value that was never stored keeps its first-start default. write
 * stores every field, so a read after a write returns the same set.
 */
#include "studio/core/page/StudioOptions.h"

#include "studio/core/ports/SettingsPort.h"

#include <tuple>

namespace tesk {

namespace {
constexpr const char* kBrowser = "Browser";
constexpr const char* kBrowserLocal = "BrowserLocal";
constexpr const char* kPromotionButton = "PromotionButton";
constexpr const char* kNonJavaMessage = "NonJavaMessage";
constexpr const char* kCodeBase = "CodeBase";
// Stored in section Hints (kHintsSection); every other name here lives in section Options.
constexpr const char* kHintsShown = "Show";
constexpr const char* kScriptRuntime = "ScriptRuntime";
}  // namespace

StudioOptions StudioOptions::read(const SettingsPort& settings)
{
    StudioOptions options;
    // Each fallback is the field's own member initializer; for example, a missing PromotionButton
    // reads as 1 and a missing NonJavaMessage as the default text.
    options.browser = settings.readString(kSection, kBrowser, options.browser);
    options.browserLocal = settings.readInt(kSection, kBrowserLocal, options.browserLocal);
    options.promotionButton = settings.readInt(kSection, kPromotionButton, options.promotionButton);
    options.nonJavaMessage = settings.readString(kSection, kNonJavaMessage, options.nonJavaMessage);
    options.codeBase = settings.readString(kSection, kCodeBase, options.codeBase);
    options.hintsShown = settings.readInt(kHintsSection, kHintsShown, options.hintsShown);
    options.scriptRuntime = settings.readInt(kSection, kScriptRuntime, options.scriptRuntime);
    return options;
}

void StudioOptions::write(SettingsPort& settings) const
{
    settings.writeString(kSection, kBrowser, browser);
    settings.writeInt(kSection, kBrowserLocal, browserLocal);
    settings.writeInt(kSection, kPromotionButton, promotionButton);
    settings.writeString(kSection, kNonJavaMessage, nonJavaMessage);
    settings.writeString(kSection, kCodeBase, codeBase);
    settings.writeInt(kHintsSection, kHintsShown, hintsShown);
    settings.writeInt(kSection, kScriptRuntime, scriptRuntime);
}

bool StudioOptions::operator==(const StudioOptions& other) const
{
    // std::tie compares all seven fields; a field added to the struct must be listed on both
    // sides, or a change to it goes unnoticed.
    return std::tie(browser, browserLocal, promotionButton, nonJavaMessage, codeBase, hintsShown, scriptRuntime)
        == std::tie(other.browser, other.browserLocal, other.promotionButton, other.nonJavaMessage,
                    other.codeBase, other.hintsShown, other.scriptRuntime);
}

}  // namespace tesk
