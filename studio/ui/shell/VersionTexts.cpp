#include "studio/ui/shell/VersionTexts.h"

#include "tesk/Version.h"

#include <cctype>

namespace tesk {

VersionTexts VersionTexts::current()
{
    VersionTexts texts;
    texts.productName = version::kProductName;
    texts.internalName = version::kInternalName;
    texts.productVersion = version::kProductVersion;
    texts.fileDescription = std::string(version::kInternalName) + " authoring studio for interactive web objects";
    texts.legalCopyright = std::string("Copyright (C) ") + version::kCompanyName + ". All rights reserved.";
    return texts;
}

std::string VersionTexts::promotionImage() const
{
    std::string name = internalName + ".gif";
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace tesk
