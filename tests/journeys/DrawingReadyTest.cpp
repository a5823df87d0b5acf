// No frame of play waits for the driver to compile a way of drawing: trips through home, its windows, the
// aquarium, the water, the challenge and a new player's first steps draw only with ways that
// content/shaders/draws.txt lists and that were readied before the frame that drew them.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include "engine/host/Window.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GpuState.h"
#include "engine/scene/Frame.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "pilot/Pilot.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// The driver's shader cache switched off, so that no readying program starts and the window readies every way
// itself, as on one core.
struct WindowReadiesAlone {
    WindowReadiesAlone() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); }
    ~WindowReadiesAlone() { unsetenv("MESA_SHADER_CACHE_DISABLE"); }
};

// The driver's shader cache in an empty folder of the test's own, as on a new player's machine. In the user's
// own, the stamp that an earlier run left there once every way was ready would start no readying program, and
// every later run would draw its trips as the window that readies alone does.
struct CacheOfItsOwn {
    static constexpr const char* kName = "MESA_SHADER_CACHE_DIR";
    CacheOfItsOwn() {
        if (const char* value = std::getenv(kName)) before = value;
        setenv(kName, folder.Path().c_str(), 1);
    }
    ~CacheOfItsOwn() { before ? setenv(kName, before->c_str(), 1) : unsetenv(kName); }
    CacheOfItsOwn(const CacheOfItsOwn&) = delete;

    TemporaryFolder folder;
    std::optional<std::string> before;
};

int ProgramsStarted() {
    std::ifstream children(std::filesystem::path("/proc/self/task") / std::to_string(gettid()) / "children");
    int started = 0;
    for (int id = 0; children >> id;) ++started;
    return started;
}

bool ACoreIsLeftForReadying() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 1;
}

// Plays the script in a window that is played in, once the start has readied its ways, and gives the ways
// that a frame drew before they were ready, in the order they were first drawn, which is the list's.
std::vector<std::string> DrawnBeforeReady(PilotOptions options, const std::function<void(Pilot&)>& play) {
    const bool alone = std::getenv("MESA_SHADER_CACHE_DISABLE");
    const CacheOfItsOwn cache;
    // Small, for speed: what the driver compiles does not depend on the size of the screen.
    Window window({.width = 160, .height = 284, .offscreen = true, .asInPlay = true});
    if (!alone && ACoreIsLeftForReadying())
        EXPECT_GT(ProgramsStarted(), 0) << "the trip is not drawn with the readying programs";
    Pilot pilot(std::move(options));
    // The start's own screens may draw before the ways they use are ready: the start waits behind them.
    std::vector<std::string> notReady;
    // While the start or a change of scene waits for the readying programs, which work on the clock, frames
    // go no faster than the pilot's own clock (60 a second), in which it judges a lock held past 30 s: a
    // small window drew 1,800 frames in 7 s on a busy machine while the programs were still at work.
    constexpr auto kPilotsFrame = std::chrono::microseconds(1'000'000 / 60);
    auto lastFrame = std::chrono::steady_clock::now();
    pilot.runFrame = [&] {
        const bool preparing = Shader::IsPreparing();
        if (preparing) std::this_thread::sleep_until(lastFrame + kPilotsFrame);
        lastFrame = std::chrono::steady_clock::now();
        Frame::Run();
        window.DrawFrame();
        for (std::string& line : window.TakeDrawsNotReady()) {
            if (!preparing && std::ranges::find(notReady, line) == notReady.end()) notReady.push_back(line);
        }
    };
    while (Shader::IsPreparing()) pilot.Step();
    play(pilot);
    pilot.runFrame = [] { Frame::Run(); };
    return notReady;
}

std::vector<std::string> DrawnBeforeReady(PilotOptions options, std::string_view script) {
    return DrawnBeforeReady(std::move(options), [script](Pilot& pilot) { pilot.Run(script); });
}

std::string Missing(const std::vector<std::string>& lines) {
    return fmt::format("drawn before they were ready; content/shaders/draws.txt wants:\n{}",
                       fmt::join(lines, "\n"));
}

// Home with fish in its tank, its windows (the handbook's fish with its model), the aquarium with its fish,
// and the water: a cast with its line, and two catches.
TEST(DrawingReadyTest, ATripDrawsOnlyWithWaysReadiedBeforeItsFrames) {
    std::string script = "home\nstock 3\nwait 2";
    constexpr std::pair<const char*, const char*> kWindows[] = {
        {"tap bottomRight/bag", "back"},
        {"tap bottomRight/handbook\nwait 2\ntap UI_HandBook/**/right\nwait 1.5\n"
         "tap UI_HandBook/**/Fish_01_01_01\nwait 1.5\ntap UI_HandBook/**/Fish_01_01_01",
         "back\nwait 1\nback\nwait 1\nback"},
        {"tap toggle\ntap chest", "back"},
        {"rewards wheel", "tap second/**/close"},
        {"tap recharge", "back"},
        {"tap bottomRight/aquarium\nawait ViewInner_InAqua/**/sellAll\nwait 1\ntap slot0/fish",
         "back\nwait 1\nback"}};
    for (const auto& [open, close] : kWindows) script += fmt::format("\n{}\nwait 4\n{}\nwait 4", open, close);
    script += "\nrecover\nfish 2";

    const std::vector<std::string> notReady = DrawnBeforeReady({.save = PreparedSave::Named("rich")}, script);
    EXPECT_TRUE(notReady.empty()) << Missing(notReady);
}

