// A save killed at random points never costs the previous file: a child process
// resaves a big project over an older one and is killed with SIGKILL part-way;
// afterwards the file holds either the old project or the new one, whole.
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPluginProject.h"

#include <chrono>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace tesk::test {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the command line resaving from over to; the child's pid.
pid_t startResave(const std::string& from, const std::string& to)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(TESK_CLI_DRIVER, TESK_CLI_DRIVER, "--resave", from.c_str(), to.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

int leftoverCount(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().rfind(".tesk-save-", 0) == 0 ? 1 : 0;
    return count;
}

class SaveKillTest : public TestPluginProject {};

TEST_F(SaveKillTest, AKilledSaveLeavesThePreviousFileLoadable)
{
    TempFolder work;
    const std::string target = work.file("project.tsk");
    ASSERT_TRUE(document->save(target));
    const std::string previous = readFile(target);

    // Some megabytes of project, so that a save takes a while.
    for (int i = 0; i < 20000; ++i)
        add<OutputAction>(ActionType::Output).setText(std::string(100, static_cast<char>('a' + i % 26)));
    const std::string big = work.file("big.tsk");
    ASSERT_TRUE(document->save(big));
    const std::string next = readFile(big);

    const auto began = Clock::now();
    ASSERT_EQ(waitFor(startResave(big, work.file("timed.tsk"))), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count();

    const char* roundsText = std::getenv("TESK_KILL_ROUNDS");
    const int rounds = roundsText ? std::atoi(roundsText) : 100;
    std::mt19937 random(1234);
    std::uniform_int_distribution<long long> delay(0, whole + whole / 4);
    int finished = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = startResave(big, target);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        const int status = waitFor(child);
        finished += WIFEXITED(status) ? 1 : 0;
        const std::string now = readFile(target);
        ASSERT_TRUE(now == previous || now == next) << "round " << round << ": " << now.size() << " bytes";
    }
    // Both states load.
    ProjectDocument reloaded(ports);
    EXPECT_TRUE(reloaded.open(target));
    std::cout << rounds - finished << " of " << rounds << " saves killed, " << leftoverCount(work.path())
              << " temporary files left\n";

    // The next save that finishes clears what the killed ones left.
    ASSERT_EQ(waitFor(startResave(big, target)), 0);
    EXPECT_EQ(readFile(target), next);
    EXPECT_EQ(leftoverCount(work.path()), 0);
}

}  // namespace
}  // namespace tesk::test
