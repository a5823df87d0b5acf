// The game started where no window can open: in a terminal without a desktop, or with a display that is gone.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // With SDL's own reason.
        {fmt::format("DISPLAY={}", kNoServerThere),
         fmt::format(
             "error: cannot open a window: no display answers at DISPLAY={} \\(x11 not available\\)\n",
             kNoServerThere)},
        // A Wayland display that the session's runtime folder does not lead to is not asked, so its library
        // says nothing of its own.
        {fmt::format("-u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0 DISPLAY={}", kNoServerThere),
         fmt::format("error: cannot open a window: no display answers at DISPLAY={} nor at "
                     "WAYLAND_DISPLAY=wayland-0, which XDG_RUNTIME_DIR does not lead to \\([^\n]+\\)\n",
                     kNoServerThere)},
    };
    for (const auto& [environment, line] : kCases) {
        // What would have drawn it unseen is not named, as a player's terminal does not name it. Without
        // --size too, which asks the desktop's size first.
        const std::string command = fmt::format(
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 30 '{}' --data-dir '{}' "
            "--server off >'{}' 2>&1",
            environment, (Files::ProgramDirectory() / "nuvifin").string(), data.string(), output.string());
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << environment;
        EXPECT_EQ(WEXITSTATUS(status), 1) << environment << ": " << Files::Read(output).value_or("");
        EXPECT_THAT(Files::Read(output).value_or(""), testing::MatchesRegex(line)) << environment;
        EXPECT_FALSE(std::filesystem::exists(data / std::to_string(UserInfo::PlayerUID))) << environment;
    }
}

// An X server refuses a connection now and then by itself: a display that does so is asked again, tens of
// milliseconds apart, for a second or two before the game gives up. This one (a listener that hangs up on
// every connection) never answers.
TEST(NoDisplay, ADisplayThatRefusesIsAskedAgainForAWhile) {
    constexpr const char* kRefusing = ":4094";
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X4094"));
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    constexpr std::string_view kAbstract{"\0/tmp/.X11-unix/X4094", 21};
    std::ranges::copy(kAbstract, address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address),
                   offsetof(sockaddr_un, sun_path) + kAbstract.size()),
              0)
        << std::strerror(errno);
    ASSERT_EQ(listen(listener, 64), 0);
    std::atomic<int> connections = 0;
    std::atomic<bool> done = false;
    std::thread hangingUp([&] {
        while (!done) {
            pollfd ready{.fd = listener, .events = POLLIN};
            if (poll(&ready, 1, 50) <= 0) continue;
            if (const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
                ++connections;
                close(connection);
            }
        }
    });

    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    const auto started = std::chrono::steady_clock::now();
    const std::string command = fmt::format(
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY={} timeout 30 '{}' --data-dir '{}' --size 540x960 "
        "--server off >'{}' 2>&1",
        kRefusing, (Files::ProgramDirectory() / "nuvifin").string(), (folder.Path() / "data").string(),
        output.string());
    const int status = std::system(command.c_str());
    const auto took = std::chrono::steady_clock::now() - started;
    done = true;
    hangingUp.join();
    close(listener);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(
        Files::Read(output).value_or(""),
        testing::MatchesRegex(fmt::format(
            "error: cannot open a window: no display answers at DISPLAY={} \\([^\n]+\\)\n", kRefusing)));
    EXPECT_GE(connections, 10) << "asked once";
    EXPECT_GE(took, std::chrono::seconds(1));
    EXPECT_LT(took, std::chrono::seconds(10));
}

}  // namespace
}  // namespace nv
