#include "studio/ui/shell/VersionTexts.h"

#include "tesk/Version.h"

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

}  // namespace tesk
