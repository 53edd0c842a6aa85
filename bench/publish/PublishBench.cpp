// `Tesk --publish` against `cp` of the same files into a new folder, both timed
// as whole processes: a project whose PageEnter plays 200 audio files of 1 MiB
// each, so that the time goes into copying, as it does when a real project with
// big resources is published. Each iteration copies into a folder of its own,
// made before and removed after the timed part.
#include "bench/support/PairedRuns.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/StudioPorts.h"
#include "studio/core/project/ProjectDocument.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesk::bench {
namespace {

constexpr int kFileCount = 200;
constexpr std::size_t kFileSize = 1 << 20;

class SilentMessages : public MessagePort {
public:
    Answer showMessage(const std::string&, Icon, Buttons) override { return Answer::Ok; }
};

// Bytes that no file system can store as holes or compress away.
std::vector<char> fileContent(std::uint32_t seed)
{
    std::vector<char> bytes(kFileSize);
    std::uint32_t state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

// The files, the project that plays them, and a settings folder of its own so
// that the user's settings do not change what is published.
struct Material {
    Material() : scratch("publish")
    {
        std::filesystem::create_directory(scratch.file("files"));
        std::filesystem::create_directory(scratch.file("config"));
        for (int i = 0; i < kFileCount; ++i) {
            files.push_back(scratch.file("files/sound" + std::to_string(i) + ".au"));
            const std::vector<char> bytes = fileContent(static_cast<std::uint32_t>(i));
            std::ofstream(files.back(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        writeProject();
    }

    void writeProject()
    {
        SilentMessages messages;
        StudioPorts ports;
        ports.messages = &messages;
        ports.studioFolder = studioFolder() + "/";
        ProjectDocument document(ports);
        if (!document.newDocument())
            throw std::runtime_error("no new project: is Tesk.ovix built?");
        ObjectRecord& main = document.mainObject();
        ActionGraph* graph = main.eventGraph(0);
        Action* previous = graph->startAction();
        for (int i = 0; i < kFileCount; ++i) {
            Action* action = graph->CreateAction(&main, ActionType::Audio, 10 + 200 * (i % 8), 90 + 80 * (i / 8));
            static_cast<AudioAction*>(action)->setFile(files[static_cast<std::size_t>(i)]);
            previous->setNext(action);
            previous = action;
        }
        project = scratch.file("publish.tsk");
        if (!document.save(project))
            throw std::runtime_error("the project could not be saved");
    }

    std::vector<std::string> environment() const { return {"XDG_CONFIG_HOME=" + scratch.file("config")}; }

    ScratchFolder scratch;
    std::vector<std::string> files;
    std::string project;
};

const Material& material()
{
    static const Material made;
    return made;
}

// Publishing and a plain copy of the same files, each into a new, empty folder
// made before and removed after the timed run. The counter "ratio" is the
// publish time over the copy time; its inverse is the throughput against cp.
void BM_PublishAgainstCp(benchmark::State& state)
{
    const Material& source = material();
    const std::string folder = source.scratch.file("out");
    ProcessRun publish;
    publish.argv = {studioFolder() + "/Tesk", "--publish", source.project, folder};
    publish.environment = source.environment();
    ProcessRun copy;
    copy.argv = {"cp"};
    copy.argv.insert(copy.argv.end(), source.files.begin(), source.files.end());
    copy.argv.push_back(folder);
    runPaired(state, publish, copy, [&folder] {
        removeTree(folder);
        std::filesystem::create_directory(folder);
    });
    state.SetBytesProcessed(state.iterations() * kFileCount * static_cast<std::int64_t>(kFileSize));
}

BENCHMARK(BM_PublishAgainstCp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
}  // namespace tesk::bench
