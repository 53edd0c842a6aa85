#pragma once

#include <string>
#include <vector>

namespace tesk {

// The studio's version texts and the file names derived from the internal name.
struct VersionTexts {
    std::string productName;
    std::string internalName;
    std::string productVersion;
    std::string fileDescription;
    std::string legalCopyright;
    std::string privateBuild;
    std::string specialBuild;

    // The texts of this build.
    static VersionTexts current();

    std::string mainPluginFile() const { return internalName + ".ovix"; }
    std::string appletClass() const { return internalName + ".class"; }
    // Lower case: "tesk.gif".
    std::string promotionImage() const;
    std::string tipsFile() const { return internalName + ".tip"; }
};

// The maker's addresses: the Help menu's web page and the URL list's seeds.
inline constexpr const char* kMakerWebAddress = "https://varek.example.com/tesk/";
inline constexpr const char* kMakerMailLink = "mailto:tesk@varek.example.com";

}  // namespace tesk
