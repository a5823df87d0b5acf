// The game's own threads where a user's limit of tasks leaves no room for another: one that the game cannot
// do without ends it, with one line and status 1; the disk writer writes in the caller's place, in order.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/PoolTimer.h"
#include "engine/core/Threads.h"
#include "engine/host/Lifecycle.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"
#include "support/UserOfItsOwn.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// What the process found, one bit for each check that failed.
enum Failed {
    kNoLimit = 1 << 0,
    kStarted = 1 << 1,
    kNotOneLine = 1 << 2,
    kNoEnd = 1 << 3,
    kNotWritten = 1 << 4,
    kOutOfOrder = 1 << 5,
    kTimerStarted = 1 << 6,
};

// As a user who runs nothing else, allowed only the tasks that this process runs already: none more.
bool NoRoomForAnotherThread() {
    const uid_t user = UserOfItsOwn();
    if (setgid(user) != 0 || setuid(user) != 0) return false;
    rlim_t tasks = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++tasks;
    const rlimit limit{tasks, tasks};
    return setrlimit(RLIMIT_NPROC, &limit) == 0;
}

TEST(ThreadsTest, WithoutRoomForAnotherTheGameEndsOrWritesInTheCallersPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a user of its own, which only root can become";
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);
    // A sanitizer's own thread starts beside the first that the process starts, and would take the room.
    std::thread([] {}).join();
    const pid_t child = fork();
    if (child == 0) {
        if (!NoRoomForAnotherThread()) _exit(kNoLimit);
        std::vector<std::string> lines;
        Log::AddListener([&](Log::Level level, const std::string& line) {
            if (level != Log::Level::Info) lines.push_back(line);
        });
        int failed = 0;
        try {
            Threads::Start("the test's helper", [] {}).join();
            failed |= kStarted;
        } catch (const Threads::NotStarted&) {
        }
        try {
            PoolTimer timer([] {}, PoolTimer::Duration(0), PoolTimer::Duration(1000), "the test's timer");
            failed |= kTimerStarted;
        } catch (const Threads::NotStarted&) {
        }
        if (lines.size() != 1 || lines[0].find("the test's helper") == std::string::npos)
            failed |= kNotOneLine;
        if (!Lifecycle::TakeQuitRequest() || Lifecycle::TakeQuitRequest() || Threads::ExitStatus() != 1)
            failed |= kNoEnd;

        // Each write handed over is on the disk as the handing returns, in the order handed.
        const fs::path file = folder.Path() / "saved";
        std::string order;
        const DiskWriter::Ticket first = DiskWriter::Hand([&] { order += "1"; });
        const DiskWriter::Ticket second = Files::WriteAtomicBehind(file, "saved");
        order += Files::Exists(file) ? "2" : "";
        if (!DiskWriter::IsWritten(first) || !DiskWriter::IsWritten(second) ||
            Files::Read(file).value_or("") != "saved")
            failed |= kNotWritten;
        if (order != "12") failed |= kOutOfOrder;
        _exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    const int failed = WEXITSTATUS(status);
    if (failed == kNoLimit) GTEST_SKIP() << "cannot run as a user of its own under a limit here";
    EXPECT_EQ(failed & kStarted, 0) << "a thread started where there was no room";
    EXPECT_EQ(failed & kTimerStarted, 0) << "a timer started where there was no room";
    EXPECT_EQ(failed & kNotOneLine, 0) << "not one line naming the first thread that could not start";
    EXPECT_EQ(failed & kNoEnd, 0) << "the game was not asked once to end, with status 1";
    EXPECT_EQ(failed & kNotWritten, 0) << "what was handed to the disk writer was not written at once";
    EXPECT_EQ(failed & kOutOfOrder, 0) << "what was handed to the disk writer was written out of order";
}

}  // namespace
}  // namespace nv
