// The readying programs as the window sees them: what they write, how they end, and what it does when one
// cannot start, writes what names no way, stops, or falls silent. Shell scripts stand in for them.

#include <chrono>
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

const GpuState kSprite =
    GpuState::FromText("quads | Unlit/Transparent Colored | - | - | screen | rgba 16x16");
const GpuState kClipped =
    GpuState::FromText("quads | Unlit/Transparent Colored | clipped | - | screen | rgba levels 12x12");
const GpuState kFish =
    GpuState::FromText("mesh | Unlit/FishBt | skinned | depth | screen | rgba levels 16x12");
const std::vector<GpuState> kList = {kSprite, kClipped, kFish};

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

// Until it is done, all that it gave.
std::vector<GpuState> AllGiven(GpuReadier& readier) {
    std::vector<GpuState> given;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    for (bool done = false; !done && std::chrono::steady_clock::now() < giveUp;) {
        done = readier.IsDone();
        for (GpuState& state : readier.TakeReady()) given.push_back(std::move(state));
    }
    return given;
}

TEST(ReadierProcessTest, EachWayOfTheListIsGivenOnceFromAnyOfThePrograms) {
    const Warnings warnings;
    const auto readier = ReadierProcess::Start(
        {Script(Says(kFish) + "sleep 0.1; " + Says(kSprite) + Says(kFish)),
         Script(Says(kClipped) + "echo 'quads | Unlit/Nothing | - | - | screen | -'; " +
                "echo 'mesh | Unlit/Texture | - | depth | picture | rgba levels 12x12'")},
        kList);
    ASSERT_NE(readier, nullptr);
    EXPECT_THAT(AllGiven(*readier), testing::UnorderedElementsAre(kFish, kSprite, kClipped));
    EXPECT_TRUE(readier->IsDone());
    // The way that no shader draws is named; the one that the list lacks is passed over.
    ASSERT_THAT(warnings.Lines(), ElementsAre(HasSubstr("Unlit/Nothing")));
}

TEST(ReadierProcessTest, WaitingForAWayEndsOnceItIsGivenOrCannotBe) {
    const auto readier =
        ReadierProcess::Start({Script("sleep 0.2; " + Says(kClipped) + "sleep 0.2; exit 0")}, kList);
    ASSERT_NE(readier, nullptr);
    EXPECT_FALSE(readier->WaitFor(GpuState::FromText("quads | UI/CtrlGray | - | - | screen | rgba 16x16")));
    EXPECT_TRUE(readier->WaitFor(kClipped));
    EXPECT_THAT(readier->TakeReady(), ElementsAre(kClipped));
    // Never given: the wait ends with the program.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(readier->WaitFor(kFish));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_THAT(AllGiven(*readier), testing::IsEmpty());
}

TEST(ReadierProcessTest, AProgramThatFailsStopsOrFallsSilentEndsWithWhatItGave) {
    struct Case {
        const char* what;
        std::string script;
        const char* warning;
    };
    const Case cases[] = {
        {"fails", Says(kSprite) + "exit 3", "failed (3)"},
        {"is stopped", Says(kSprite) + "kill -9 $$", "signal 9"},
        {"falls silent", Says(kSprite) + "exec sleep 30", "said nothing for"},
    };
    for (const Case& each : cases) {
        const Warnings warnings;
        const auto readier = ReadierProcess::Start({Script(each.script)}, kList, 300ms);
        ASSERT_NE(readier, nullptr) << each.what;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(AllGiven(*readier), ElementsAre(kSprite)) << each.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << each.what;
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
