// The readying programs as the window sees them: their shares, what they write, how they end, and what the
// window does when one cannot start, writes what names no way, stops, falls silent or never stops talking.
// Shell scripts stand in for them.

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/ReadierProcess.h"
#include "support/NoDescriptorsLeft.h"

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
    // sprites' and the fish's, goes on writing.
    const auto readier = ReadierProcess::Start(
        {Script("sleep 0.2; " + Says(kSprite)), Script(Says(kClipped) + "sleep 5; " + Says(kFish))}, kList);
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
        std::chrono::milliseconds silence;
        const char* warning;
    };
    const Case cases[] = {
        {"fails", Says(kSprite) + "exit 3", ReadierProcess::kSilence, "failed (3)"},
        {"is killed", Says(kSprite) + "kill -9 $$", ReadierProcess::kSilence, "signal 9"},
        {"falls silent", Says(kSprite) + "exec sleep 30", 500ms, "has given no way for 500 ms"},
        {"says the same forever", "while true; do " + Says(kSprite) + "sleep 0.05; done", 500ms,
         "has given no way for 500 ms"},
        {"lingers once it has said all", Says(kSprite) + "exec sleep 30 >&-", 500ms, "has not ended"},
    };
    for (const Case& each : cases) {
        const Warnings warnings;
        const auto readier = ReadierProcess::Start({Script(each.script)}, kList, each.silence);
        ASSERT_NE(readier, nullptr) << each.what;
        EXPECT_THAT(AllGiven(*readier), ElementsAre(kSprite)) << each.what;
        EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr(each.warning))) << each.what;
    }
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
    // One that starts is enough.
    const auto readier = ReadierProcess::Start({{"/no/such/program"}, Script(Says(kFish))}, kList);
    ASSERT_NE(readier, nullptr);
    EXPECT_THAT(AllGiven(*readier), ElementsAre(kFish));
}

}  // namespace
}  // namespace nv
