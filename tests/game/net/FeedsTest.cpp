#include <gmock/gmock.h>

#include "OnlineGame.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "game/activities/Commondata_Activitys.h"
#include "game/activities/GameEntryTime.h"
#include "game/activities/HttpActivity.h"
#include "game/activities/TimedEvents.h"
#include "game/social/CallBoardItemData.h"
#include "game/social/HttpBorad.h"

namespace nv {
namespace {

using testing::ElementsAre;

class Feeds : public OnlineGame {
protected:
    void Activities(const std::string& reply) {
        server.Say("/activities", reply);
        HttpActivity::TryActivity();
        Wait(0.1f);
    }

    void Finish(Routine (*routine)(Action)) {
        bool called = false;
        const RoutineHandle running = StartFreeRoutine(routine([&] { called = true; }));
        Await("the callback", [&] { return called; }, 16);
    }

    UserInfo& user = UserInfo::Instance();
};

constexpr const char* kRunningGift =
    R"({"activityCommon":{"fullGift":{"tag":3,"startTime":"2027-02-01","endTime":"2027-04-01"}}})";

TEST_F(Feeds, AnActivityReplyReplacesOnlyWhatItCarries) {
    Start();
    Activities(R"({"activitys":[
        {"sort":2,"versionLimit":{"apkVersion":"1.2,1.3","type":1},"channelLimit":{"channelIds":"1,2","type":3},
         "showLevel":{"maxLevel":100},"startTime":"2027-03-01 12:00:50","endTime":"2027-03-02"},
        {"sort":1,"showLevel":{"maxLevel":100},"startTime":"soon","endTime":"2027-03-01 12:00:50"}],
        "payactivitys":[{"version":4,"icon":"old","newSign":"new"},{"icon":"plain"}]})");
    EXPECT_EQ(UserInfo::UserData().m_iActivityVersion, 4);
    ASSERT_EQ(user.m_ListPayAc.size(), 2u);
    EXPECT_EQ(user.m_ListPayAc[0].icon + user.m_ListPayAc[1].icon, "newplain");

    Activities(R"({"payactivitys":[],"autumnactivitys":[{"name":"FishGoldUp","button":true}]})");
    EXPECT_TRUE(user.m_ListPayAc.empty());
    EXPECT_EQ(UserInfo::UserData().m_iActivityVersion, 4);
    Activities("<html>");
    EXPECT_EQ(user.m_ListAutumnAc.size(), 1u);

    Commondata_Activitys::SortServData();
    Commondata_Activitys::CreatNewListData();
    EXPECT_EQ(Commondata_Activitys::Itemlist.at(0).order, 1);
    ASSERT_EQ(Commondata_Activitys::CanDisplayItemList.size(), 1u);
    EXPECT_THAT(Commondata_Activitys::CanDisplayItemList[0].apkVersions, ElementsAre("1.2", "1.3"));
    EXPECT_THAT(Commondata_Activitys::CanDisplayItemList[0].channelids, ElementsAre("1,2"));
}

// A reply that no longer runs the gift closes it; what its run counted stays under its tag, for a reply that
// runs it again, and a run under another tag starts afresh.
TEST_F(Feeds, RechargeProgressLastsAsLongAsItsRun) {
    Start();
    Activities(kRunningGift);
    user.AddRechargeAmount(30);
    Activities(kRunningGift);
    EXPECT_TRUE(user.IsFullGiftActivity);
    EXPECT_EQ(user.RechargeAmount(), 30);
    Activities(R"({"activityCommon":{}})");
    EXPECT_FALSE(user.IsFullGiftActivity);
    Activities(kRunningGift);
    EXPECT_EQ(user.RechargeAmount(), 30);
    std::string nextRun = kRunningGift;
    nextRun.replace(nextRun.find(R"("tag":3)"), 7, R"("tag":4)");
    Activities(nextRun);
    EXPECT_EQ(user.RechargeAmount(), 0);
}

// A start delivers the orders that it finds again, or restores from another copy, before the activity reply
// comes: what they paid is owed to the recharge gift's total, in the save, until the reply tells whether the
// event runs, and then counted once, or dropped when it does not run.
TEST_F(Feeds, WhatIsPaidBeforeTheReplyCountsOnceItTellsTheEventRuns) {
    Start();
    user.IsFullGiftHeard = false;
    user.FullGive(60, 3);
    user.FullGive(98, 2);              // approved under the run before
    user.FullGive(328, std::nullopt);  // outside every run
    UserInfo::UserData().DicDaily.Set("RechargeOwed",
                                      12);  // owed by an earlier version, whose run it knew not
    EXPECT_EQ(user.RechargeAmount(), 0);
    EXPECT_EQ(user.RechargeOwed(), 60 + 98 + 12);
    Activities(kRunningGift);
    EXPECT_EQ(user.RechargeAmount(), 60 + 12);
    EXPECT_EQ(user.RechargeOwed(), 0);
    Activities(kRunningGift);
    EXPECT_EQ(user.RechargeAmount(), 72) << "once";
    user.FullGive(30, 3);
    EXPECT_EQ(user.RechargeAmount(), 102) << "heard: counted at once";

    user.IsFullGiftHeard = false;
    user.FullGive(6, 3);
    Activities(R"({"activityCommon":{}})");
    Activities(kRunningGift);
    EXPECT_EQ(user.RechargeAmount(), 102) << "paid while the event did not run";
}