// The challenge's chapter window with its five fish drawn into a picture, the loading screen's pale shapes of
// the fish not yet landed, and the challenge's own scenery at the water.
TEST(DrawingReadyTest, TheChallengeDrawsOnlyWithWaysReadiedBeforeItsFrames) {
    PilotOptions options{.save = PreparedSave::Named("late")};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    const std::vector<std::string> notReady =
        DrawnBeforeReady(std::move(options),
                         "home\nwait 2\ndismiss\nwait 1\ntap challenge\nwait 2\ntap chapter1/island\nwait 2\n"
                         "tap ViewTiny_ChallengeShow/**/main\nawait m_sprReelIcon 30\nwait 3");
    EXPECT_TRUE(notReady.empty()) << Missing(notReady);
}

// The globe's last place, dressed for the New Year: its sky, moon, clouds, snow and tower.
TEST(DrawingReadyTest, TheNewYearsPlaceDrawsOnlyWithWaysReadiedBeforeItsFrames) {
    const std::vector<std::string> notReady = DrawnBeforeReady(
        {.date = {2027, 2, 6, 10, 30, 0}, .save = PreparedSave::Named("late")}, [](Pilot& pilot) {
            pilot.Run("home\nwait 2\ndismiss\nwait 1");
            TUI_WorldSphere::Instance()->PassStartInit(TUI_WorldSphere::PLACES_NUM - 1, false);
            pilot.Tap("ViewTiny_PassStart/**/zqwzqw");
            pilot.Run("await m_sprReelIcon 30\nwait 4");
        });
    EXPECT_TRUE(notReady.empty()) << Missing(notReady);
}

// A new player's first steps: the welcome blurs the water behind it.
TEST(DrawingReadyTest, ANewPlayersFirstStepsDrawOnlyWithWaysReadiedBeforeTheirFrames) {
    const std::vector<std::string> notReady = DrawnBeforeReady(
        {},
        "await ViewTiny_Quest\nwait 1\nback\nawait ViewTiny_TutComplete\nwait 2\n"
        "tap ViewTiny_TutComplete/**/sure\nwait 1\ntap ViewTiny_TutComplete/**/sure\nwait 2");
    EXPECT_TRUE(notReady.empty()) << Missing(notReady);
}

// Where the window readies every way itself, a new player's first place comes once its own ways are ready,
// the rest held back: its first trip draws only with those, and the rest are readied while the player reads
// the first place's quest, so that the change of scene after it (home, then the aquarium) waits for none.
TEST(DrawingReadyTest, AloneTheWindowReadiesANewPlayersFirstPlaceFirstAndTheRestWhileThePlayerReads) {
    const WindowReadiesAlone alone;
    std::size_t ofTheFirstPlace = 0;
    const std::size_t ways = GpuState::ListOfTheGame(&ofTheFirstPlace).size();
    ASSERT_LT(ofTheFirstPlace, ways);
    bool heldAsTheFirstPlaceCame = false;
    bool heldAfterTheQuest = true;
    const std::vector<std::string> notReady = DrawnBeforeReady({}, [&](Pilot& pilot) {
        heldAsTheFirstPlaceCame = Shader::HoldsWaysBack();
        pilot.Run("await ViewTiny_Quest\nwait 2");
        heldAfterTheQuest = Shader::HoldsWaysBack();
        pilot.Run(
            "back\nawait ViewTiny_TutComplete\nwait 1\n"
            "tap ViewTiny_TutComplete/**/sure\nwait 1\ntap ViewTiny_TutComplete/**/sure\n"
            "await overReel/text\nwait 0.5\ntap 320 450\nwait 1\nfish 1\nwait 1\nfish 4\nwait 1");
        pilot.Run("tap back\nawait goFishing\nwait 2\ntap bottomRight/aquarium\nwait 3");
    });
    EXPECT_TRUE(heldAsTheFirstPlaceCame);
    EXPECT_FALSE(heldAfterTheQuest);
    EXPECT_FALSE(Shader::HoldsWaysBack());
    EXPECT_TRUE(notReady.empty()) << Missing(notReady);
}

// A returning player's home, where the window readies every way itself, waits for them all: the tank's fish
// and the aquarium's, which a new player's first place holds back.
TEST(DrawingReadyTest, AloneTheWindowReadiesEveryWayBeforeHome) {
    const WindowReadiesAlone alone;
    bool heldAtHome = true;
    const std::vector<std::string> notReady =
        DrawnBeforeReady({.save = PreparedSave::Named("rich")}, [&](Pilot& pilot) {
            pilot.Run("home");
            heldAtHome = Shader::HoldsWaysBack();
            pilot.Run(
                "stock 3\nwait 2\ntap bottomRight/aquarium\nawait ViewInner_InAqua/**/sellAll\n"
                "wait 1\ntap slot0/fish\nwait 2");
        });
    EXPECT_FALSE(heldAtHome);
    EXPECT_TRUE(notReady.empty()) << Missing(notReady);
}

}  // namespace
}  // namespace nv
