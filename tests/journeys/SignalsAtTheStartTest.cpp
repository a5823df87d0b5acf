// SIGTERM and Ctrl-C at any moment of a real start: the display's open, the window and its context, the
// shaders and the readying programs, the embedded server, the tables and pictures, the save's first read, the
// first frames.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "support/ChildGame.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using Clock = std::chrono::steady_clock;

// The game in the folder's "data", drawing offscreen with the embedded server, its output in "output". The
// driver's shader cache is `cache`; `mark` is in the environment of the game and so of all that it starts.
pid_t StartTheGame(const TemporaryFolder& folder, const std::filesystem::path& cache,
                   const std::string& mark) {
    return StartTheChildGame(
        folder, {.server = "embedded",
                 .given = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                           "MESA_SHADER_CACHE_DIR=" + cache.string(), "NUVIFIN_TEST_MARK=" + mark},
                 .left = {"DISPLAY", "WAYLAND_DISPLAY"},
                 .signalsAsATerminalGives = true});
}

// The processes still running whose environment holds the mark.
std::vector<pid_t> StillRunning(const std::string& mark) {
    std::vector<pid_t> running;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::optional<std::string> environment = Files::Read(entry.path() / "environ");
        if (environment && environment->find("NUVIFIN_TEST_MARK=" + mark + '\0') != std::string::npos)
            running.push_back(std::stoi(name));
    }
    return running;
}

// The player's level and gold as a start of the game reads them from the folder.
std::string WhatThePlayerHas(const std::filesystem::path& data) {
    PilotOptions options;
    options.game.server = "off";
    options.game.dataDirectory = data;
    options.game.phoneDirectory = data.parent_path() / "phone";
    Pilot pilot(options);
    pilot.AwaitThat("the home scene", UISceneManager::IsInMain);
    return fmt::format("level {} gold {}", UserInfo::UserData().Level(), UserInfo::UserData().Gold());
}