// As the wheel's new day: once the device's clock has carried the server's time past the gift's start, the
// server is asked, and the gift opens only once the server tells a time past it, asked again a few seconds
// after it still told one before.
TEST_F(Feeds, TheRechargeGiftOpensWhenTheServerTellsItsStartHasPassed) {
    PilotOptions options;
    options.game.server = server.Address();
    options.game.dataDirectory = data.Path();
    options.save = PreparedSave::Named("returning");
    options.date = {2027, 1, 31, 23, 59, 30};
    server.Say("gettime", "2027-01-31 23:59:26.000");  // the device a few seconds ahead
    pilot.emplace(options);
    Await("the home scene", UISceneManager::IsInMain, Pilot::kPatience);
    Activities(kRunningGift);
    ASSERT_TRUE(user.IsFullGiftHeard);
    EXPECT_FALSE(user.IsFullGiftActivity);
    server.Say("gettime", "2027-01-31 23:59:58.000");
    pilot->Skip(40);
    Wait(1);
    EXPECT_FALSE(user.IsFullGiftActivity) << "the server still tells the time before the start";
    server.Say("gettime", "2027-02-01 00:00:03.000");
    Wait(1);
    EXPECT_FALSE(user.IsFullGiftActivity) << "asked again a few seconds later";
    Wait(6);
    EXPECT_TRUE(user.IsFullGiftActivity);
    EXPECT_EQ(user.Tag(), 3);
}

TEST_F(Feeds, RechargeProgressSurvivesAnUnknownClock) {
    GameEntryTime::SetNowTime("");  // nor was it learnt by an earlier game in this process
    server.Say("gettime", "");
    Start();
    user.AddRechargeAmount(30);
    Activities(kRunningGift);
    EXPECT_EQ(user.RechargeAmount(), 30);
}

TEST_F(Feeds, TheBoardStartsTheEventsThatAreRunningAndListsItsPages) {
    server.Say("/board", R"({"announcements":[
        {"type":24,"LimitTime":{"StartTime":"2027-03-01","EndTime":"2027-03-02"}},
        {"type":25,"LimitTime":{"StartTime":"2027-02-01","EndTime":"2027-03-01"}},
        {"type":11,"texturename":"spring","LimitTime":{}},
        {"type":5,"content":"one|two","texturename":"unused","showLevel":{},"versionLimit":{},"channelLimit":{},
         "LimitTime":{}}],
        "config":{"announcementGiftShow":{},"ADShow":{"ShowBanner":1}}})");
    Start();
    EXPECT_TRUE(TimedEvents::IsGoldDouble);
    EXPECT_FALSE(TimedEvents::Energy.m_bShowInActivity);
    EXPECT_EQ(Commondata_Activitys::NewActivityData.size(), 1u);
    EXPECT_EQ(UserInfo::UserData().m_nextDailyLoginBg, "spring");
    ASSERT_EQ(CallBorad_QueueAndData::CallBoardDatas.size(), 1u);
    EXPECT_EQ(CallBorad_QueueAndData::CallBoardDatas[0].text_content, "one two");
    EXPECT_EQ(CallBorad_QueueAndData::CallBoardDatas[0].Picture_Name, "");
    EXPECT_EQ(user.ADShow.m_iShowBanner, 1);
    EXPECT_EQ(user.m_strGiftShowIndex, "");
}

TEST_F(Feeds, ABoardWithABrokenEntryCountsAsMissingAndALateOneIsTaken) {
    Start();
    server.Say("/board", R"({"announcements":[{"type":1}]})");
    Finish(HttpBorad::StartGetBorad);
    EXPECT_FALSE(user.IsRecevieBoard);
    EXPECT_TRUE(HttpBorad::bCanGetGiftState);

    server.Say("/board", "{}");
    Misbehave(Manner::Silent);
    const RoutineHandle late = StartFreeRoutine(HttpBorad::StartGetBorad());
    EXPECT_FALSE(HttpBorad::bCanGetGiftState);
    Wait(3);
    EXPECT_TRUE(HttpBorad::bCanGetGiftState);
    Misbehave(Manner::Answering);
    Wait(0.1f);
    EXPECT_TRUE(user.IsRecevieBoard);
}

TEST_F(Feeds, PicturesCountAsFetchedOnlyOnceTheyAreUnpacked) {
    Start();
    HttpBorad::m_Version = 8;
    for (const char* reply : {"", "PK no archive"}) {
        server.Say("/board/pictures", reply);
        Finish(HttpBorad::DownLoadImage);
        EXPECT_EQ(UserInfo::UserData().m_BoardVersion, 0);
    }
    server.Say("/board/pictures", "PK\5\6" + std::string(18, '\0'));
    Finish(HttpBorad::DownLoadImage);
    EXPECT_EQ(UserInfo::UserData().m_BoardVersion, 8);

    const std::string picture = Assets::Read("UIAlonePic/painEgg_bo.png").value();
    ASSERT_TRUE(Files::WriteAtomic(HttpBorad::PictureFolder() / "inside", picture));
    ASSERT_TRUE(Files::WriteAtomic(Files::DataDirectory() / "outside", picture));
    EXPECT_TRUE(HttpBorad::LoadBoardImage("inside"));
    EXPECT_FALSE(HttpBorad::LoadBoardImage("../outside"));
    EXPECT_FALSE(HttpBorad::LoadBoardImage(Files::DataDirectory() / "outside"));
}

}  // namespace
}  // namespace nv
