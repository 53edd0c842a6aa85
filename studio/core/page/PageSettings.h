#pragma once

#include <string>

namespace tesk {

class SettingsPort;

// The "Options" settings that pages, previews and publishing read, with the
// defaults of a first start.
namespace page_settings {

inline constexpr const char* kSection = "Options";
inline constexpr const char* kBrowser = "Browser";
inline constexpr const char* kBrowserLocal = "BrowserLocal";
inline constexpr const char* kPromotionButton = "PromotionButton";
inline constexpr const char* kNonJavaMessage = "NonJavaMessage";
inline constexpr const char* kCodeBase = "CodeBase";
inline constexpr const char* kDefaultNonJavaMessage = "Your browser is not Java capable and cannot display the project";

inline constexpr const char* kHintsSection = "Hints";
inline constexpr const char* kEditingHint = "Editing";

// The maker's web address, named in every page.
inline constexpr const char* kMakerWebAddress = "https://varek.example.com/tesk/";

}  // namespace page_settings

struct PageOptions {
    std::string browser;
    int browserLocal = 0;
    int promotionButton = 1;
    std::string nonJavaMessage = page_settings::kDefaultNonJavaMessage;
    std::string codeBase;

    static PageOptions read(const SettingsPort& settings);
};

}  // namespace tesk
