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

    const StudioOptions options = StudioOptions::read(settings);
    const bool script = options.scriptRuntime != 0;
    std::vector<std::string> list;
    if (script) {
        list.push_back(folder + runtime::kScriptFile);
    } else {
        for (const char* classFile : runtime::kRuntimeClassFiles)
            list.push_back(folder + classFile);
    }
    if (options.promotionButton != 0)
        list.push_back(folder + runtime::promotionImageFile(version::kInternalName));

    std::vector<std::string> resources;
    document.mainObject().collectResources(resources);
    // The script runtime plays the main object itself: its class file is not needed.
    const std::string classFile = runtime::pluginClassFile(version::kInternalName);
    for (std::string& resource : resources) {
        if (script && FileTitle(resource) == classFile)
            continue;
        list.push_back(std::move(resource));
    }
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
