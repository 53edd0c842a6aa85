#pragma once

#include <string>

namespace tesk {

class SettingsPort;

// The application-wide values of sections "Options" and "Hints" that the Options
// sheet edits and that pages, previews and publishing read, with the defaults of
// a first start.
struct StudioOptions {
    static constexpr const char* kSection = "Options";
    static constexpr const char* kHintsSection = "Hints";
    static constexpr const char* kDefaultNonJavaMessage =
        "Your browser is not Java capable and cannot display the project";

    std::string browser;
    int browserLocal = 0;
    int promotionButton = 1;
    std::string nonJavaMessage = kDefaultNonJavaMessage;
    std::string codeBase;
    int hintsShown = 1;
    // 1: pages load the script runtime (tesk.js) after the applet element, and
    // publishing copies it in place of the runtime classes.
    int scriptRuntime = 1;

    static StudioOptions read(const SettingsPort& settings);
    void write(SettingsPort& settings) const;

    bool operator==(const StudioOptions& other) const;
};

}  // namespace tesk
