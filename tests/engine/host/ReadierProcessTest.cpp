// The readying programs as the window sees them: their shares, what they write, how they end, and what the
// window does when one cannot start, writes what names no way, stops, hangs, falls silent or never stops
// talking, and when the game that started them is killed.
// Shell scripts stand in for them.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/host/ReadierProcess.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "support/NoDescriptorsLeft.h"
#include "support/TemporaryFolder.h"
#include "support/UserOfItsOwn.h"

namespace nv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

GpuState Way(const char* text) {
    return GpuState::FromText(text);
}

// Three programs: the sprites', with two ways, the clipped sprites' and the fish's.
const GpuState kSprite = Way("quads | Unlit/Transparent Colored | - | - | screen | rgba 16x16");
const GpuState kSpriteWithLevels =
    Way("quads | Unlit/Transparent Colored | - | - | screen | rgba levels 12x12");
const GpuState kClipped = Way("quads | Unlit/Transparent Colored | clipped | - | screen | rgba levels 12x12");
const GpuState kFish = Way("mesh | Unlit/FishBt | skinned | depth | screen | rgba levels 16x12");
const std::vector<GpuState> kList = {kSprite, kClipped, kFish, kSpriteWithLevels};

std::vector<std::string> Script(const std::string& script) {
    return {"/bin/sh", "-c", script};
}

std::string Says(const GpuState& state) {
    return "echo '" + state.ToText() + "'; ";
}

class Warnings {
public:
    Warnings()
        : m_listener(Log::AddListener([this](Log::Level level, const std::string& line) {
              if (level == Log::Level::Warning) m_lines.push_back(line);
          })) {}
    ~Warnings() { Log::RemoveListener(m_listener); }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    int m_listener;
};

// All that it gave, once it is done. Fails the test if it is not done in a minute.
std::vector<GpuState> AllGiven(GpuReadier& readier) {
    std::vector<GpuState> given;
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < giveUp) {
        done = readier.IsDone();
        for (GpuState& state : readier.TakeReady()) given.push_back(std::move(state));
    }
    EXPECT_TRUE(done);
    return given;
}

TEST(ReadierProcessTest, EveryProgramIsInOneShareAndTheSharesAreAboutAsLong) {
    // The sprites' two ways go together; the other two programs share the other part.
    EXPECT_THAT(ReadierProcess::ShareOf(kList, 0, 2), ElementsAre(kSprite, kSpriteWithLevels));
    EXPECT_THAT(ReadierProcess::ShareOf(kList, 1, 2), ElementsAre(kClipped, kFish));
    for (const int parts : {1, 3, 5}) {
        std::map<GpuState, int> shares;
        for (int part = 0; part < parts; ++part) {
            for (const GpuState& state : ReadierProcess::ShareOf(kList, part, parts)) ++shares[state];
        }
        EXPECT_EQ(shares.size(), kList.size()) << parts;
        for (const auto& [state, count] : shares) EXPECT_EQ(count, 1) << state.ToText() << " in " << parts;
    }
    EXPECT_THAT(ReadierProcess::ShareOf(kList, 0, 1), testing::ContainerEq(kList));
}

TEST(ReadierProcessTest, EachWayOfTheListIsGivenOnceAndNothingElse) {
    const Warnings warnings;
    const std::string tooLong(5000, 'x');
    const auto readier = ReadierProcess::Start(
        {Script(Says(kFish) + "sleep 0.1; " + Says(kSprite) + Says(kFish)),
         Script(Says(kClipped) + "echo 'quads | Unlit/Nothing | - | - | screen | -'; " +
                "echo 'mesh | Unlit/Texture | - | depth | picture | rgba levels 12x12'; " + "printf '" +
                tooLong + "'; sleep 0.1; " + Says(kSpriteWithLevels))},
        kList);
    ASSERT_NE(readier, nullptr);
    // The way at the end of the line that was too long is not taken.
    EXPECT_THAT(AllGiven(*readier), UnorderedElementsAre(kFish, kSprite, kClipped));
    // The way that no shader draws is named; the one that the list lacks is passed over.
    ASSERT_THAT(warnings.Lines(), ElementsAre(HasSubstr("Unlit/Nothing")));
}