// Either signal, sent at each of a spread of moments of a start (with the driver's shader cache empty, so
// that the shaders compile and the readying programs start, or filled by an earlier start), ends the game
// soon: killed by the signal at once before it has anything to save, or ended as a player's quit ends it.
// Nothing that it started runs on, and the save is as it was.
TEST(SignalsAtTheStart, EndTheGameSoonAtEveryMomentLeavingNothingRunningAndTheSaveAsItWas) {
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    {
        PilotOptions options{.save = PreparedSave::Named("level7")};
        options.game.server = "off";
        options.game.dataDirectory = data;
        options.game.phoneDirectory = folder.Path() / "phone";
        Pilot pilot(options);
        pilot.AwaitThat("the home scene", UISceneManager::IsInMain);
        UserInfo::UserData().SetGold(4321);
        ASSERT_TRUE(UserInfo::SaveNow("FightingEnd"));
        DiskWriter::WaitForAll();
    }
    const std::string before = WhatThePlayerHas(data);
    ASSERT_EQ(before, "level 7 gold 4321");

    // Until the frames run, the game has read nothing to save and ends at once; from the first frame it quits
    // as a player quits, once the frame that is being drawn is done (a first one, with pictures to load and
    // shaders to compile, took up to 1.9 s on four busy cores, and 4.3 s on a machine at a load of sixty),
    // saving and closing its server. One deaf to the signal runs on to the 20 s that the wait gives it.
    constexpr auto kAtOnce = std::chrono::milliseconds(500);
    constexpr auto kQuitting = std::chrono::seconds(8);
    // Not after a delay but as the embedded server's socket appears: the server has started and the first
    // scene is still to load, before any frame.
    constexpr int kAsTheServerListens = -1;
    const std::filesystem::path filledCache = folder.Path() / "filled cache";
    const struct {
        int signal;
        int afterMilliseconds;
        bool emptyCache;
    } kCases[] = {
        {SIGTERM, 0, true},
        {SIGINT, 3, false},
        {SIGTERM, 10, true},
        {SIGINT, 25, true},
        {SIGTERM, 50, false},
        {SIGINT, 80, true},
        {SIGTERM, 120, false},
        {SIGINT, 170, true},
        {SIGTERM, 250, true},
        {SIGINT, 350, false},
        {SIGTERM, 500, true},
        {SIGINT, 700, false},
        {SIGTERM, 950, true},
        {SIGINT, 1300, true},
        {SIGTERM, 1700, false},
        {SIGINT, 2200, true},
        {SIGTERM, 3000, false},
        {SIGINT, 4500, true},
        {SIGTERM, kAsTheServerListens, true},
        {SIGINT, kAsTheServerListens, false},
    };
    // The loading after the server listens takes about 45 ms with the cache filled; on a busy machine this
    // test can see the socket only once the frames have begun. So a start that quit through its frames is
    // tried again: one that waits for the frames (as the start did when the library took the signals from
    // its first step) is never killed, however many times it is tried.
    constexpr int kTriesAsTheServerListens = 6;
    int run = 0;
    // Starts the game, sends it the signal and checks how it ended; true if the signal killed it.
    const auto startAndSignal = [&](int signal, int afterMilliseconds, bool emptyCache,
                                    const std::string& at) {
        const bool asTheServerListens = afterMilliseconds == kAsTheServerListens;
        const std::filesystem::path cache =
            emptyCache ? folder.Path() / fmt::format("empty cache {}", run) : filledCache;
        const std::string mark = fmt::format("{}-{}", getpid(), run++);
        // One left by a start that a signal ended.
        const std::filesystem::path socket = data / "server.sock";
        std::filesystem::remove(socket);
        const pid_t game = StartTheGame(folder, cache, mark);
        if (game <= 0) return false;  // none started, which has failed the test
        if (asTheServerListens) {
            const Clock::time_point started = Clock::now();
            while (!std::filesystem::exists(socket) && Clock::now() - started < std::chrono::seconds(20))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            EXPECT_TRUE(std::filesystem::exists(socket)) << at << ": no socket";
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMilliseconds));
        }
        const Clock::time_point sent = Clock::now();
        EXPECT_EQ(kill(game, signal), 0) << at;
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(game, &status, WNOHANG)) == 0 &&
               Clock::now() - sent < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const Clock::duration took = Clock::now() - sent;
        if (ended == 0) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
        }
        EXPECT_EQ(ended, game) << at << ": deaf to it";
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == signal;
        EXPECT_LT(took, killed ? kAtOnce : kQuitting)
            << at << ": " << (killed ? "killed" : "quit") << " after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << at << ": status " << status;
        EXPECT_EQ(Files::Read(folder.Path() / "output").value_or(""), "") << at;
        // What the game started ends with it: a readying program once it finds its parent gone.
        std::vector<pid_t> running = StillRunning(mark);
        for (int look = 0; look < 200 && !running.empty(); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            running = StillRunning(mark);
        }
        EXPECT_THAT(running, testing::IsEmpty()) << at << ": left running";
        for (const pid_t left : running) kill(left, SIGKILL);
        return killed;
    };
    for (const auto& [signal, afterMilliseconds, emptyCache] : kCases) {
        const bool asTheServerListens = afterMilliseconds == kAsTheServerListens;
        const std::string at = fmt::format(
            "{} {}{}", strsignal(signal),
            asTheServerListens ? "as the server listens" : fmt::format("after {} ms", afterMilliseconds),
            emptyCache ? " with an empty shader cache" : "");
        if (!asTheServerListens) {
            startAndSignal(signal, afterMilliseconds, emptyCache, at);
            continue;
        }
        const bool failedBefore = HasFailure();
        bool killed = false;
        int tried = 0;
        while (tried < kTriesAsTheServerListens && !killed && (failedBefore || !HasFailure())) {
            killed = startAndSignal(signal, afterMilliseconds, emptyCache, at);
            ++tried;
        }
        EXPECT_TRUE(killed) << at << ": the signal waited for the frames at each of " << tried << " starts";
    }
    EXPECT_EQ(WhatThePlayerHas(data), before);
}

}  // namespace
}  // namespace nv
