// A game under a user's limit of tasks, as on a machine shared by many: the embedded server's workers, which
// start first, leave the game the threads that it starts after them, so that it plays and saves as ever.

#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "game/player/UserInfo.h"
#include "support/TemporaryFolder.h"
#include "support/UserOfItsOwn.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

TEST(TaskLimit, TheServersWorkersLeaveTheGameItsThreads) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a user of its own, which only root can become";
    // Below what the server's 32 workers would take: they took it all, and the disk writer and the socket
    // channel's timer could not start.
    constexpr int kTasks = 20;
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path script = folder.Path() / "script";
    const fs::path output = folder.Path() / "output";
    fs::create_directory(data);
    ASSERT_TRUE(Files::WriteAtomic(script, "wait 5\ngofishing\nfish 1\nquit\n"));
    const uid_t user = UserOfItsOwn();
    ASSERT_EQ(chown(data.c_str(), user, user), 0);
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(script, fs::perms::owner_read | fs::perms::others_read);
    const std::string command = fmt::format(
        "setpriv --reuid={0} --regid={0} --clear-groups prlimit --nproc={1}:{1} '{2}' --save returning "
        "--data-dir '{3}' '{4}' >'{5}' 2>&1",
        user, kTasks, (Files::ProgramDirectory() / "pilot").string(), data.string(), script.string(),
        output.string());
    const int status = std::system(command.c_str());
    const std::string said = Files::Read(output).value_or("");
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_EQ(said.find("error"), std::string::npos) << said;
    // What the trip changed is saved, and the version with it.
    EXPECT_TRUE(fs::exists(data / std::to_string(UserInfo::PlayerUID) / "d_ver.wtf")) << said;
}

}  // namespace
}  // namespace nv
