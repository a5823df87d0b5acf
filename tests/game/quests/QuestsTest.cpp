/*
 * Drives the quest manager through fights, trades, restarts and simulated days, and checks
 * progress, claiming, wording and the daily draw. Many tests rewrite the running quest with Ask,
 * fire an update call and read Progress() back. The daily tests save, set the device's and the
 * server's clock and restart through StartOn, so they see what survives a load. Fight figures,
 * place and game mode are static state that must be set before the update call that judges them.
 * The last test starts the game through Pilot from a prepared save instead.
 */
#include "QuestFixture.h"
#include "engine/core/Text.h"
#include "game/activities/GameEntryTime.h"
#include "game/fishing/InGameInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "support/Frames.h"

namespace nv {
namespace {

using Quests = QuestFixture;

// After two fights Q01001 waits for its reward but stays the running quest; ParamToCompleteFlag
// claims it. The third fight then counts for Q01002, and that single step of progress has to come
// back after the restart.
TEST_F(Quests, AClaimedQuestSurvivesASaveAndALoad) {
    const auto first = Running();
    ASSERT_EQ(first->Id(), "Q01001");
    quests.UpdateOnFightingEnd();
    quests.UpdateOnFightingEnd();
    EXPECT_TRUE(first->IsWaitReward);
    EXPECT_EQ(quests.GetQuestList_MainCompleteOfStage(), QuestList{first});
    EXPECT_EQ(Running(), first) << "it runs until it is claimed";

    int claims = 0;
    // Counts the callback's calls: completing the goal is not enough to fire it, the claim does,
    // and once.
    first->m_actQuestComplete = [&] { ++claims; };
    first->ParamToCompleteFlag();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(quests.GetQuestList_MainCompleteOfStage());
    quests.UpdateOnFightingEnd();
    UserInfo::SaveNow();

    Restart();
    std::shared_ptr<RenwuItem> before, running;
    // This overload also hands out the quest before the running one, here the claimed Q01001.
    ASSERT_TRUE(quests.TryGetQuestRunning_AtMapId(MapInfo::Place1_1, before, running));
    EXPECT_TRUE(before->IsComplete_AtFlag());
    EXPECT_EQ(running->Id(), "Q01002");
    EXPECT_EQ(running->m_iQuestIdxInMap, 1);
    EXPECT_EQ(running->Progress(), 1);
}

TEST_F(Quests, AFinishedChainHasNoRunningQuestAndStrayRecordsJoinNone) {
    const QuestList chain = quests.TryGetQuestList_ByMapID(MapInfo::Place1_1);
    // Claims the chain to its end, so no quest at this place is left to run.
    for (const auto& quest : chain) quest->ParamToCompleteFlag();
    for (const char* id : {"Q01001", "Q99999"}) {
        // Adds a second record for a quest that already has one, and a record whose id belongs to
        // no quest of the chain.
        UserInfo::ListQuestParam().emplace_back(std::make_shared<FishingQuestParam>())->m_strQuestID = id;
    }
    quests.Load(true);

    std::shared_ptr<RenwuItem> before, running;
    // With nothing left to run the call returns false, yet it still fills both outputs with the
    // last quest of the chain. Callers must go by the return value, not by the pointers.
    EXPECT_FALSE(quests.TryGetQuestRunning_AtMapId(MapInfo::Place1_1, before, running));
    EXPECT_EQ(running->Id(), chain.back()->Id());
    EXPECT_EQ(before, running);
    // Load leaves the unmatched record in the save's list instead of dropping it.
    EXPECT_EQ(UserInfo::ListQuestParam().back()->m_strQuestID, "Q99999");
}

// One fight is judged against twenty goals. The fish has rarity 3 and weighs 2.5, the greatest
// distance is 20 and the fight lasted 12, so rows at or just past these values show that the
// limits count as met: size 2.5 passes and 2.6 fails, timedown 12 passes and timeup 13 fails.
TEST_F(Quests, AFightAdvancesWhatItMeets) {
    Hook(3);
    TargetFishInfo::m_fFishWeight = 2.5f;
    TargetFishInfo::m_fMaxVirDist = 20;
    TargetFishInfo::m_fHookTotalTime = 12;
    // Combo goals pick one entry by their target: 7 reads the first, 5, and 12 reads the third, 3.
    // The skills row expects 3, which matches the 2 drags plus the 1 stun set below.
    RenwuSystemManager::UseComboSuccess_Arr = {5, 4, 3, 2, 1};
    RenwuSystemManager::UseDragging_Count = 2;
    RenwuSystemManager::UseStun_Count = 1;
    // The upper-cased id still has to match, as does ALL, so a target ignores case. The category
    // does not: the row with a capital Fishing stays at 0.
    const std::string hooked = ToUpper(TargetFishInfo::CurFishData()->m_strID);

    const struct {
        const char *category, *condition, *target, *param;
        int progress;
    } cases[] = {
        {"fishing", "capture", "ALL", "9", 1},    {"fishing", "capture", hooked.c_str(), "9", 1},
        {"Fishing", "capture", "all", "9", 0},    {"fishing", "capture", "Fish_04_01_01", "9", 0},
        {"fishsize", "capture", "2.5", "9", 1},   {"fishsize", "capture", "2.6", "9", 0},
        {"rareup", "capture", "3", "9", 1},       {"rareup", "capture", "2", "9", 0},
        {"raredown", "capture", "4", "9", 1},     {"raredown", "capture", "2", "9", 0},
        {"rangeout", "capture", "all", "20", 1},  {"rangein", "capture", "all", "19", 0},
        {"timedown", "capture", "none", "12", 1}, {"timeup", "capture", "all", "13", 0},
        {"combo", "success", "12", "9", 3},       {"combo", "success", "7", "9", 5},
        {"skills", "success", "all", "9", 3},     {"stun", "success", "all", "9", 1},
        {"dragging", "success", "all", "9", 2},   {"dragging", "success", "Fish_04_01_01", "9", 0},
    };
    // The highest progress expected here is 5, so a goal of 9 keeps the counting quests
    // unfinished.
    for (const auto& [category, condition, target, param, progress] : cases) {
        const auto quest = Ask(category, condition, target, param);
        quests.UpdateOnFightingEnd();
        EXPECT_EQ(quest->Progress(), progress) << category << " " << target << " " << param;
    }
}

// Three fights that would each count but for one condition: another place, another game mode, and
// the Christmas activity. Place and mode are put back before the next fight, so that each
// condition has to block the progress by itself.
TEST_F(Quests, AFightCountsOnlyAtTheQuestsPlaceInTheNormalMode) {
    const auto quest = Ask("fishing", "capture", "all", "9");
    MapInfo::SetPlaceDataByID(MapInfo::Place1_2);
    quests.UpdateOnFightingEnd();
    MapInfo::SetPlaceDataByID(MapInfo::Place1_1);
    InGameInfo::m_eGameMode = GAME_MODE::Other;
    quests.UpdateOnFightingEnd();
    InGameInfo::m_eGameMode = GAME_MODE::Normal;
    TUI_WorldSphere::sm_bChristmasActivities = true;
    quests.UpdateOnFightingEnd();
    EXPECT_EQ(quest->Progress(), 0);
}

// At level 30 more places are open, and the upgrade must still add 1, not 1 for each place. That
// reaches the goal of 1, but the list of completed main quests stays empty while the challenge
// flag is set.
TEST_F(Quests, InAChallengeAnEventCountsOnceHoweverManyPlacesAreOpen) {
    player.data.SetLevel(30);
    TUI_WorldSphere::sm_bChallenge = true;
    const auto quest = Ask("equip", "upgradeit", "all", "1");
    quests.UpdateQuest_ItemUpgrade("Rod_0001_01");
    EXPECT_EQ(quest->Progress(), 1);
    EXPECT_TRUE(quests.GetQuestList_MainComplete().empty()) << "it is announced after the challenge";
}

// The hooked fish is set to the other species both times, so the argument alone can explain the
// result: passing Fish_01_01_02 adds nothing to a quest for Fish_01_01_04, although that one is on
// the hook.
TEST_F(Quests, ATankQuestGoesByTheFishThatWasSold) {
    const auto quest = Ask("aquarium", "putin", "Fish_01_01_04", "9");
    TargetFishInfo::SetFishData("Fish_01_01_04");
    quests.UpdateQuest_AquaPushFish("Fish_01_01_02");
    EXPECT_EQ(quest->Progress(), 0);
    TargetFishInfo::SetFishData("Fish_01_01_02");
    quests.UpdateQuest_AquaPushFish("Fish_01_01_04");
    EXPECT_EQ(quest->Progress(), 1);
}

// A rod with a higher number satisfies the quest and a lower one does not; a reel never stands in
// for a rod. Bait has no such order: 0013 is refused for 0002.
TEST_F(Quests, ABetterRodWillDoButOnlyTheSameLure) {
    const struct {
        const char *wanted, *bought;
        bool counts;
    } cases[] = {{"Rod_0002_01", "Rod_0003_01", true},
                 {"Rod_0003_01", "Rod_0002_01", false},
                 {"Rod_0002_01", "Sr_0003_01", false},
                 {"Bait_0002_01", "Bait_0002_01", true},
                 {"Bait_0002_01", "Bait_0013_01", false}};
    for (const auto& [wanted, bought, counts] : cases) {
        const auto quest = Ask("equip", "buyit", wanted, "1");
        quests.SetLastBuyItemId(bought);
        quests.Refresh_ItemBuy();
        // The second refresh must find nothing new, so that one purchase is not counted again when
        // the shop is shown once more.
        quests.Refresh_ItemBuy();
        EXPECT_EQ(quest->Progress(), counts ? 1 : 0) << bought << " for " << wanted;
    }
}

// What the trade rules did last reaches the buy quests when the next shop dialog comes in.
TEST_F(Quests, OnlyBuyingAnItemCountsForAQuestToBuyIt) {
    Node::Create("evt")->AddComponent<StandardTrade>();
    player.data.SetGold(100'000);
    player.data.SetJewel(100);
    // The owned rod is better than the one wanted, so a repair taken for a purchase would advance
    // the quest and show up below.
    const int64_t rod = player.user.AddItem_Enhance(GeneralProp("Rod_0003_01", 0));
    const auto quest = Ask("equip", "buyit", "Rod_0002_01", "1");
    // Sends the same request under a different trade type, so the type is what decides whether the
    // quest moves.
    const auto trade = [&](const char* type) {
        bool answered = false;
        StandardTrade::IsReceiveErr = false;
        const ReqData_TradeIn request{.m_iGoldPrice = 10,
                                      .m_iItemCount = 100,
                                      .m_iItemUpgrade = 1,
                                      .m_nItemUID = rod,
                                      .m_strTradeType = type,
                                      .m_strItemID = "Rod_0003_01"};
        StandardTrade::Instance()->Judge_BuyItem(request, true, [&](ResData_TradeIn) { answered = true; });
        // The answer need not come within the call, so a few frames run before it is checked and
        // the quests are refreshed.
        RunFrames(3);
        EXPECT_TRUE(answered) << type;
        quests.Refresh_ItemBuy();
    };
    for (const char* service : {StandardMsg::Evt_Trade_RapairItem, StandardMsg::Evt_Trade_UpgradeItem,
                                StandardMsg::Evt_Trade_BaptizeItem}) {
        trade(service);
        EXPECT_EQ(quest->Progress(), 0) << service << " of an owned rod is no purchase";
    }
    // Buying comes last and succeeds with the same item, which proves that the zeros before it
    // were not due to an unsuitable rod.
    trade(StandardMsg::Evt_Trade_BuyItem);
    EXPECT_EQ(quest->Progress(), 1);
}

// Completion and the shown figure do not always follow the param. The chest quest is complete at 1
// while its figure reads 1/3; timedown uses its param as the time limit and counts to 1; the combo
// row shows its param as written, 3/05. Unknown targets such as nothing give an empty description.
TEST_F(Quests, GoalsAreJudgedAndWorded) {
    const struct {
        const char *category, *condition, *target, *param;
        int progress;
        bool complete;
        const char *description, *figure;
    } cases[] = {
        {"fishing", "capture", "ALL", "10", 4, false, "Land 10 fish", "4/10"},
        {"fishing", "challenge", "all", "1", 1, true, "Finish a challenge", "1/1"},
        {"box", "boxkey", "all", "3", 1, true, "Open a chest", "1/3"},
        {"timedown", "capture", "all", "30", 1, true, "Land a fish within 30 s", "1/1"},
        {"combo", "success", "12", "05", 3, false, "Reach a 4-hit combo", "3/05"},
        {"equip", "upgradeit", "nothing", "1", 0, false, "", "0/1"},
        {"equip", "equipit", "3", "1", 0, false, "Use 3-star gear", "0/1"},
        {"lv", "success", "all", "2", 2, true, "", ""},
    };
    for (const auto& [category, condition, target, param, progress, complete, description, figure] : cases) {
        const auto quest = Ask(category, condition, target, param);
        quest->SetProgress(progress);
        std::string said, shown;
        quest->GetDescAndGoal(false, said, shown);
        EXPECT_EQ(said, description);
        EXPECT_EQ(shown, figure);
        EXPECT_EQ(quest->IsComplete(), complete) << category;
    }
}

// A new record holding just the quest's id is enough to word it. A brace left in the text means a
// placeholder was not filled, and a quest that is complete with no progress could be claimed at
// once.
TEST_F(Quests, EveryShippedQuestHasItsWording) {
    for (const QuestData* row : GameData::GetQuestList()) {
        RenwuItem quest(std::make_shared<FishingQuestParam>());
        quest.m_param->m_strQuestID = row->m_strID;
        std::string description, figure;
        quest.GetDescAndGoal(false, description, figure);
        EXPECT_FALSE(description.empty() || Contains(description, "{")) << row->m_strID;
        EXPECT_FALSE(quest.IsComplete()) << row->m_strID;
    }
}

// Tests that move from day to day. StartOn saves first, because the restart would otherwise lose
// the progress the test has just made.
class DailyQuests : public QuestFixture {
protected:
    // Starts the game on a day on which the device and the server agree.
    QuestList StartOn(DateTime day) {
        player.data.m_zqwsave = true;
        UserInfo::SaveNow();
        // Both clocks are set before the restart, so the load already happens on the new day.
        Calendar::Simulate(day);
        player.user.m_strNowTime = day.ToString();
        Restart();
        // value() throws if the daily quests are still locked, so a wrong setup ends the test
        // here.
        return quests.GetQuestList_CurrDaily().value();
    }
};

// No list at all means locked. At level 6 there is a list, but it stays empty until the server's
// time is known; then it holds eight quests.
TEST_F(DailyQuests, AreLockedAtFirstAndWaitForTheServersTime) {
    EXPECT_FALSE(quests.GetQuestList_CurrDaily());
    player.data.SetLevel(6);
    EXPECT_EQ(quests.GetQuestList_CurrDaily(), QuestList());
    player.user.m_strNowTime = "2027-03-01 12:00:00";
    EXPECT_EQ(quests.GetQuestList_CurrDaily()->size(), 8u);
}

TEST_F(DailyQuests, KeepTheirProgressForTheDayAndStartOverOnTheNext) {
    const DateTime day(2027, 12, 31, 9);
    const QuestList drawn = StartOn(day);
    Hook(1);
    quests.UpdateOnFightingEnd();
    drawn[1]->ParamToCompleteFlag();
    player.data.DicDaily.Set("dailyReward3", 1);

    // Five hours after 9:00 it is 14:00 on the same date, so progress, claim and reward mark must
    // all be kept.
    const QuestList later = StartOn(day.AddHours(5));
    EXPECT_EQ(later[0]->Progress(), 1);
    EXPECT_TRUE(later[1]->IsComplete_AtFlag());
    EXPECT_TRUE(player.user.IsInDailyDic("dailyReward3"));
    EXPECT_FALSE(player.play.m_bSecondDayLoginSuc);

    const QuestList next = StartOn(day.AddDays(1));
    EXPECT_EQ(next[0]->Progress(), 0);
    EXPECT_FALSE(next[1]->IsComplete());
    EXPECT_FALSE(player.user.IsInDailyDic("dailyReward3"));
    EXPECT_TRUE(player.play.m_bSecondDayLoginSuc) << "31 December is the day before 1 January";
}

TEST_F(DailyQuests, DoNotOutliveACloudDownload) {
    // This copy is taken before any daily quest is drawn. After it is read back, the running list
    // must hold the main quest alone.
    const std::string beginner = player.user.GetFileData(FileCType::Main);
    StartOn(TestPlayer::kStart);
    player.user.ReadSaveData({{"main", beginner}});
    quests.Load(true);
    EXPECT_EQ(quests.TryGetQuestList_Running(true), QuestList{Running()});
}

// 1 June 2027 is day 152 of its year and 20 June 2026 was day 171. Comparing days without the year
// would take the new date for an earlier one and keep the 3.
TEST_F(DailyQuests, AreDrawnAgainOnTheSameDayOfTheNextYear) {
    StartOn(DateTime(2026, 6, 1));
    StartOn(DateTime(2026, 6, 20))[0]->SetProgress(3);
    EXPECT_EQ(StartOn(DateTime(2027, 6, 1))[0]->Progress(), 0);
}

TEST_F(DailyQuests, TheThirdOfJanuaryClaimsNoBoxAndBeginsOnlyOnce) {
    StartOn(DateTime(2027, 1, 3));
    EXPECT_FALSE(player.user.IsInDailyDic("dailyReward3"));
    player.data.m_eFirstPayState = 2;
    // Asking again on the same date must not begin the day a second time, which would put the
    // state back to 0 as 4 January does below.
    quests.GetQuestList_CurrDaily();
    EXPECT_EQ(player.data.m_eFirstPayState, 2);

    StartOn(DateTime(2027, 1, 4));
    EXPECT_EQ(player.data.m_eFirstPayState, 0);
    EXPECT_TRUE(player.play.m_bSecondDayLoginSuc);
}

TEST(QuestsAtStartUp, TheDaysQuestsAreDrawnByTheServersTime) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.AwaitThat("the home scene", &UISceneManager::IsInMain);
    EXPECT_TRUE(UserInfo::Instance().IsInDailyDic("dailyrenwu60"));
    // The running list joins main and daily quests, so a full daily draw plus a main quest exceeds
    // kDailyQuests.
    EXPECT_GT(RenwuSystemManager::Instance().TryGetQuestList_Running(true).size(),
              RenwuSystemManager::kDailyQuests);
    EXPECT_TRUE(GameEntryTime::IsGetNowTime());
}

}  // namespace
}  // namespace nv
