#include "common/audio/AudioPlayer.h"

#include "common/audio/SunAudio.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tesk {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

class FileSource : public SunAudioSource {
public:
    explicit FileSource(std::FILE* file) : m_file(file) {}
    std::size_t read(std::uint8_t* data, std::size_t size) override { return std::fread(data, 1, size, m_file); }
    bool failed() const { return std::ferror(m_file) != 0; }

private:
    std::FILE* m_file;
};

// Opens a regular file for reading. Anything else (a folder, a pipe, a device) is
// refused before it is read, so that a chosen name can never block the studio.
File openSource(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    File file(::fdopen(fd, "rb"));
    if (!file)
        ::close(fd);
    return file;
}

std::string temporaryFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : folder.string();
}

// Creates a new, empty WAVE file with a unique name in the temporary folder,
// readable by its owner only. The name is returned in path.
File createTemporaryWave(std::string& path)
{
    static const char kSuffix[] = ".wav";
    std::string name = temporaryFolder() + "/OvixXXXXXX" + kSuffix;
    const int fd = ::mkostemps(name.data(), sizeof kSuffix - 1, O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    File file(::fdopen(fd, "wb"));
    if (!file) {
        ::close(fd);
        ::unlink(name.c_str());
        return nullptr;
    }
    path = name;
    return file;
}

bool writeAll(std::FILE* file, const std::uint8_t* data, std::size_t size)
{
    return std::fwrite(data, 1, size, file) == size;
}

// Writes the WAVE form of the Sun audio file source into wave: the header with no
// samples first, the samples, then the header again with their count.
bool writeWave(std::FILE* source, std::FILE* wave)
{
    FileSource input(source);
    if (!readSunAudioHeader(input))
        return false;
    if (!writeAll(wave, waveHeader(0).data(), kWaveHeaderSize))
        return false;
    const auto sampleCount = convertSunAudioSamples(input, [wave](const std::uint8_t* samples, std::size_t count) {
        return writeAll(wave, samples, count);
    });
    if (!sampleCount || input.failed())
        return false;
    return std::fflush(wave) == 0 && std::fseek(wave, 0, SEEK_SET) == 0
        && writeAll(wave, waveHeader(*sampleCount).data(), kWaveHeaderSize) && std::fflush(wave) == 0;
}

}  // namespace

AudioPlayer::AudioPlayer(std::unique_ptr<AudioOutput> output) : m_output(std::move(output)) {}

AudioPlayer::~AudioPlayer()
{
    stop();
    removeTemporaryFile();
}

bool AudioPlayer::check(const std::string& path)
{
    File file = openSource(path);
    if (!file)
        return false;
    FileSource source(file.get());
    return readSunAudioHeader(source);
}

bool AudioPlayer::convert(const std::string& path)
{
    removeTemporaryFile();
    File source = openSource(path);
    if (!source)
        return false;
    File wave = createTemporaryWave(m_temporaryPath);
    if (!wave)
        return false;
    bool written = writeWave(source.get(), wave.get());
    written = std::fclose(wave.release()) == 0 && written;
    if (!written)
        removeTemporaryFile();
    return written;
}

bool AudioPlayer::play(const std::string& path, bool loop, Finished finished)
{
    if (path.empty())
        return false;
    stop();
    if (!convert(path))
        return false;
    return start(loop, std::move(finished));
}

bool AudioPlayer::start(bool loop, Finished finished)
{
    m_loop = loop;
    if (m_temporaryPath.empty() || !m_output)
        return false;
    if (loop)
        return m_output->playLooped(m_temporaryPath);
    return m_output->playOnce(m_temporaryPath, std::move(finished));
}

void AudioPlayer::stop()
{
    if (m_output)
        m_output->stop();
}

// The file may be playing: it is stopped before it goes.
void AudioPlayer::removeTemporaryFile()
{
    if (m_temporaryPath.empty())
        return;
    stop();
    ::unlink(m_temporaryPath.c_str());
    m_temporaryPath.clear();
}

}  // namespace tesk
