// The game started where no window can open: in a terminal without a desktop, or with a display that is gone.

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/io/Files.h"
#include "game/player/UserInfo.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// It says so in one line naming the display, and ends at once: it plays on unseen nowhere, and leaves the
// player's folder as it was, for the next start.
TEST(NoDisplay, EndsTheGameAtOnceWithOneLineNamingTheDisplay) {
    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    const std::filesystem::path data = folder.Path() / "data";
    constexpr const char* kNoServerThere = ":4093";
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X4093"));
    const struct {
        std::string environment;
        std::string line;
    } kCases[] = {
        {"-u DISPLAY", "error: cannot open a window: there is no display here \\(DISPLAY is not set\\)\n"},
        {fmt::format("DISPLAY={}", kNoServerThere),
         fmt::format("error: cannot open a window: no display answers at DISPLAY={}\n", kNoServerThere)},
    };
    for (const auto& [environment, line] : kCases) {
        // What would have drawn it unseen is not named, as a player's terminal does not name it.
        const std::string command = fmt::format(
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 30 '{}' --data-dir '{}' --size 540x960 "
            "--server off >'{}' 2>&1",
            environment, (Files::ProgramDirectory() / "nuvifin").string(), data.string(), output.string());
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << environment;
        EXPECT_EQ(WEXITSTATUS(status), 1) << environment << ": " << Files::Read(output).value_or("");
        EXPECT_THAT(Files::Read(output).value_or(""), testing::MatchesRegex(line)) << environment;
        EXPECT_FALSE(std::filesystem::exists(data / std::to_string(UserInfo::PlayerUID))) << environment;
    }
}

}  // namespace
}  // namespace nv
