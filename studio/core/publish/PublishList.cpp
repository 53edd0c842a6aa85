/*
 * Builds the list of files a project publishes and runs the copy for a document. studioFileNames
 * picks the studio's own files from the options. publishList puts the studio folder in front of
 * those names and appends the main object's resources. publishDocument fills a CopyRequest from
 * the document, runs copyLocally and stores the chosen folder back.
 */
#include "studio/core/publish/PublishList.h"

#include "common/path/PathRoutines.h"
#include "common/runtime/RuntimeContract.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/StudioOptions.h"
#include "studio/core/project/ProjectDocument.h"
#include "tesk/Version.h"

namespace tesk {

std::vector<std::string> studioFileNames(const SettingsPort& settings)
{
    const StudioOptions options = StudioOptions::read(settings);
    std::vector<std::string> names;
    if (options.scriptRuntime != 0)
        names.push_back(runtime::kScriptFile);
    else
        names.insert(names.end(), runtime::kRuntimeClassFiles.begin(), runtime::kRuntimeClassFiles.end());
    if (options.promotionButton != 0)
        names.push_back(runtime::promotionImageFile(version::kInternalName));
    return names;
}

std::vector<std::string> publishList(ProjectDocument& document, const SettingsPort& settings,
                                     const std::string& studioFolder)
{
    // An empty argument falls back to StudioFolder(). A separator is added only when missing, so
    // "/opt/studio" yields "/opt/studio/" plus each name.
    std::string folder = studioFolder.empty() ? StudioFolder() : studioFolder;
    if (!folder.empty() && !isPathSeparator(folder.back()))
        folder.push_back('/');

    const bool script = StudioOptions::read(settings).scriptRuntime != 0;
    std::vector<std::string> list;
    for (const std::string& name : studioFileNames(settings))
        list.push_back(folder + name);

    std::vector<std::string> resources;
    document.mainObject().collectResources(resources);
    // The script runtime plays the main object itself: its class file is not needed.
    const std::string classFile = runtime::pluginClassFile(version::kInternalName);
    for (std::string& resource : resources) {
        // Only the file title is compared, so a resource with that title is dropped whatever
        // folder it is in.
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
    // A NotStarted outcome leaves the document's last publish folder as it was.
    if (outcome.status != CopyOutcome::Status::NotStarted)
        document.setLastPublishFolder(outcome.folder);
    return outcome;
}

}  // namespace tesk
