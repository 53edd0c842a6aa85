#pragma once

#include "common/runtime/RuntimeContract.h"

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
    std::string appletClass() const { return runtime::pluginClassFile(internalName); }
    // Lower case: "tesk.gif".
    std::string promotionImage() const { return runtime::promotionImageFile(internalName); }
    std::string tipsFile() const { return internalName + ".tip"; }
};

}  // namespace tesk
