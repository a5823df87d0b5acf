#include <chrono>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/DiskWriter.h"

namespace nv {
namespace {

using namespace std::chrono_literals;

// Writes run behind the caller, one at a time in the order handed over, however long each takes; what waits
// for one runs on the calling thread only when asked, after it, and in the order it asked.
TEST(DiskWriter, WritesRunInOrderBehindTheCallerAndWhatWaitsRunsAfterThemOnItsThread) {
    std::vector<int> written;
    std::vector<std::string> ran;
    const std::thread::id caller = std::this_thread::get_id();
    bool onTheWritersThread = true;
    const DiskWriter::Ticket slow = DiskWriter::Hand([&] {
        std::this_thread::sleep_for(50ms);
        onTheWritersThread = std::this_thread::get_id() != caller;
        written.push_back(1);
    });
    EXPECT_FALSE(DiskWriter::IsWritten(slow)) << "handed over, not waited for";
    DiskWriter::WhenWritten(slow, [&] { ran.push_back("first"); });
    const DiskWriter::Ticket quick = DiskWriter::Hand([&] { written.push_back(2); });
    DiskWriter::WhenWritten(quick, [&] { ran.push_back("second"); });
    DiskWriter::WhenWritten(slow, [&] { ran.push_back("first again"); });
    EXPECT_EQ(DiskWriter::Last(), quick);

    DiskWriter::WaitForAll();
    EXPECT_TRUE(DiskWriter::IsWritten(quick));
    EXPECT_THAT(written, testing::ElementsAre(1, 2));
    EXPECT_TRUE(onTheWritersThread);
    EXPECT_TRUE(ran.empty()) << "only at the start of a frame";
    DiskWriter::RunWhatWasWaiting();
    EXPECT_THAT(ran, testing::ElementsAre("first", "first again", "second"));

    bool atOnce = false;
    DiskWriter::WhenWritten(quick, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce) << "written already";
}

// A forked process writes on a writer of its own, and the fork waits for what its parent had on the way.
TEST(DiskWriter, AForkWaitsForWhatIsOnItsWayAndTheChildWritesOnItsOwn) {
    bool parentWrote = false;
    DiskWriter::Hand([&] {
        std::this_thread::sleep_for(50ms);
        parentWrote = true;
    });
    const pid_t child = fork();
    if (child == 0) {
        bool childWrote = false;
        DiskWriter::Hand([&] { childWrote = true; });
        DiskWriter::WaitForAll();
        _exit(parentWrote && childWrote ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(parentWrote);
}

}  // namespace
}  // namespace nv
