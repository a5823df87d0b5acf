// The rules of the friends, the rankings and the call board, without a screen.

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Node.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/WexoUtil.h"
#include "game/social/CallBoardItemData.h"
#include "game/social/DataCacheRecommend.h"
#include "game/social/FriendCtrl.h"
#include "game/social/RankCtrl.h"
#include "game/social/windows/ViewItem_FriendInfo.h"

namespace nv {
namespace {

using namespace Go::Social;

// ---- The call board's list

CallBoardItemData Entry(int minLevel, int maxLevel, DateTime start, DateTime end) {
    CallBoardItemData entry;
    entry.ShowLevel_Min = minLevel;
    entry.ShowLevel_Max = maxLevel;
    entry.startTime = start;
    entry.endTime = end;
    return entry;
}

TEST(CallBoardList, KeepsTheEntriesOfThePlayersLevelStrictlyWithinTheirPeriod) {
    TestPlayer player;
    UserInfo::UserData().SetLevel(5);
    const DateTime now = DateTime::Now();
    const TimeSpan hour = TimeSpan::FromHours(1);
    CallBorad_QueueAndData::CallBoardDatas = {
        Entry(5, 5, now - hour, now + hour),   // kept: both bounds inclusive
        Entry(6, 9, now - hour, now + hour),   // too low a level
        Entry(0, 4, now - hour, now + hour),   // too high
        Entry(0, 100, now, now + hour),        // begins this very moment: not yet
        Entry(0, 100, now - hour, now),        // has just ended
        Entry(0, 100, now - hour, now + hour)  // kept
    };
    CallBorad_QueueAndData::CallBoardDatas[5].title = "last";
    CallBorad_QueueAndData::CreatNewListData();
    ASSERT_EQ(CallBorad_QueueAndData::CanUseBoardDatas.size(), 2u);
    EXPECT_EQ(CallBorad_QueueAndData::CanUseBoardDatas[1].title, "last");
    CallBorad_QueueAndData::CallBoardDatas.clear();
    CallBorad_QueueAndData::CanUseBoardDatas.clear();
}

// ---- The friend data

ResFriend Related(int uid, int state, int level = 1, int collect = 0, int given = 0) {
    return {Player{uid, "P" + std::to_string(uid), "003", level, 0}, collect, given, state};
}

class FriendData : public testing::Test {
protected:
    FriendData() : friends(Node::Create("evt")->AddComponent<FriendCtrl>()) {}

