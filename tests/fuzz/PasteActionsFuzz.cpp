// Pastes arbitrary bytes as an "OvixAction" clipboard record into the PageEnter
// graph of a project whose main object is Tesk.ovix, through the editor as the
// canvas does: DWORD N, then N times a WORD type code and the action's record. A
// record that fails to read leaves the graph as it was; a paste undoes and redoes.
//
// TESK_FUZZ_WRITE_SEED=FILE writes the record of one action of every built-in
// type and of the plug-in's own types instead (a seed for the corpus).
#include "common/archive/Archive.h"
#include "common/archive/ByteStream.h"
#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "tests/fuzz/FuzzPorts.h"
#include "tests/fuzz/NullSettings.h"

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>

using namespace tesk;

namespace {

void writeSeed(const char* path)
{
    fuzz::SilentMessagePort messages;
    ProjectDocument document(fuzz::studioPorts(messages));
    ActionGraph& graph = *document.mainObject().eventGraph(0);
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::Store);
    std::vector<Action*> actions;
    for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22, 23, 24, 25})
        actions.push_back(graph.CreateAction(&document.mainObject(), type, 10 * type, 20 * type));
    for (std::size_t i = 0; i + 1 < actions.size(); ++i)
        actions[i]->setNext(actions[i + 1]);
    for (std::size_t i = 0; i < actions.size(); ++i)
        actions[i]->setId(static_cast<int>(i));
    archive.writeInt(static_cast<std::int32_t>(actions.size()));
    for (Action* action : actions) {
        archive.writeWord(static_cast<std::uint16_t>(action->typeCode() & 0xFFFF));
        action->Serialize(archive);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(stream.bytes().data()),
                                                static_cast<std::streamsize>(stream.bytes().size()));
    std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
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
    ProjectEditor editor(document);
    ActionGraph& graph = *document.mainObject().eventGraph(0);

    const std::vector<Action*> pasted = editor.paste(0, std::vector<std::uint8_t>(data, data + size));
    if (pasted.empty() && graph.count() != 1)
        std::abort();
    // What was pasted describes itself, stores and generates its page text.
    for (Action* action : pasted)
        action->Describe();
    MemoryStream out;
    Archive store(out, Archive::Mode::Store);
    graph.Serialize(store);
    graph.GenerateParam();
    editor.undo();
    if (graph.count() != 1)
        std::abort();
    editor.redo();
    return 0;
}
