/*
 * Starts a child process with posix_spawnp, with standard input from /dev/null, standard output to
 * a file and standard error optionally discarded, then waits for it and returns its exit status
 * and, on request, its peak memory. ScratchFolder makes a temporary folder that its destructor
 * deletes with removeTree.
 */
#include "bench/support/ProcessRun.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tesk::bench {

int ProcessRun::run(long* peakKiB) const
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    // Standard output is truncated on every run, so repeated runs overwrite rather than append.
    posix_spawn_file_actions_addopen(&files, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!keepErrors)
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

    std::vector<char*> args;
    for (const std::string& each : argv)
        args.push_back(const_cast<char*>(each.c_str()));
    // posix_spawnp needs a null-terminated array; the pointers refer into argv, which outlives the
    // call.
    args.push_back(nullptr);
    // A variable named in environment replaces the inherited one: the program's
    // getenv would find the first of two entries of the same name.
    const auto overridden = [this](const char* entry) {
        const char* equals = std::strchr(entry, '=');
        const std::string name(entry, equals ? equals - entry : std::strlen(entry));
        for (const std::string& each : environment)
            if (each.size() > name.size() && each.compare(0, name.size(), name) == 0 && each[name.size()] == '=')
                return true;
        return false;
    };
    std::vector<char*> env;
    for (char** each = environ; *each; ++each)
        if (!overridden(*each))
            env.push_back(*each);
    for (const std::string& each : environment)
        env.push_back(const_cast<char*>(each.c_str()));
    env.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp searches PATH for args[0], which is how plain names such as "cat" and "cp" are
    // found.
    const int failed = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (failed)
        return -1;
    int status = 0;
    struct rusage usage {};
    // wait4 is retried while it fails, for example when a signal interrupts it, and fills usage
    // with the child's resource use.
    while (wait4(pid, &status, 0, &usage) < 0)
        ;
    if (peakKiB)
        *peakKiB = usage.ru_maxrss;
    // A child ended by a signal reports -1, the same as a failed spawn.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ScratchFolder::ScratchFolder(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp replaces the six X characters in place within
    // pattern.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tesk-bench-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    removeTree(m_path);
}

void removeTree(const std::string& path)
{
    // Errors are ignored so that removing a missing or partly removed folder, as in the
    // destructor, does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string studioFolder()
{
    return TESK_BENCH_STUDIO_DIR;
}

}  // namespace tesk::bench
