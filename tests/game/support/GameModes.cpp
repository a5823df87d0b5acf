// Tests switch the game's special modes on by hand, where a player would go through the globe. Run as one
// process, the next test still starts in the ordinary game.

#include <gtest/gtest.h>

#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

class OrdinaryModes : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        TUI_WorldSphere::sm_bChallenge = false;
        TUI_WorldSphere::sm_bChristmasActivities = false;
        TUI_WorldSphere::sm_bNewYearActivities = false;
        TUI_WorldSphere::m_GameEntryType = GameEntryType::None;
        TUI_WorldSphere::m_GameEntrySessionType = GameEntrySessionType::First;
    }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new OrdinaryModes);
    return true;
}();

}  // namespace
}  // namespace nv
