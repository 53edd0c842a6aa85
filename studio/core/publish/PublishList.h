#pragma once

#include "studio/core/publish/PublishCopy.h"

#include <string>
#include <vector>

namespace tesk {

class ProjectDocument;
class SettingsPort;

// The names of the files the studio publishes of its own beside a project's,
// as the options ask: the script runtime when pages load it (else the runtime
// classes), and the promotion image when pages carry the promotion paragraph.
std::vector<std::string> studioFileNames(const SettingsPort& settings);

// Every file a project's page needs beside it, as full paths in this order: the
// runtime from the studio folder (the script runtime when pages load it, else the
// runtime classes), the promotion image when pages carry the promotion paragraph,
// then the main object's resources after a resource pass (its audio files, then
// the plug-in's files, less the main plug-in's class file when the script runtime
// plays it). Inserted objects add nothing: they are published with their own
// projects.
std::vector<std::string> publishList(ProjectDocument& document, const SettingsPort& settings,
                                     const std::string& studioFolder = std::string());

// "Copy Locally" for a document: copies the page and the chosen entries of its
// publish list, and keeps the chosen folder as the document's last publish folder
// once a copy has run.
CopyOutcome publishDocument(ProjectDocument& document, const std::string& htmlPage,
                            const std::vector<std::string>& resources, PublishPorts& ports);

}  // namespace tesk
