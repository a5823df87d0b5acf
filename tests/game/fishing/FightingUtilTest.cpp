/*
 * Drives the reeling rules of a fight one call at a time and compares the results with sums done
 * by hand. The rules read and write static members of EquipInfo, TargetFishInfo, FightingInfo and
 * FishAllCtrl, so one call affects the next through them. Begin puts these members back to round
 * values; a test that needs others sets them after Begin, calls the rule and reads the same
 * members back. The casting meter has a plain test at the end that does without the fixture.
 */
#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "game/fishing/CastingResultData.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/FightingUtil.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "support/Frames.h"

namespace nv {
namespace {

using enum FIGHTING_LOOPSTATE;
using Fish = TargetFishInfo;

constexpr float kTenthOfATurn = 36;
constexpr float kClose = 0.0005f;

// Round numbers, so that each expectation can be worked out by hand.
class FightingUtilTest : public testing::Test {
protected:
    // The frame runs before Begin, so that Begin has the last word on the shared values.
    FightingUtilTest() {
        RunFrames(1);
        Begin(Fighting1StepCycle);
    }

    // Eight catches lie beyond the lesson counts tried below (0, 1 and 4), so the defaults give
    // the ordinary rules. The gauge starts half full, 50 of 100, and the rate of 0.5 has to be set
    // to match because it is stored separately.
    void Begin(FIGHTING_LOOPSTATE cycle, int catches = 8, float distance = 50) {
        player.play.m_nCatchCnt = catches;
        FightingInfo::Reset();
        FishAllCtrl::s_facCurr = {._fTenLoseSpeed = 3,
                                  ._fTenAddSpeed = 2,
                                  ._fEscapeSpeed = 4,
                                  ._fZoomInNormal = 2,
                                  ._fZoomInSpecial = 5,
                                  ._fZoomInDizzy = 6};
        EquipInfo::m_fPower = 20;
        EquipInfo::m_fTensCount = 100;
        EquipInfo::m_fCurTensCalc = 50;
        EquipInfo::m_fCurTensRate = 0.5f;
        EquipInfo::m_fReelDist = 10;
        EquipInfo::m_fInvReelDist = 6;
        EquipInfo::m_bLoseTens = false;
        EquipInfo::m_fLoseTensVal = 0;
        EquipInfo::m_fOverTensTime = 0;
        Fish::m_fPower = 6;
        Fish::m_fCurHP = 1000;
        Fish::m_fVirDist = distance;
        Fish::m_eCycleState = cycle;
        Fish::m_bJump = false;
    }

