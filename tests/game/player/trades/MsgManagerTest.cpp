/*
 * Checks the trades that are settled on the spot, without waiting for frames: selling fish, buying
 * and growing tanks, moving fish and paying achievements. The tests call MsgManager and read the
 * outcome in the purse and in tanks, the player's own aquarium data. The last test stands apart
 * and feeds uneven JSON to the answer records.
 */
#include "TradeFixture.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/JSONObject.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/trades/MsgManager.h"

namespace nv {
namespace {

class MsgManagerTest : public TradeFixture {
protected:
    static constexpr const char* kTank = "Aq_0001_01";

    void Keep(const char* tank, int count) {
        // Each fish is marked with its number, so a test can tell which ones are left after a
        // sale.
        for (int gold = 0; gold < count; ++gold) {
            FishingAquaFish fish;
            fish.m_iGoldFish = gold;
            MsgManager::RequesetPutAqua(tank, fish);
        }
    }

    UserAquaData& tanks = UserInfo::AquaData();
};

TEST_F(MsgManagerTest, ASaleIsCheckedFirstAndSavedWithItsProceeds) {
    Keep(kTank, 3);
    const std::string before = State();
    // Three fish have the places 0 to 2, so 3 and -1 lie outside, and 1 twice would sell one fish
    // two times. A single bad place refuses the whole sale.
    for (const std::vector<int>& bad : {std::vector{0, 3}, {-1}, {1, 1}}) {
        EXPECT_FALSE(MsgManager::SaleAllFish(kTank, bad, 90, 2));
    }
    EXPECT_FALSE(MsgManager::SaleAllFish("Aq_0099_01", {}, 90, 2));
    EXPECT_EQ(State(), before);

    EXPECT_TRUE(MsgManager::SaleAllFish(kTank, {0, 1}, 90, 2));
    Restart();
    EXPECT_EQ(data.Gold(), 90);
    EXPECT_EQ(data.Jewel(), 2);
    ASSERT_EQ(tanks.GetAquaData(kTank)->size(), 1);
    EXPECT_EQ(tanks.GetFish(kTank, 0)->m_iGoldFish, 2);
}

TEST_F(MsgManagerTest, TanksAreBoughtFilledAndExpanded) {
    SetPurse(800, 10);
    Keep(kTank, UserAquaData::GetAquaMaxSize(kTank));
    EXPECT_EQ(MsgManager::GetPutAquaID(), "");

    MsgManager::BuyAqua("Aq_0002_01", true, 10);
    EXPECT_EQ(MsgManager::GetPutAquaID(), "Aq_0002_01");
    Keep("Aq_0002_01", 1);
    EXPECT_FALSE(MsgManager::ChangeFishPos("Aq_0002_01", 0, kTank));
    EXPECT_FALSE(MsgManager::ChangeFishPos(kTank, 10, "Aq_0002_01"));

    std::string grown;
    // This tank is not owned, so growing it must cost nothing; otherwise the 800 would be gone
    // before the next line needs them.
    MsgManager::IncreaseAquaSize("Aq_0001_04", false, 800);
    MsgManager::IncreaseAquaSize(kTank, false, 800, [&](std::string id) { grown = id; });
    EXPECT_EQ(grown, "Aq_0001_02");
    EXPECT_EQ(data.Gold() + data.Jewel(), 0);
    EXPECT_EQ(tanks.GetUserAqua(), (std::vector<std::string>{"Aq_0002_01", grown}));
    EXPECT_EQ(MsgManager::GetPutAquaID(), grown);  // still the main tank

    EXPECT_TRUE(MsgManager::ChangeFishPos("Aq_0002_01", 0, grown));
    EXPECT_EQ(tanks.GetFish(grown, 10)->m_strAquaID, grown);
    EXPECT_TRUE(tanks.GetAquaData("Aq_0002_01")->empty());
}

TEST_F(MsgManagerTest, AnAchievementIsPaidAndRecorded) {
    int answers = 0;
    MsgManager::RequestAchieve({0, "Achv_Catch2"}, [&] { ++answers; });
    MsgManager::RequestAchieve({0, "unknown"}, [&] { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(data.Jewel(), GameData::GetAchivData("Achv_Catch2")->m_nRewardNum);
    ASSERT_EQ(data.m_listAchvDone.size(), 1);
    EXPECT_EQ(data.m_listAchvDone[0].m_strID, "Achv_Catch2");
}

TEST(TradeRecordsTest, ListsSkipWhatIsNoObject) {
    ResData_FishRank rank;
    // The bare 7 is skipped, an entry without m3 still counts, and 9.7 is cut to 9, not rounded.
    rank.DataSetFromJson(JSONObject(R"({"m1":[7,{"m1":"a","m3":2},{"m1":"b"}],"m4":9.7})"));
    ASSERT_EQ(rank.m_listItem.size(), 2);
    EXPECT_EQ(rank.m_listItem[0].m_iWorldRank, 2);
    EXPECT_EQ(rank.m_iUid, 9);

    FishingResGacha draw;
    draw.DataSetFromJson(JSONObject(R"({"m5":5000000000.9,"m16":{"t1":{}}})"));
    EXPECT_EQ(draw.m_nItemUID, 5000000000);
    EXPECT_TRUE(draw.m_listItem.empty());
}

}  // namespace
}  // namespace nv
