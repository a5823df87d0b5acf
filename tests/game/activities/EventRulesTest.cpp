/*
 * Checks event rules by moving time and shared state by hand and reading what the rules make of
 * them. RunSeconds drives the two game clocks, Calendar::Advance moves the day that resets the New
 * Year tasks, and GameEntryTime::SetNowTime sets the moment at which an offer is judged. Switches,
 * the fishing place and offers are written straight into the shared objects that the rules read.
 */
#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "game/activities/AutumnActivityData.h"
#include "game/activities/GameEntryTime.h"
#include "game/activities/XinChunCommon.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/ProductCollection.h"
#include "support/Frames.h"

namespace nv {
namespace {

TEST(GameClock, CountsFromWhenTheTimeWasStored) {
    // These seconds pass before a time is stored and must not count: the first reading after
    // SetNowTime is the stored time itself.
    RunSeconds(30);
    EXPECT_EQ(GameEntryTime::GetTimeNow(), "");
    GameEntryTime::SetNowTime("2027-03-01 23:59:58");
    EXPECT_EQ(GameEntryTime::GetTimeNow(), "2027-03-01 23:59:58");
    RunSeconds(2.5f);
    EXPECT_EQ(GameEntryTime::GetTimeNow(), "2027-03-02 00:00:00");
}

// Frames that do not divide a second leave their rest to the next one, so the competition's clock keeps time.
TEST(GameClock, TheCompetitionsClockCarriesTheRestOfEachSecond) {
    TestPlayer player;
    const Ref<Node> clock = Node::Create("clock");
    clock->AddComponent<GameEntryTime>();
    player.user.m_strGameTime = "2027-03-01 12:00:00";
    // One step in the first frame and one for each of the 60 full seconds make 61. The half second
    // keeps the end clear of a step's edge.
    RunSeconds(60.5f);
    EXPECT_EQ(player.user.m_strGameTime, "2027-03-01 12:01:01") << "the first step comes in the first frame";
    clock->Destroy();
}

TEST(NewYearTasks, LastADay) {
    TestPlayer player;
    XinChunCommon::InitXinChunActivity();
    for (int i = 0; i < 4; ++i) XinChunCommon::UpdateDailyQuest();
    ScenePlaceData::nSelLocIndex = 1;
    XinChunCommon::UpdateAllFishingInfo(5);
    EXPECT_FALSE(XinChunCommon::KnotGetActivityShow())
        << "a quest short, and the fish was from another place";

    ScenePlaceData::nSelLocIndex = 0;
    XinChunCommon::UpdateAllFishingInfo(5);
    // Eleven hours on it is still the same day, so starting the activity again keeps the four
    // quests and the one fish. The twelfth hour brings the next day, which clears them before the
    // sign-in is counted.
    Calendar::Advance(TimeSpan::FromHours(11));
    XinChunCommon::InitXinChunActivity();
    EXPECT_EQ(player.data.m_XinChun, (std::array{0, 4, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(XinChunCommon::KnotGetActivityShow());

    Calendar::Advance(TimeSpan::FromHours(1));
    XinChunCommon::InitXinChunActivity();
    XinChunCommon::UpdateSignIn();
    EXPECT_EQ(player.data.m_XinChun, (std::array{1, 0, 0, 0, 0, 0, 0}));
}

TEST(ServerSwitches, TheFirstOfExactlyThatNameDecides) {
    UserInfo::Instance().m_ListAutumnAc = {{"UpgradeGold", true}, {"UpgradeGold", false}, {"baptize", true}};
    EXPECT_TRUE(AutumnActivityData::AO(AutumnActivityData::UpGradeG));
    EXPECT_FALSE(AutumnActivityData::AO(AutumnActivityData::Baptize));
}

TEST(Products, AnOfferRaisesATierStrictlyWithinItsPeriod) {
    TestPlayer player;
    FaHuoXiTong::LoadPayData();
    const PayData& tier = *GameData::GetPayDataOnline().At(5);
    EXPECT_TRUE(ProductCollection::CheckProductId(tier.m_strId));
    EXPECT_EQ(ProductCollection::Product_NewHandGift(), "gift_NewHandGift_ol");

    ListPayActive& offer = player.user.m_ListPayAc.emplace_back();
    offer.name = tier.m_strId;
    offer.addCount = 99'999;
    offer.start_time = "2027-03-01 00:00:00";
    offer.end_time = "2027-03-02 00:00:00";
    // Both ends are outside the period: at exactly the start or the end the tier gives its own
    // jewels. One second after the start the offer's 99,999 replaces that number and is not added
    // to it.
    for (const auto& [now, jewels] : {std::pair{offer.start_time, tier.m_iJewel},
                                      {"2027-03-01 00:00:01", offer.addCount},
                                      {offer.end_time, tier.m_iJewel}}) {
        GameEntryTime::SetNowTime(now);
        EXPECT_EQ(ProductCollection::GetAddCount(tier), jewels) << now;
    }
}

}  // namespace
}  // namespace nv
