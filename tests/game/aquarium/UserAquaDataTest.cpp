/*
 * Exercises the store of a player's fish tanks: growth read off the clock, repair of saved data,
 * writing back and expansion. The tests fill the store through SetDefaultData or DataSetFromJson
 * before asking it anything. Growth is not stepped: the simulated clock moves, and the getters
 * work out money, progress and time left from the fish's move date. The tank being viewed is
 * static state outside the store, yet it changes the answers.
 */
#include "../player/trades/TradeFixture.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/JSONObject.h"
#include "game/foundation/tables/GameData.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

class UserAquaDataTest : public TradeFixture {
protected:
    static constexpr const char* kTank = "Aq_0001_01";

    UserAquaData tanks;
};

TEST_F(UserAquaDataTest, AFishGrowsByTheClock) {
    tanks.SetDefaultData();
    const auto fish = std::make_shared<FishingAquaFish>();
    fish->m_strFishID = "Fish_01_01_01";
    fish->m_strFishMoveDate = DateTime::Now().ToString();
    fish->m_bIsGoldBoos = true;
    fish->m_iGoldFish = 120;
    fish->m_iGoldFishNeedGrow = 30;
    fish->m_iTimeFishNeedGrow = 60;
    fish->m_iGrowMax = 5;
    tanks.AddFish(kTank, fish);

    const DateTime start = DateTime::Now();
    // Five steps of 60 minutes make 300 minutes of growth, worth 5 × 30 = 150 on top of 120. Money
    // follows the whole percentage: at 299:10 progress is cut to 99, and 120 + 148.5 gives 268. A
    // clock set back an hour shows -20 percent but the money stays at 120. Time left is split so
    // that 9000 seconds read as 149 minutes and 60 seconds; a grown fish gives -1 for both.
    const struct {
        int seconds, money, progress, minutesLeft, secondsLeft, notice;
    } cases[] = {{-3600, 120, -20, 359, 60, 21600},
                 {150 * 60, 195, 50, 149, 60, 9000},
                 {299 * 60 + 10, 268, 99, 0, 50, 50},
                 {300 * 60, 270, 100, -1, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Calendar::Simulate(start.AddSeconds(c.seconds));
        EXPECT_EQ(tanks.GetFishMoney(kTank, 0)->money, c.money);
        EXPECT_EQ(tanks.GetFishMoney(kTank, 0)->progress, c.progress);
        EXPECT_EQ(tanks.GetCurTimeLeft(kTank, 0)->minutes, c.minutesLeft);
        EXPECT_EQ(tanks.GetCurTimeLeft(kTank, 0)->seconds, c.secondsLeft);
        EXPECT_EQ(tanks.GetMaxFishTimeForPushNoti(), c.notice);
        EXPECT_EQ(tanks.GetMaxFishCount(kTank), c.progress == 100);
    }
    EXPECT_FALSE(tanks.GetFishMoney(kTank, 1));

    // The speed is that of the tank being viewed, wherever the fish lives.
    fish->m_bIsGoldBoos = false;
    // One minute short of the 300 needed, so only the change of viewed tank below can make the
    // fish ready.
    Calendar::Simulate(start.AddMinutes(299));
    EXPECT_FALSE(tanks.GetFishMoney(kTank, 0)->isCash);
    Data_AquaCur::SetCurAquaID(GameData::ListAquarium.back()->m_strAquaID);
    EXPECT_TRUE(tanks.GetFishMoney(kTank, 0)->isCash);
}

TEST_F(UserAquaDataTest, ReadingLeavesThePlayerAUsableTank) {
    // The fish id ends in a single digit on purpose: reading must pad it to Fish_01_01_03, as the
    // last check of the loop expects. Doubled braces are literal braces to Format.
    const auto record = [](const char* id, int fish) {
        const std::vector<std::string> list(fish, R"({"t1":"Fish_01_01_3"})");
        return Format(R"({{"t1":"{0}","t2":[{1}]}})", id, Join(list, ","));
    };
    // In order: of two sizes of one tank the one with more fish stays, and on a tie the first,
    // which also becomes the main tank; of two records with one id the first counts; a record of
    // another size passes its fish to the owned one; a malformed id is dropped; with nothing
    // owned, the records decide; with nothing usable, the default tank is given.
    const struct {
        std::string owned, main, records;
        std::string ownedAfter, mainAfter;
        size_t fishInMain;
    } cases[] = {
        {"Aq_0002_01,Aq_0002_02,", "Aq_0002_01", record("Aq_0002_01", 3) + "," + record("Aq_0002_02", 5),
         "Aq_0002_02", "Aq_0002_02", 5},
        {"Aq_0002_01,Aq_0002_02,", "Aq_0002_02", record("Aq_0002_01", 5) + "," + record("Aq_0002_02", 5),
         "Aq_0002_01", "Aq_0002_01", 5},
        {"Aq_0001_01,Aq_0001_01,", kTank, record(kTank, 1) + "," + record(kTank, 4), kTank, kTank, 1},
        {"Aq_0002_03,", "Aq_0002_03", record("Aq_0002_02", 2), "Aq_0002_03", "Aq_0002_03", 2},
        {"Aq,Aq_0003_01,", "x", record("Aq", 1), "Aq_0003_01", "Aq_0003_01", 0},
        {"", "", record("Aq_0001_03", 2), "Aq_0001_03", "Aq_0001_03", 2},
        {"Aq_0777_01,", "Aq_0777_01", "7", kTank, kTank, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        tanks.DataSetFromJson(JSONObject(
            Format(R"({{"User":"{0}","MainAqua":"{1}","Data":[{2}]}})", c.owned, c.main, c.records)));
        EXPECT_EQ(Join(tanks.GetUserAqua(), ","), c.ownedAfter);
        EXPECT_EQ(tanks.GetAquaForLandingFish().id, c.mainAfter);
        EXPECT_EQ(tanks.m_strMainAquaID, c.mainAfter);
        EXPECT_FALSE(tanks.GetAquaData("Aq_0004_01"));  // no record is made up for a tank not owned
        ASSERT_EQ(tanks.GetLatestFishInfoList()->size(), c.fishInMain);
        for (const auto& fish : *tanks.GetLatestFishInfoList()) EXPECT_EQ(fish->m_strFishID, "Fish_01_01_03");
    }
}

// A part is written back as it was read, and a tank bought later gets the record that the part lacked.
TEST_F(UserAquaDataTest, APartReadIsWrittenBackTheSameAndABoughtTankGetsItsRecord) {
    const std::string part =
        R"({"User":"Aq_0001_02,","MainAqua":"Aq_0001_02","Data":[{"t1":"Aq_0001_02","t2":[],"t4":0}]})";
    tanks.DataSetFromJson(JSONObject(part));
    JSONObject json = JSONObject::obj();
    tanks.Write(json);
    EXPECT_EQ(json.ToString(), JSONObject(part).ToString());

    tanks.BuyAqua("Aq_0003_01");
    EXPECT_TRUE(tanks.GetAquaData("Aq_0003_01"));
}

TEST_F(UserAquaDataTest, ExpandingAnUnknownTankChangesNothing) {
    tanks.SetDefaultData();
    ExpectedErrors errors;
    EXPECT_EQ(tanks.IncreaseAquaSize("Aq_0001_02"), "");
    EXPECT_EQ(errors.Take().size(), 1);

    JSONObject json = JSONObject::obj();
    tanks.Write(json);
    // Only the beginning is compared, because further records follow the first tank's.
    EXPECT_TRUE(json.ToString().starts_with(
        R"({"User":"Aq_0001_01,","MainAqua":"Aq_0001_01","Data":[{"t1":"Aq_0001_01","t2":[],"t4":0},)"))
        << json.ToString();
    // The size is counted up as a number and keeps two digits, so 09 becomes 10.
    EXPECT_EQ(UserAquaData::GetNextAquaID("Aq_0002_09"), "Aq_0002_10");
}

}  // namespace
}  // namespace nv
