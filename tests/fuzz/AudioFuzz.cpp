// Checks and converts arbitrary bytes as a Sun audio file, in memory and through
// AudioPlayer's files; both ways must agree.
#include "common/audio/AudioPlayer.h"
#include "common/audio/SunAudio.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace tesk;

namespace {

// Named after the process ID, so fuzzing processes running side by side do not overwrite each
// other's file.
std::string inputPath;

std::vector<std::uint8_t> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    inputPath = (std::filesystem::temp_directory_path() / ("tesk-fuzz-audio-" + std::to_string(::getpid()) + ".au"))
                    .string();
    // Removes the input file when the process exits normally.
    std::atexit([] { std::remove(inputPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool accepted = isSunAudio(data, size);
    const std::optional<std::vector<std::uint8_t>> wave = convertSunAudio(data, size);
    // Acceptance and conversion must agree: exactly the accepted inputs give converted bytes. Any
    // mismatch aborts, which the fuzzer reports as a crash.
    if (accepted != wave.has_value())
        std::abort();

    if (std::FILE* file = std::fopen(inputPath.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // The file-based check must accept the same inputs as the in-memory one.
    if (AudioPlayer::check(inputPath) != accepted)
        std::abort();
    AudioPlayer player;
    const bool converted = player.convert(inputPath);
    if (converted != accepted)
        std::abort();
    // The converted file must hold exactly the bytes of the in-memory conversion.
    if (converted && readAll(player.temporaryPath()) != *wave)
        std::abort();
    return 0;
}
