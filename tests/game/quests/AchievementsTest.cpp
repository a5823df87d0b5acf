/*
 * Drives achievement progress through the Refresh calls and checks which goals are reached, which
 * rewards are waiting, what survives a save and when the banner appears. Most tests share
 * QuestFixture's player and tables, while the banner test runs the whole game through Pilot,
 * because it needs the home scene and its windows.
 */
#include "QuestFixture.h"
#include "engine/ui/Label.h"
#include "game/foundation/JSONObject.h"
#include "game/quests/windows/UI_PopupAchievement.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

using Achievements = QuestFixture;
using Info = AchievementInfo;

bool Reached(const char* id) {
    // The row is dereferenced unchecked, so the id must exist in the achievement table.
    return Info::IsReached(*GameData::GetAchivData(id));
}

TEST_F(Achievements, AreReachedClaimedAndKept) {
    ASSERT_EQ(Info::GetNeedGotRewardNum(), 0);
    Hook(4);
    for (int i = 0; i < 5; ++i) Info::RefreshAchvRareUp();
    Info::RefreshAchvPlayGold(10);
    Info::RefreshAchvGold(150'000);  // and spent since
    EXPECT_EQ(Info::CollectAchvCount("Achv_Catch1"), 5);
    EXPECT_EQ(Info::GetNeedGotRewardNum(), 4) << "the rare fish, the exchange and two sums of gold";

    // Claiming takes one reward off the waiting four, and the save and restart must keep it at
    // three.
    UserInfo::AchvData().RecordClaim("Achv_Gold1");
    UserInfo::SaveNow();
    Restart();
    EXPECT_EQ(Info::GetNeedGotRewardNum(), 3);
    EXPECT_EQ(UserInfo::AchvData().m_ListData.at(0).m_strAchvFinishDate, "2027/03/01");
    // The second list holds one entry per table row, claimed or not.
    EXPECT_EQ(UserInfo::AchvData().m_ListDataLast.size(), GameData::m_listAchivData.size());
}

TEST_F(Achievements, ABossCountsAtItsOwnPlace) {
    // Both the fish and the place are set, since the boss goal depends on the pair: Place1_2
    // reaches Boss2 and leaves Boss1 open.
    TargetFishInfo::SetFishData(GameData::GetGPlaceBossID(MapInfo::Place1_2));
    MapInfo::SetPlaceDataByID(MapInfo::Place1_2);
    Info::RefreshAchvAquaFish();
    EXPECT_TRUE(Reached("Achv_Boss2"));
    EXPECT_FALSE(Reached("Achv_Boss1"));
    EXPECT_EQ(Info::CollectAchvCount("Achv_Keep1"), 1);
}

TEST_F(Achievements, OddTablesDoNoHarm) {
    // A goal of 0 must not count as reached at zero progress, or a reward would be waiting at the
    // end.
    GameData::m_listAchivData.front()->m_nGoalNum = 0;
    std::erase_if(GameData::m_listAchivData, [](const AchvData* row) {
        return row->m_strKind == "secondlogin" ||
               (row->m_strKind == "combo" && row->m_strCjId != "Achv_Combo1");
    });
    // The rows are classified again after the edits, so the calls below work with the shortened
    // table. Player counters must still advance where no row is left to use them.
    Info::ClssifyAchvData();
    Info::RefreshAchvCombo(AchvCombo::Combo6Hit);
    Info::RefreshAchvSecondDayLogin();
    EXPECT_EQ(player.play.m_nAchv15ComboX1k, 1);
    EXPECT_TRUE(player.play.m_bSecondDayLoginSuc);
    EXPECT_EQ(Info::GetNeedGotRewardNum(), 0);
}

TEST_F(Achievements, TheSavePartKeepsTheFirstOfARepeatedClaim) {
    Info part;
    // Both entries share t1 "a", so one survives with the first date and the 4. LastData is
    // written although the input lacks it.
    part.Read(JSONObject(R"({"Data":[{"t1":"a","t2":"2027/01/02","t3":4},{"t1":"a","t2":"x","t3":0}]})"));
    JSONObject written = JSONObject::obj();
    part.Write(written);
    EXPECT_EQ(written.keys(), (std::vector<std::string>{"Data", "LastData"}));
    ASSERT_EQ(written["Data"].list().size(), 1u);
    EXPECT_EQ(written["Data"][0]["t2"].str(), "2027/01/02");
    EXPECT_EQ(written["Data"][0]["t3"].i(), 4);
}

TEST(AchievementBanner, AnnouncesTheGoalThatWasHitAndGoesAfterASecond) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.AwaitThat("the home scene", &UISceneManager::IsInMain);
    pilot.Wait(3);
    const auto showing = [] { return UI_ViewPool::IsLifeOn<UI_PopupAchievement>(); };

    Info::RefreshAchvPlayGold(10);
    Info::RefreshAchvDamageUp(1500);
    EXPECT_FALSE(showing()) << "one goal was jumped over and the other only just met";

    Info::RefreshAchvGold(150'000);
    pilot.Wait(0.5f);
    EXPECT_EQ(pilot.Await("ContentLabel")->GetComponent<Label>()->Text(),
              "“" + LocalizationFish::Get("Achv_Gold2_02") + "” achieved!");
    // Another achievement call follows 0.5 s into the banner; after a further 0.6 s it must be
    // gone, so the call may not keep it open.
    Info::RefreshAchvPayMoney();
    pilot.Wait(0.6f);
    EXPECT_FALSE(showing());
}

}  // namespace
}  // namespace nv
