// Play goes on while the process has no file descriptor left, as when strangers on the machine hold all that
// its limit allows: what cannot be opened now is said as such and read once it can be.

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/player/UserInfo.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "support/NoDescriptorsLeft.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using testing::HasSubstr;

// Plays the script from a prepared save: no error, nothing called missing, and what was not opened was said.
// Each game is a process's first, as a player's would be, so that nothing is read already.
void ExpectPlayGoesOn(const char* save, std::uint64_t seed, const std::string& script, int landed) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    std::vector<std::string> said;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level >= Log::Level::Warning) said.push_back(line);
    });
    {
        Pilot pilot({.seed = seed, .save = PreparedSave::Named(save)});
        EXPECT_NO_THROW(pilot.Run(script));
        EXPECT_EQ(UserInfo::PlayData().m_nCatchCnt, PreparedSave::Named(save).catches + landed);
    }
    Log::RemoveListener(listener);
    EXPECT_THAT(said, testing::Contains(HasSubstr("cannot be opened now: Too many open files")));
    EXPECT_THAT(said, testing::Not(testing::Contains(HasSubstr("missing"))));
}

// Home's gifts swing again once the descriptors are back.
TEST(NoDescriptorsLeft, JustAfterHomeNothingIsCalledMissingAndHomeGoesOn) {
    ExpectPlayGoesOn(
        "returning", 5,
        "home\nwait 1\ndescriptors none\nwait 3\ndescriptors back\nwait 1\nexpect locked == false", 0);
}

// The panels and effects that open on the way are passed over, and the fish is landed.
TEST(NoDescriptorsLeft, AtACastAndItsFightNothingIsCalledMissingAndTheFishIsLanded) {
    ExpectPlayGoesOn("rich", 1, "home\ngofishing 1\ndescriptors none\ncast\nfight\ndescriptors back\nwait 1",
                     1);
}

// The picture of a failure may fail too, for the same want: the pilot names the first failure.
TEST(NoDescriptorsLeft, ThePilotsFailureShotNamesTheFirstFailure) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    const TemporaryFolder folder;
    const PilotRun run = PilotRun::Of({"--failure-shot", (folder.Path() / "failure.png").string()},
                                      "home\nwait 1\ndescriptors none\nexpect level == 99");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("pilot: line 4 (expect level == 99)")) << run.output;
    EXPECT_THAT(run.output, HasSubstr("the failure's picture failed as well")) << run.output;
}

}  // namespace
}  // namespace nv
