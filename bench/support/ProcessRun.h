#pragma once

#include <string>
#include <vector>

namespace tesk::bench {

// Runs a program as a whole process and waits for it, the way a user's shell
// would: standard input from /dev/null, standard output to a file (or
// /dev/null), standard error to /dev/null unless keepErrors. Answers the exit
// status, or -1 when it could not be started or ended by a signal.
struct ProcessRun {
    std::vector<std::string> argv;
    std::string outputPath = "/dev/null";
    std::vector<std::string> environment;  // NAME=value pairs added to this process's, replacing its own
    bool keepErrors = false;

    // peakKiB, when given, receives the largest resident size the process reached.
    int run(long* peakKiB = nullptr) const;
};

// A folder under $TMPDIR made for one benchmark run and removed with everything in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Removes a file or a folder tree; quiet when it does not exist.
void removeTree(const std::string& path);

// Where the studio was built (its executable, plug-in and runtime files).
std::string studioFolder();

}  // namespace tesk::bench