    // As a member it is built before the constructor's body runs, so Begin can already write to
    // player.play.
    TestPlayer player{PreparedSave::Named("level7")};
};

TEST_F(FightingUtilTest, ReelingRaisesTheGaugeByTheFishsCycle) {
    const FishData& row = *Fish::CurFishData();
    // The gauge gains twice the listed amount: in Fighting2StepCycle it goes from 50 to 50 + 2 ×
    // 2.2 = 54.4. The two JerkingFail rows take their figure from the current fish's own data.
    const std::pair<FIGHTING_LOOPSTATE, float> kAdded[] = {
        {Nil, 0},
        {Fighting1StepCycle, 0.3f},
        {Fighting2StepCycle, 2.2f},
        {Fighting3StepCycle, 2.2f},
        {DizzyCycle, 0.09f},
        {TempGroggyCycle, 0.01f},
        {StunCycle, 0.0024f},
        {JerkingFail1Cycle, 10 * row.m_fJerkingFail_1_Tension},
        {JerkingFail2Cycle, 10 * row.m_fJerkingFail_2_Tension},
        {RunAwayCycle, 2.1f},
        {DirectionalJumpCycle, 2.3f},
    };
    for (const auto& [cycle, added] : kAdded) {
        // Without a fresh start in each pass the rises would add up.
        Begin(cycle);
        FightingUtil::UpdatePull(kTenthOfATurn);
        EXPECT_NEAR(EquipInfo::m_fCurTensCalc, 50 + 2 * added, kClose) << EnumName(cycle);
        EXPECT_FLOAT_EQ(EquipInfo::m_fCurTensRate, EquipInfo::m_fCurTensCalc / 100);
    }
}

TEST_F(FightingUtilTest, TheFirstTwoCatchesLeaveTheGaugeAloneUnlessTheLineGoesSlack) {
    // The constructor's eight catches apply here, so a call without a turn takes 2.5 off the
    // gauge.
    FightingUtil::UpdatePull(0);
    EXPECT_NEAR(EquipInfo::m_fCurTensCalc, 47.5f, kClose);

    for (const int catches : {0, 1}) {
        Begin(Fighting2StepCycle, catches);
        FightingUtil::UpdatePull(kTenthOfATurn);
        FightingUtil::UpdatePull(0);
        EXPECT_EQ(EquipInfo::m_fCurTensCalc, 50);
    }
    // The second catch is still set from the loop's last pass, yet a slack line takes the gauge
    // from 50 to 46.5 in one call, even while reeling.
    EquipInfo::m_bLoseTens = true;
    EquipInfo::m_fLoseTensVal = 20;
    FightingUtil::UpdatePull(kTenthOfATurn);
    EXPECT_NEAR(EquipInfo::m_fCurTensCalc, 46.5f, kClose);
}

TEST_F(FightingUtilTest, OverTensionIsTimedOnlyWhileItLasts) {
    Begin(Fighting2StepCycle);
    // The first call already passes the limit, 99 + 4.4 = 103.4, and is held at 100. All three
    // frames are therefore timed, including the one that reaches the limit.
    EquipInfo::m_fCurTensCalc = 99;
    for (int frame = 0; frame < 3; ++frame) FightingUtil::UpdatePull(kTenthOfATurn);
    EXPECT_EQ(EquipInfo::m_fCurTensCalc, 100);
    EXPECT_EQ(EquipInfo::m_fCurTensRate, 1);
    EXPECT_FLOAT_EQ(EquipInfo::m_fOverTensTime, 3 * Time::kStep);

    // A single call without a turn clears the time at once, so separate spells at the limit don't
    // add up.
    FightingUtil::UpdatePull(0);
    EXPECT_EQ(EquipInfo::m_fOverTensTime, 0);
}

TEST_F(FightingUtilTest, OnlyAGentleEntryIntoThePowerZoneIsRewardedAndOnlyOnce) {
    Begin(Fighting2StepCycle);
    // One call takes the gauge to 87 + 4.4 = 91.4, inside the zone; the next starts there, so it
    // is no longer an entry.
    EquipInfo::m_fCurTensCalc = 87;
    EXPECT_TRUE(FightingUtil::UpdatePull(kTenthOfATurn));
    // Reading the flag also clears it, so the check after the second call shows whether that call
    // set it again.
    EXPECT_TRUE(std::exchange(FightingInfo::m_bAvoidBreakLine, false));
    EXPECT_FALSE(FightingUtil::UpdatePull(kTenthOfATurn));
    EXPECT_FALSE(FightingInfo::m_bAvoidBreakLine);

    Begin(Fighting2StepCycle);
    // A full turn enters the zone from 50 in one go. The return value reports the entry, while the
    // flag stays unset because the entry was not gentle.
    EXPECT_TRUE(FightingUtil::UpdatePull(360));
    EXPECT_FALSE(FightingInfo::m_bAvoidBreakLine);
}

TEST_F(FightingUtilTest, MovesTheFish) {
    struct Case {
        const char* what;
        FIGHTING_LOOPSTATE cycle;
        float angle;
        float from;
        float to;
        int catches = 8;
        bool isInTheAir = false;
        float hp = 1000;
    };
    // The last columns are catches, in the air and HP; a row that stops early gets 8, false and
    // 1000. The same pull brings a calm fish 0.9 closer and a fierce one 0.15. Letting go moves
    // the fish out by 2.2, but on the second catch by only a fifth of that, 0.44.
    const Case kCases[] = {
        {"calm, with the pull's weight", Fighting1StepCycle, 36, 50, 49.1f},
        {"fierce, without it", Fighting2StepCycle, 36, 50, 49.85f},
        {"dizzy", DizzyCycle, 36, 50, 45},
        {"running", JerkingFail1Cycle, 36, 50, 50},
        {"no cycle", Nil, 36, 50, 50},
        {"near", Fighting3StepCycle, 36, 10, 9.5f},
        {"near and running", RunAwayCycle, 36, 10, 10},
        {"leaping", Fighting1StepCycle, 36, 50, 50, 8, true},
        {"leaping and stunned", StunCycle, 36, 50, 41, 8, true},
        {"leaping, dizzy and near", DizzyCycle, 36, 8, 10.5f, 8, true},
        {"first catch", Fighting1StepCycle, 36, 50, 49.46f, 0},
        {"first catch, spent", Fighting1StepCycle, 36, 50, 48.56f, 0, false, 0},
        {"stun lesson", Fighting1StepCycle, 36, 50, 49.82f, 4},
        {"stun lesson, spent", Fighting1StepCycle, 36, 50, 0.9f, 4, false, 0},
        {"stun lesson, spent and fierce", Fighting2StepCycle, 36, 50, 49.82f, 4, false, 0},
        {"let go", Fighting2StepCycle, 0, 50, 52.2f},
        {"let go, running", RunAwayCycle, 0, 50, 50},
        {"let go, first catch", Fighting2StepCycle, 0, 50, 50, 0},
        {"let go, second catch", Fighting2StepCycle, 0, 50, 50.44f, 1},
        {"let go near", Fighting3StepCycle, 0, 8, 8.15f},
        {"let go near, no cycle", Nil, 0, 8, 8.15f},
        {"let go near, dizzy", DizzyCycle, 0, 8, 8.05f},
    };
    for (const Case& test : kCases) {
        // Begin clears the jump and restores the HP, so a case's own values must go in after it.
        Begin(test.cycle, test.catches, test.from);
        Fish::m_bJump = test.isInTheAir;
        Fish::m_fCurHP = test.hp;
        FightingUtil::UpdateFishDist(test.angle, FightingUtil::PullWeight(6.9f * 360));
        EXPECT_NEAR(Fish::m_fVirDist, test.to, kClose) << test.what;
    }
}

TEST_F(FightingUtilTest, DamageAddsTheOptionsThatFitFishWaterAndHour) {
    MapData river;
    river.m_strWaterType = "River";
    MapInfo::m_dataPlace = &river;
    EquipInfo::GetCurEquip();
    EquipAbilityInfo& equip = EquipInfo::m_lastEquipAttrSet;
    // The lake and skylight options are far larger than the other shares, so counting either by
    // mistake would swamp the sum.
    equip = {.m_fLineBaseTension = 2,
             .m_nReelBaseDMGNoUPG = 10,
             .m_fReelBigFishDMG = 0.5f,
             .m_fReelSkylightDMG = 9,
             .m_nRodBaseDMGNoUPG = 100,
             .m_fRodLittleFishDMG = 0.1f,
             .m_fRodLakeDMG = 9,
             .m_fRodRiverDMG = 0.2f,
             .m_fRodRaysunDMG = 0.3f,
             .m_fBreadDMG = 10,
             .m_fBreadAssignAddDMG = 20};
    EquipInfo::m_fPower = 20;

    Fish::m_fFishLen = 0.6f;
    // A length of 0.6 still counts as little and 0.61 as big. The 120 is 2 × 100 × (0.1 + 0.2 +
    // 0.3); the longer fish loses the 0.1, which leaves 100, and gains 2 × 10 × 0.5 = 10 from the
    // reel.
    EXPECT_NEAR(FightingUtil::UpdateDamage(kTenthOfATurn), 20 + 120 + 22, kClose);
    Fish::m_fFishLen = 0.61f;
    EXPECT_NEAR(FightingUtil::UpdateDamage(kTenthOfATurn), 20 + 100 + 10 + 22, kClose);

    InGameInfo::SetGameMode(1);
    Fish::m_fCurHP = 100;
    FightingUtil::ChangeFishHp(kTenthOfATurn);
    // HP is not held at zero: 100 - 196 = -96. The recorded damage is the whole blow, not just the
    // 100 HP that were left.
    EXPECT_NEAR(Fish::m_fCurHP, -96, kClose);
    EXPECT_NEAR(FightingProcData::fDamage, 196, kClose);
}

TEST_F(FightingUtilTest, ReelingNeverLengthensTheFirstRun) {
    Fish::m_fRunAwayDist = 30;
    // With 10 HP left the run shrinks from 60 to 59, while at zero or below it keeps its length.
    // The negative row matters because ChangeFishHp can leave HP below zero.
    for (const auto& [hp, runEndsAt] : {std::pair{10.f, 59.f}, {0.f, 60.f}, {-0.01f, 60.f}}) {
        Fish::m_fCurRunAwayDist = 60;
        Fish::m_fCurHP = hp;
        FightingUtil::ShortenFirstRun();
        EXPECT_NEAR(Fish::m_fCurRunAwayDist, runEndsAt, kClose) << hp;
    }
}

TEST_F(FightingUtilTest, StrengthIsFixedInLessonsAndBoundedAfterThem) {
    Fish::m_fFishLen = 1000;
    Fish::m_fFishLenRelateHP = 1000;
    // The huge length has no effect on the HP of the three lesson counts; it starts to count at
    // five catches.
    for (const auto& [catches, hp] : {std::pair{0, 150.f}, {1, 220.f}, {4, 300.f}, {5, 4879909.f}}) {
        player.play.m_nCatchCnt = catches;
        Fish::DeriveFromRoll();
        EXPECT_EQ(Fish::m_fCurHP, hp);
    }
    // These values come from the loop's last pass, the one with five catches.
    EXPECT_FLOAT_EQ(Fish::m_fPower, 10);
    EXPECT_FLOAT_EQ(Fish::m_fRunAwayDist, 1000);
    EXPECT_FLOAT_EQ(Fish::m_fLeftRunAwayDist, 20);
}

TEST(CastingResultDataTest, BonusesFollowTheMeter) {
    // Positions 2 and 3 both give 2 percent, so from 3 on the bonus trails the position by one, up
    // to 9 percent at 10.
    const int kPercent[] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int index = 0; index <= 10; ++index) {
        CastingResultData::SetFromMeter(index);
        EXPECT_NEAR(CastingResultData::fAdjustAddition * 100, kPercent[index], kClose);
    }
    EXPECT_FLOAT_EQ(CastingResultData::fAdjustWeightAddition, 0.06f);
}

}  // namespace
}  // namespace nv
