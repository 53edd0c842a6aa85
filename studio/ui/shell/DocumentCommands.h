#pragma once

namespace tesk {

// Registers the document commands that other parts of the Qt layer implement
// (the page commands today) with every project window. Called once at start-up.
void registerDocumentCommands();

}  // namespace tesk
