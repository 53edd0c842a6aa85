// Loads arbitrary bytes as a .tsk project with Tesk.ovix bound as the main
// object, then saves and writes the page of whatever loaded.
//
// TESK_FUZZ_WRITE_SEED=FILE writes a project with an inserted object and one
// action of every type instead (a seed for the corpus).
#include "common/archive/Archive.h"
#include "common/archive/ArchiveError.h"
#include "common/archive/ByteStream.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/PageWriter.h"
#include "studio/core/project/ProjectDocument.h"
#include "tests/fuzz/FuzzPorts.h"
#include "tests/fuzz/NullSettings.h"

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>

using namespace tesk;

namespace {

void writeSeed(const char* path)
{
    fuzz::SilentMessagePort messages;
    ProjectDocument document(fuzz::studioPorts(messages));
    ActionGraph& graph = *document.mainObject().eventGraph(0);
    Action* previous = graph.at(0);
    // An inserted object, and the built-in types and the plug-in's own (20 to 25).
    document.insertObject("Tesk.ovix");
    for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22, 23, 24, 25}) {
        Action* action = graph.CreateAction(&document.mainObject(), type, 10 * type, 20 * type);
        if (action && previous)
            previous->setNext(action);
        previous = action ? action : previous;
    }
    std::exit(document.save(path) ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Keeps the plug-in loaded between inputs: every document binds it anew.
    ::dlopen(TESK_FUZZ_STUDIO "Tesk.ovix", RTLD_NOW | RTLD_LOCAL);
    if (const char* seed = std::getenv("TESK_FUZZ_WRITE_SEED"))
        writeSeed(seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilentMessagePort messages;
    fuzz::NullSettings settings;
    StudioPorts ports = fuzz::studioPorts(messages);
    ports.settings = &settings;
    ProjectDocument document(ports);
    if (!document.mainObjectLoaded())
        std::abort();
    try {
        MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
        Archive archive(stream, Archive::Mode::Load);
        document.serialize(archive);
    } catch (const ArchiveError&) {
        return 0;
    }
    // What loaded must store and write its page.
    MemoryStream out;
    Archive archive(out, Archive::Mode::Store);
    document.serialize(archive);
    PageWriter(document, settings).generate(PageMode::Preview);
    return 0;
}