TEST(ReadierProcessTest, AFrameWaitsForAWayOnlyWhileTheProgramOfItsShareWrites) {
    // The first readies the sprites' share and ends without the way with levels; the second, the clipped
    // sprites' and the fish's, goes on working.
    const auto readier = ReadierProcess::Start(
        {Script("sleep 0.2; " + Says(kSprite)), Script(Says(kClipped) + "while :; do :; done")}, kList,
        {.silence = 60s});
    ASSERT_NE(readier, nullptr);
    EXPECT_FALSE(readier->WaitFor(Way("quads | UI/CtrlGray | - | - | screen | rgba 16x16")));
    EXPECT_TRUE(readier->WaitFor(kSprite));
    EXPECT_THAT(readier->TakeReady(), testing::Contains(kSprite));
    EXPECT_TRUE(readier->WaitFor(kSpriteWithLevels));
    EXPECT_FALSE(readier->IsDone());
    EXPECT_THAT(readier->TakeReady(), testing::Not(testing::Contains(kSpriteWithLevels)));
}

TEST(ReadierProcessTest, AProgramThatFailsStopsOrGivesNothingNewEndsWithWhatItGave) {
    struct Case {
        const char* what;
        std::string script;
        const char* warning;
    };
    const Case cases[] = {
        {"fails", Says(kSprite) + "exit 3", "failed (3)"},
        {"is killed", Says(kSprite) + "kill -9 $$", "signal 9"},
        {"is stopped", Says(kSprite) + "kill -STOP $$", "has stood still for"},
        {"falls silent", Says(kSprite) + "exec sleep 30", "has stood still for"},
        {"hangs once it has said all", Says(kSprite) + "exec sleep 30 >&-", "once it had said all"},
        {"says the same forever", "while true; do " + Says(kSprite) + "done", "has given no way for"},
        {"never ends once it has said all", Says(kSprite) + "exec >&-; while true; do :; done",
         "has not ended"},
    };
    for (const Case& each : cases) {
        const Warnings warnings;
        const auto start = std::chrono::steady_clock::now();
        // A silence of a second of its processor time, which a busy machine may take many seconds to give it,
        // and of five on the clock, which it takes at most.
        const auto readier =
            ReadierProcess::Start({Script(each.script)}, kList, {.silence = 1s, .silenceOnTheClock = 5s});
        ASSERT_NE(readier, nullptr) << each.what;
        EXPECT_THAT(AllGiven(*readier), ElementsAre(kSprite)) << each.what;
        EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr(each.warning))) << each.what;
        // Given up within a few seconds, not at the end of a long silence; what it ran ends with it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << each.what;
    }
}

// On a busy machine one way can take seconds to compile, while the program takes what processor time it is
// given: its silence is counted in that time, not the clock's. This one works a little every tenth of a
// second, as a program does that the machine gives little of its time, and gives its next way after about
// 1.5 s on the clock.
TEST(ReadierProcessTest, AProgramThatWorksIsNotGivenUpForBeingSlow) {
    const Warnings warnings;
    const std::string slowly =
        "i=0; while [ $i -lt 15 ]; do j=0; while [ $j -lt 4000 ]; do j=$((j+1)); done; sleep 0.1; "
        "i=$((i+1)); done; ";
    const auto readier = ReadierProcess::Start(
        {Script(Says(kSprite) + slowly + Says(kClipped) + slowly + Says(kFish))}, kList, {.silence = 500ms});
    ASSERT_NE(readier, nullptr);
    EXPECT_THAT(AllGiven(*readier), ElementsAre(kSprite, kClipped, kFish));
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

// One hung busy in its driver takes all the processor time that it is given, which a busy machine gives it
// little of: its silence is bounded on the clock too, so that nothing waits for it longer, however busy.
TEST(ReadierProcessTest, AProgramHungBusyIsGivenUpOnTheClockToo) {
    const Warnings warnings;
    const auto start = std::chrono::steady_clock::now();
    const auto readier = ReadierProcess::Start({Script(Says(kSprite) + "while :; do :; done")}, kList,
                                               {.silence = 60s, .silenceOnTheClock = 1s});
    ASSERT_NE(readier, nullptr);
    EXPECT_THAT(AllGiven(*readier), ElementsAre(kSprite));
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("has given no way for")));
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("on the clock")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(ReadierProcessTest, FramesWaitForAProgramThatGivesNothingOnlyABoundInAll) {
    // Busy for ever, so that it never stands still, and never gives the three ways of its share.
    const ReadierProcess::Bounds bounds{.silence = 60s, .waitingInAll = 600ms};
    const auto readier = ReadierProcess::Start({Script("while true; do :; done")}, kList, bounds);
    ASSERT_NE(readier, nullptr);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 5; ++frame) {
        for (const GpuState& way : {kSprite, kClipped, kFish}) EXPECT_TRUE(readier->WaitFor(way));
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 600ms);
    EXPECT_LT(waited, 3s);
    EXPECT_FALSE(readier->IsDone());
}

