#include "studio/core/publish/PublishList.h"

#include "common/path/PathRoutines.h"
#include "common/runtime/RuntimeContract.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/StudioOptions.h"
#include "studio/core/project/ProjectDocument.h"
#include "tesk/Version.h"

namespace tesk {

std::vector<std::string> publishList(ProjectDocument& document, const SettingsPort& settings,
                                     const std::string& studioFolder)
{
    std::string folder = studioFolder.empty() ? StudioFolder() : studioFolder;
    if (!folder.empty() && !isPathSeparator(folder.back()))
        folder.push_back('/');

    std::vector<std::string> list;
    for (const char* classFile : runtime::kRuntimeClassFiles)
        list.push_back(folder + classFile);
    if (StudioOptions::read(settings).promotionButton != 0)
        list.push_back(folder + runtime::promotionImageFile(version::kInternalName));
    document.mainObject().collectResources(list);
    return list;
}

CopyOutcome publishDocument(ProjectDocument& document, const std::string& htmlPage,
                            const std::vector<std::string>& resources, PublishPorts& ports)
{
    CopyRequest request;
    request.htmlPage = htmlPage;
    request.resources = resources;
    request.hasInsertedObjects = !document.insertedObjects().empty();
    request.lastPublishFolder = document.lastPublishFolder();
    const CopyOutcome outcome = copyLocally(request, ports);
    if (outcome.status != CopyOutcome::Status::NotStarted)
        document.setLastPublishFolder(outcome.folder);
    return outcome;
}

}  // namespace tesk
