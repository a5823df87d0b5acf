/*
 * Takes catches through the fish book: a record goes into the player's save, HandBookInfo counts
 * it by place and grade, and BookCollection pays rewards for the number of species. Appending a
 * record is only the first half; tests call UpdateHandBook, or load a save, before they read the
 * counts. HandBookInfo is a shared instance and the tables are statics of GameData, so a test that
 * replaces rows changes what both classes see.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/TestPlayer.h"
#include "engine/io/Assets.h"
#include "game/fishing/InGameInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/BookCollection.h"
#include "game/handbook/HandBookInfo.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

class HandBook : public testing::Test {
protected:
    // Weight is set to the length, and the tiny default keeps a catch in the lowest grade; a test
    // that wants a high grade passes a large length such as 100.
    void Record(const std::string& fishId, float length = 0.01f) {
        FishingRecord record;
        record.m_strFishID = fishId;
        record.m_fFishLength = record.m_fFishWeight = length;
        player.user.AppendFish(record);
    }

    // Records the first species of the first book, one catch each, then refreshes the counts. The
    // argument may not exceed the 14 entries of that book, and a second call starts again from the
    // first fish.
    void Collect(int species) {
        for (int i = 0; i < species; ++i)
            Record(GameData::ListHandBook[0]->m_subDataList[i]->m_strSubBookFishID);
        book.UpdateHandBook();
    }

    TestPlayer player;
    HandBookInfo& book = HandBookInfo::Instance();
    const BookCollection firstPlace{0};
};

TEST_F(HandBook, CountsEachPlacesFishByGrade) {
    Record("Fish_01_01_01");
    Record("Fish_01_01_02", 100);
    Record("Fish_02_01_01");
    Record("Fish_71_01_01");
    // In this mode the update counts nothing, so the four records above leave the total at 0.
    InGameInfo::m_eGameMode = GAME_MODE::Other;
    book.UpdateHandBook();
    EXPECT_EQ(book.GetCompleteNum(), 0);

    InGameInfo::m_eGameMode = GAME_MODE::Normal;
    book.UpdateHandBook();
    // The counts are cumulative: the fish of length 100 reaches SS and adds one to each of the six
    // grades, while the tiny one adds only to the first, giving 2 and then 1 five times.
    EXPECT_EQ(book.m_dicPlacesGradeInfo.At("01_01"), (HandBookInfo::GradeCounts{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(book.m_dicHBParamInfo.At("Fish_01_01_02").m_eFishGrade, FishGrade::FishGrade_SS);
    EXPECT_EQ(book.GetPlaceDGradeComplete(GameData::ListHandBook[3]->m_strHandBookID), 1);
    // An id too short to name a place yields 0.
    EXPECT_EQ(book.GetPlaceDGradeComplete("short"), 0);
    // Two fish of the first place and one of the fourth make 3; the record of Fish_71_01_01 adds
    // nothing.
    EXPECT_EQ(book.GetCompleteNum(), 3);
}

TEST_F(HandBook, FollowsACloudDownload) {
    const std::string withoutFish = player.user.GetFileData(FileCType::Main);
    Collect(5);
    // Loading the save taken before any catch is enough to bring the counts back to 0; no
    // UpdateHandBook call stands between.
    player.user.ReadSaveData({{"main", withoutFish}});
    EXPECT_EQ(book.GetCompleteNum(), 0);
    EXPECT_FALSE(firstPlace.CanClaim(0));
}

// A new fish in another's seat, as the README has it: Fish_01_02_15 for Fish_01_02_07 in the book. The
// counts are of what the places hold now, with a save made before and with one that holds both fish; and the
// reward of the fish that left waits for no cell.
TEST_F(HandBook, CountsWhatThePlacesHoldNowWhenANewFishTakesAnothersSeat) {
    const std::string second = GameData::ListHandBook[1]->m_strHandBookID;  // the tables' own goes with them
    for (const HandBookSubData* fish : GameData::ListHandBook[1]->m_subDataList)
        Record(fish->m_strSubBookFishID);
    auto tables = nlohmann::json::parse(Assets::Read("Android/other/data/data.json").value());
    for (auto& entry : tables["HandBookSubData"]) {
        if (entry["t1"] == "Fish_01_02_07") entry["t1"] = "Fish_01_02_15";
    }
    // The loop walks a copy of the array, because push_back on the array being iterated could
    // invalidate its iterators.
    for (const auto& fish : nlohmann::json(tables["FishData"])) {
        if (fish["t2"] != "Fish_01_02_07") continue;
        auto added = fish;
        added["t2"] = added["t14"] = "Fish_01_02_15";
        tables["FishData"].push_back(added);
    }
    GameData::LoadData(tables.dump());
    book.Init();
    // All 14 former residents are recorded, but one has lost its seat and the newcomer is not
    // caught yet, which leaves 13.
    EXPECT_EQ(book.GetPlaceDGradeComplete(second), 13);
    EXPECT_EQ(book.GetCompleteNum(), 13);
    // Ten places of 14 seats: the swap changes who sits there and not how many.
    EXPECT_EQ(HandBookInfo::GetAllCompleteAmount(), 140);
    EXPECT_EQ(UI_FishBook::PopBookNew(), 13);

    Record("Fish_01_02_15");
    book.UpdateHandBook();
    EXPECT_EQ(book.GetPlaceDGradeComplete(second), 14);
    EXPECT_EQ(book.GetCompleteNum(), 14);
    EXPECT_EQ(UI_FishBook::PopBookNew(), 14);
    EXPECT_EQ(player.data.m_listRecord.size(), 15u) << "the fish that left keeps its record";
}

TEST_F(HandBook, ATierIsClaimedOnceInOrderAndSavedWithItsRewards) {
    Collect(10);
    const int gold = player.data.Gold();
    // Ten species are enough for the second tier, yet it pays nothing while the first is
    // unclaimed.
    EXPECT_TRUE(firstPlace.Claim(1).empty());
    EXPECT_EQ(firstPlace.Claim(0).size(), 2u);
    EXPECT_TRUE(firstPlace.Claim(0).empty());

    // The restart makes the checks below read what the claim saved, not what it left in memory.
    TestPlayer::Restart();
    EXPECT_EQ(player.data.Gold(), gold + firstPlace.Tier(0)->_taskRewardCount1);
    EXPECT_TRUE(player.user.FindItem(firstPlace.Tier(0)->_taskRewardId2));
    EXPECT_EQ(player.data.m_listCollectReward.at(0).m_strMapID, "Map_0001_01");
    EXPECT_FALSE(firstPlace.Claim(1).empty());
    EXPECT_TRUE(firstPlace.Claim(2).empty()) << "four species are missing";
}

// A first tier that wants 10 records 2 and passes the second over; a record that will not rise by one keeps
// its count, and the rewards are paid all the same.
TEST_F(HandBook, TheCountRecordedComesFromTheThresholdAndARefusedRecordStillPays) {
    // Each row starts as a copy of the third tier, so it has valid rewards. questPecka stores the
    // addresses of these elements, so the vector must not be resized afterwards.
    std::vector<QuestDataPeck> tiers(BookCollection::kTiers, *firstPlace.Tier(2));
    tiers[0]._taskProgress = 10;
    tiers[1]._taskProgress = 14;
    for (int tier = 0; tier < BookCollection::kTiers; ++tier) GameData::questPecka[30 + tier] = &tiers[tier];
    Collect(14);
    EXPECT_FALSE(firstPlace.Claim(0).empty());
    EXPECT_EQ(firstPlace.ClaimedTiers(), 2);
    EXPECT_TRUE(firstPlace.Claim(1).empty());
    EXPECT_FALSE(firstPlace.Claim(2).empty());
    EXPECT_EQ(firstPlace.ClaimedTiers(), 3);
    EXPECT_FALSE(firstPlace.CanClaim(3));

    // Setting the count back to 1 makes the second tier's threshold of 14, which stands for a
    // count of 3, a jump of two. The record is refused with one error and stays at 1, but the
    // rewards still reach the save.
    player.data.m_listCollectReward.at(0).m_iCollectionNum = 1;
    const std::string before = player.user.GetFileData(FileCType::Main);
    ExpectedErrors errors;
    EXPECT_FALSE(firstPlace.Claim(1).empty());
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(firstPlace.ClaimedTiers(), 1);
    EXPECT_NE(player.user.GetFileData(FileCType::Main), before);
    EXPECT_TRUE(firstPlace.CanClaim(1));
}

TEST_F(HandBook, EveryShippedRewardIsOfAKnownKind) {
    for (int place = 0; place < static_cast<int>(GameData::ListHandBook.size()); ++place) {
        for (int tier = 0; tier < BookCollection::kTiers; ++tier) {
            const QuestDataPeck* row = BookCollection(place).Tier(tier);
            ASSERT_TRUE(row);
            // An empty item id is how ToReward shows that it does not know the kind, so a misspelt
            // reward in the tables is caught here.
            EXPECT_FALSE(BookCollection::ToReward(row->_taskRewardId1, 1).m_strItemId.empty());
            EXPECT_FALSE(BookCollection::ToReward(row->_taskRewardId2, 1).m_strItemId.empty());
        }
    }
    EXPECT_EQ(BookCollection::ToReward("Rod_0017_01", 1).m_iUpgrade, 3);
}

}  // namespace
}  // namespace nv