// The game killed at once: a program that it started, hung, goes with it.
TEST(ReadierProcessTest, AProgramEndsWithTheGameThatStartedItEvenKilled) {
    const TemporaryFolder folder;
    const std::filesystem::path named = folder.Path() / "pid";
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const auto readier =
            ReadierProcess::Start({Script("echo $$ > " + named.string() + ".part; mv " + named.string() +
                                          ".part " + named.string() + "; kill -STOP $$")},
                                  kList);
        pause();
        _exit(0);
    }
    std::string text;
    for (int i = 0; i < 500 && text.empty(); ++i) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(named) >> text;
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_FALSE(text.empty());
    const pid_t program = std::stoi(text);
    const auto IsGone = [&] {
        std::ifstream stat("/proc/" + text + "/stat");
        std::string pid, name, state;
        return !(stat >> pid >> name >> state) || state == "Z" || state == "X";
    };
    for (int i = 0; i < 300 && !IsGone(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(IsGone());
    if (!IsGone()) kill(program, SIGKILL);
}

TEST(ReadierProcessTest, ProgramsThatCannotStartAreNoReadier) {
    const Warnings warnings;
    EXPECT_EQ(ReadierProcess::Start({{"/no/such/program"}}, kList), nullptr);
    EXPECT_EQ(ReadierProcess::Start({}, kList), nullptr);
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("cannot start /no/such/program")));
    // With no descriptor left (in the plain build: the sanitizers need some of their own).
    if (!kSanitizersNeedDescriptors) {
        {
            const NoDescriptorsLeft exhausted;
            EXPECT_EQ(ReadierProcess::Start({Script(Says(kFish))}, kList), nullptr);
        }
        EXPECT_THAT(warnings.Lines().back(), HasSubstr("no pipe"));
    }
    // With no task left to the user, as one of its own (which only root can become) allowed this process
    // alone.
    if (geteuid() == 0) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const uid_t user = UserOfItsOwn();
            const rlimit limit{1, 1};
            if (setgid(user) != 0 || setuid(user) != 0 || setrlimit(RLIMIT_NPROC, &limit) != 0) _exit(2);
            const Warnings inTheChild;
            const bool refused = ReadierProcess::Start({Script(Says(kFish))}, kList) == nullptr;
            _exit(refused && !inTheChild.Lines().empty() &&
                          inTheChild.Lines().back().find(std::strerror(EAGAIN)) != std::string::npos
                      ? 0
                      : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // One that starts is enough.
    const auto readier = ReadierProcess::Start({{"/no/such/program"}, Script(Says(kFish))}, kList);
    ASSERT_NE(readier, nullptr);
    EXPECT_THAT(AllGiven(*readier), ElementsAre(kFish));
}

// The real program, readying its share into an empty cache: it draws into one pixel on the thread that asks,
// where its driver would start a thread for each core. Under a user's limit of tasks, those threads were
// what the game's own needed.
TEST(ReadierProcessTest, TheReadyingProgramDrawsWithNoThreadsOfItsDriver) {
    const TemporaryFolder cache;
    const std::string program = (Files::ProgramDirectory() / "nuvifin-ready").string();
    const std::string command = "MESA_SHADER_CACHE_DIR=" + cache.Path().string() +
                                " SDL_VIDEODRIVER=offscreen " + program + " --assets " +
                                Assets::Root().string() + " --part 0 --parts 8";
    const auto readier = ReadierProcess::Start({Script("exec env " + command)}, GpuState::ListOfTheGame());
    ASSERT_NE(readier, nullptr);
    // Its tasks, while it runs: the shell runs it in its own place, as this thread's only child.
    std::size_t most = 0;
    std::vector<GpuState> given;
    pid_t child = 0;
    std::ifstream(std::filesystem::path("/proc/self/task") / std::to_string(gettid()) / "children") >> child;
    ASSERT_GT(child, 0);
    const std::string tasks = "/proc/" + std::to_string(child) + "/task";
    while (!readier->IsDone()) {
        std::error_code gone;
        const auto counted = std::distance(std::filesystem::directory_iterator(tasks, gone), {});
        if (!gone) most = std::max(most, std::size_t(counted));
        for (GpuState& state : readier->TakeReady()) given.push_back(std::move(state));
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_THAT(given, testing::Not(testing::IsEmpty()));
    // Its own, and those that write the driver's cache, up to four as the writing needs them.
    EXPECT_GE(most, 1u);
    EXPECT_LE(most, 5u);
}

}  // namespace
}  // namespace nv