    TestPlayer player;
    Ref<FriendCtrl> friends;
};

TEST_F(FriendData, EachReplyRebuildsTheListsInTheirOrder) {
    ResGoCommon reply{.UID = 1, .EDay = 10, .JudgeState = 1, .SendLeft = 4, .SendMax = 20};
    reply.MyFriends =
        ResFriendList{std::vector{Related(9, 2), Related(8, 5, 3), Related(7, 12), Related(6, 7),
                                  Related(5, 5, 3), Related(4, 5, 9), Related(3, 11), Related(2, 2)}};
    friends->_DataRefresh(reply);
    EXPECT_EQ(FriendCtrl::EDay, 10);
    EXPECT_EQ(friends->remainSendEnergy, 4);
    ASSERT_EQ(friends->m_listNewApplyData.size(), 2u);
    EXPECT_EQ(friends->m_listNewApplyData[0]->UID, 9);  // in the reply's order
    ASSERT_EQ(friends->m_listFriendData.size(), 3u);
    EXPECT_EQ(friends->m_listFriendData[0]->UID, 4);  // by level, then by id
    EXPECT_EQ(friends->m_listFriendData[1]->UID, 5);
    ASSERT_EQ(friends->m_listRecommendsData.size(), 2u);
    EXPECT_EQ(friends->m_listRecommendsData[0]->UID, 3);  // those not asked first
    EXPECT_EQ(friends->m_listRecommendsData[1]->applyState, FriendRecommendApplyState::AlreadySend);

    friends->_DataRefresh({.UID = 1, .EDay = 11, .JudgeState = 1});
    EXPECT_TRUE(friends->m_listFriendData.empty());
}

// A collection is asked of the server; what it says it gave is granted, with the day's mark in one save.
TEST_F(FriendData, AFriendCollectedFromStaysCollectedThroughAClockSetBackAndGivesAgainTheNextDay) {
    ResGoCommon reply{.UID = 1, .EDay = 10, .JudgeState = 1};
    reply.MyFriends = ResFriendList{std::vector{Related(4, 5, 9, 2)}};
    friends->_DataRefresh(reply);
    const int energy = UserInfo::UserData().Energy();
    EXPECT_TRUE(friends->TakeEnergy(*friends->m_listFriendData[0]));
    EXPECT_EQ(UserInfo::UserData().Energy(), energy);  // nothing before the server's answer
    EXPECT_EQ(FriendCtrl::GrantCollected({{"4", 1}}, 10), FriendCtrl::kEnergyPerFriend);
    EXPECT_EQ(FriendCtrl::GrantCollected({{"4", 1}}, 10), 0);  // a second answer for the same day
    TestPlayer::Restart();                                     // the mark and the energy were saved together
    EXPECT_EQ(UserInfo::UserData().Energy(), energy + FriendCtrl::kEnergyPerFriend);

    friends->_DataRefresh(reply);  // the server still offers it
    EXPECT_EQ(friends->m_listFriendData[0]->energyGetState, FriendEnergyState::GetEnd);
    EXPECT_FALSE(friends->TakeEnergy(*friends->m_listFriendData[0]));

    // A clock set back gives nothing. A mark more than a day ahead is brought back to the server's day and
    // gives nothing then either: setting the clock back two days at a time gives nothing, and a clock run
    // years ahead and put right waits a day.
    const struct {
        int day;
        bool collected;
        int mark;  // after the reply
    } kDays[] = {{9, true, 10}, {8, true, 8},         {6, true, 6},
                 {4, true, 4},  {-1200, true, -1200}, {-1199, false, -1200}};
    for (const auto& each : kDays) {
        reply.EDay = each.day;
        friends->_DataRefresh(reply);
        EXPECT_EQ(friends->m_listFriendData[0]->energyGetState,
                  each.collected ? FriendEnergyState::GetEnd : FriendEnergyState::GetOk)
            << each.day;
        EXPECT_EQ(friends->TakeEnergy(*friends->m_listFriendData[0]), !each.collected) << each.day;
        EXPECT_EQ(*UserInfo::UserData().m_dicFriendEnergyDay.Find("4"), each.mark) << each.day;
        TestPlayer::Restart();  // a mark brought back is saved, lest the next start find it ahead again
        EXPECT_EQ(*UserInfo::UserData().m_dicFriendEnergyDay.Find("4"), each.mark) << each.day;
    }
    EXPECT_EQ(FriendCtrl::GrantCollected({{"4", 1}}, -1199), FriendCtrl::kEnergyPerFriend);
    EXPECT_EQ(FriendCtrl::GrantCollected({{"4", 1}, {"x", 1}}, -1199), 0);
    EXPECT_EQ(UserInfo::UserData().Energy(), energy + 2 * FriendCtrl::kEnergyPerFriend);
}

TEST(FriendAvatars, AnIdTheGameHasNoPictureForShowsTheFirst) {
    TestPlayer player;
    EXPECT_EQ(ViewItem_FriendInfo::AvatarSprite("007"), "MainUI_007");
    for (const char* unknown : {"", "999", "../Theme/buttonGold", "007 "})
        EXPECT_EQ(ViewItem_FriendInfo::AvatarSprite(unknown), "MainUI_001") << unknown;
}

TEST(RecommendCache, BelongsToTheServersDayOfTheYearAndReadsBackItsPlayers) {
    TestPlayer player;
    const struct {
        const char* cacheDay;
        bool today;
    } kCases[] = {{"2027/03/01 08:00:00", true},
                  {"2026/03/01 23:00:00", true},
                  {"2027/02/28 12:00:00", false},
                  {"not a date", false}};
    WexoUtil::UpdateServerTime("2027-03-01 12:00:00");
    for (const auto& each : kCases) {
        DataCacheRecommend cache;
        const std::string text = std::string(R"({"t1":")") + each.cacheDay +
                                 R"(","t2":[{"t1":7,"t2":"Seven","t3":"004","t4":12,"t5":true}]})";
        ASSERT_TRUE(Files::WriteAtomic(
            std::filesystem::path(UserInfo::SaveRootPath()) / DataCacheRecommend::kFile, text));
        EXPECT_EQ(cache.TryLocal(), each.today) << each.cacheDay;
        ASSERT_EQ(cache.listCacheData.size(), 1u);
        EXPECT_EQ(cache.listCacheData[0].Name, "Seven");
        EXPECT_EQ(cache.listCacheData[0].applyState, FriendRecommendApplyState::AlreadySend);
    }
}

// ---- The friend judgement of a ranking

Go::Rank::Rank Friend(int uid, float weight) {
    return {Player{uid, "F", "001", 1, 0}, weight, 0, "2027-03-01"};
}

TEST(FriendRanking, MovingUpCountsOnlyForANewBestThatIsNotLast) {
    TestPlayer player;
    const struct {
        const char* name;
        int lastIdx, lastCount;  // 0 for none stored
        float caught, best;
        std::vector<float> friends;
        bool up;
        int place, count;
    } kCases[] = {
        {"first of three the first time", 0, 0, 2.0f, 2.0f, {1.0f, 1.5f}, true, 1, 3},
        {"a new best that stays last", 0, 0, 0.5f, 0.5f, {1.0f, 1.5f}, false, 3, 3},
        {"lighter than the best", 0, 0, 0.5f, 2.0f, {1.0f}, false, 1, 2},
        {"the same second place again", 2, 3, 1.2f, 1.2f, {1.0f, 1.5f}, true, 2, 3},
        {"the same third place of four", 3, 4, 1.2f, 1.2f, {1.0f, 1.5f, 1.8f}, false, 3, 4},
        {"without friends", 0, 0, 1.0f, 1.0f, {}, true, 1, 1},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        KeyValueStore::DeleteAll();
        if (each.lastIdx) KeyValueStore::SetInt(RankCtrl::kLastRankIdx, each.lastIdx);
        if (each.lastCount) KeyValueStore::SetInt(RankCtrl::kLastCount, each.lastCount);
        TargetFishInfo::m_fFishWeight = each.caught;
        std::vector<Go::Rank::Rank> friends;
        for (size_t i = 0; i < each.friends.size(); ++i)
            friends.push_back(Friend(static_cast<int>(i) + 10, each.friends[i]));
        Go::Rank::Rank leader, self;
        EXPECT_EQ(RankCtrl::_IsFriendUp(each.best, friends, leader, self), each.up);
        EXPECT_EQ(self.RankIdx, each.place);
        EXPECT_EQ(KeyValueStore::GetInt(RankCtrl::kLastRankIdx), each.place);
        EXPECT_EQ(KeyValueStore::GetInt(RankCtrl::kLastCount), each.count);
        EXPECT_EQ(friends.size(), each.friends.size());  // the own entry is taken out again
    }
}

}  // namespace
}  // namespace nv
