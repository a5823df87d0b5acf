#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Shader.h"
#include "engine/ui/HitTest.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/handbook/windows/ViewTiny_FishBookCompleted.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewInner_DailyItem.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_CouponOptionDesc.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

int Gold() {
    return UserInfo::UserData().Gold();
}

PilotOptions KnowsDailyQuests() {
    PreparedSave save = PreparedSave::Named("level7");
    save.adjust = [](SaveData_UserInfo& user, FishingPlayData&) { user.m_zqwsave = true; };
    return {.save = save};
}

TEST(QuestWindows, AFinishedQuestPaysOnceAndPresentsTheNextAlsoAfterAKill) {
    Pilot pilot(KnowsDailyQuests());
    pilot.Run("gofishing 1 \n cast \n fight \n await sell \n tap sell \n await main/seal \n wait 1");
    const std::string first = Sight::TextOf("questTitle");
    const int before = Gold();
    const Vec2 claim = Sight::PointToPress("main/claim").value();
    pilot.Tap(claim);
    pilot.Tap(claim);
    pilot.Run("await main/confirm");
    EXPECT_EQ(Gold(), before + 51);
    EXPECT_NE(Sight::TextOf("questTitle"), first);

    const PilotRun next = PilotRun::Of(
        {"--data-dir", pilot.DataDirectory()},
        fmt::format("await goFishing\ngofishing 1\nwait 3\nexpect gold == {}\nexpect popups == 0", Gold()));
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

TEST(QuestWindows, ThreeDailyQuestsOpenTheFirstBoxOnceAndTomorrowStartsAfresh) {
    Pilot pilot(KnowsDailyQuests());
    pilot.Run("gofishing 1");
    const QuestList quests = RenwuSystemManager::Instance().GetQuestList_CurrDaily().value();
    ASSERT_GE(quests.size(), 3u);
    for (int i = 0; i < 3; ++i) quests[i]->SetProgress(1'000'000);
    pilot.Run("tap dailyQuests \n wait 1");
    const int untouched = Gold();
    pilot.Run("tap activity/**/0 \n wait 1");
    EXPECT_EQ(Gold(), untouched);

    for (int i = 0; i < 3; ++i) pilot.Run(fmt::format("tap 0_{}/go \n wait 2", i));
    ASSERT_EQ(ViewInner_DailyItem::GetDailyRewardCount(), 3);
    const int before = Gold();
    pilot.Run("tap activity/**/0 \n tap obtained/**/confirm \n wait 1");
    const int paid = Gold();
    EXPECT_GT(paid, before);
    pilot.Run("tap activity/**/0 \n wait 1");
    EXPECT_EQ(Gold(), paid);

    const PilotRun tomorrow = PilotRun::Of(
        {"--data-dir", pilot.DataDirectory(), "--date", "2027-03-02 12:00:00"},
        fmt::format("await goFishing\ngofishing 1\ntap dailyQuests\nwait 1\ntap activity/**/0\nwait 2\n"
                    "expect gold == {}\ntree activity",
                    paid));
    EXPECT_EQ(tomorrow.exitCode, 0) << tomorrow.output;
    EXPECT_NE(tomorrow.output.find("\"0/8\""), std::string::npos) << tomorrow.output;
}

TEST(QuestWindows, AnAchievementIsClaimedOnce) {
    Pilot pilot({.save = PreparedSave{.level = 7, .gold = 10'000}});
    pilot.Run(
        "await goFishing \n tap toggle \n wait 1 \n tap row/achievements \n await reward/claim \n wait 1");
    const Vec2 reward = Sight::PointToPress("grid/**/reward").value();
    const int jewels = UserInfo::UserData().Jewel();
    pilot.Tap(reward);
    pilot.Tap(reward);
    pilot.Wait(3);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 5);
    EXPECT_FALSE(Sight::Find("reward/claim"));
}

// The tenth catch reaches an achievement at the water: its banner slides in from the left and goes,
// and the reward is claimed once in the window that the action bar opens.
TEST(QuestWindows, AnAchievementReachedAtTheWaterIsAnnouncedAndClaimedInTheWindow) {
    const auto nineCaught = [](SaveData_UserInfo&, FishingPlayData& play) { play.m_nAchvHookFishX1w = 9; };
    Pilot pilot({.save = PreparedSave{.level = 3, .adjust = nineCaught}});
    Angler angler(pilot);
    angler.GoFishing(1);
    angler.Cast();
    angler.Fight();
    const Ref<Node> banner = pilot.Await("UI_PopupAchievement/**/banner");
    const float start = banner->Position().x;
    EXPECT_THAT(Sight::TextOf("UI_PopupAchievement/**/ContentLabel"),
                testing::HasSubstr(LocalizationFish::Get("Achv_Catch1_02")));
    pilot.Wait(0.5f);
    EXPECT_GT(banner->Position().x, start);
    pilot.Wait(1);
    EXPECT_FALSE(Sight::Find("UI_PopupAchievement"));

    angler.Finish();
    pilot.Run("tap corner/list \n wait 1 \n tap row/achievements \n await reward/claim \n wait 1");
    const int gold = Gold();
    const Vec2 reward = Sight::PointToPress("grid/**/reward").value();
    pilot.Tap(reward);
    pilot.Tap(reward);
    pilot.Run("wait 2 \n back \n wait 2");
    EXPECT_EQ(Gold(), gold + 500);
    angler.Finish();
}

// Asked for the running quest of a place whose chain is all claimed, the window shows nothing and lets the
// next queued popup through.
TEST(QuestWindows, AWindowWithNoQuestToShowFreesTheQueue) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("gofishing 1");
    for (const auto& quest : RenwuSystemManager::Instance().TryGetQuestList_ByMapID(MapInfo::Place1_1))
        quest->ParamToCompleteFlag();
    SingleView<ViewTiny_Quest>::Instance()->ShowIt_Main(nullptr);
    pilot.Wait(1);
    const Ref<ViewTiny_FishBookCompleted> next = SingleView<ViewTiny_FishBookCompleted>::Instance();
    next->m_delegateClose = [] {};
    next->specialIn();
    pilot.Await("ViewTiny_FishBookCompleted");
    EXPECT_FALSE(Sight::Find("ViewTiny_Quest"));
}

// A player's data folder in which the call board's turn in the popup queue ended after the board had gone,
// while the quest window that followed it was shown: the queue then took itself for idle and asked for the
// quest again every frame, and each ask renewed a short input lock, so that Claim, close and the back key
// were out of reach for good.
TEST(QuestWindows, AQuestWindowAfterTheCallBoardCanBeClaimed) {
    TemporaryFolder data;
    std::filesystem::copy(NUVIFIN_JOURNEY_DATA "/quest-lock", data.Path(),
                          std::filesystem::copy_options::recursive);
    PilotOptions options;
    options.game.dataDirectory = data.Path();
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    Pilot pilot(options);
    pilot.Run("home");
    const QuestList place = RenwuSystemManager::Instance().TryGetQuestList_ByMapID(MapInfo::Place1_2);
    const auto quest = std::ranges::find(place, "Q02002", &RenwuItem::Id);
    ASSERT_NE(quest, place.end());
    ASSERT_TRUE((*quest)->IsComplete() && !(*quest)->IsComplete_AtFlag());
    const int before = Gold();

    // The angler takes the window's Claim when it can.
    pilot.Run("gofishing 2 \n skip 3600 \n cast");
    EXPECT_TRUE((*quest)->IsComplete_AtFlag());
    EXPECT_GT(Gold(), before);
}

// Where the window readies the ways of drawing itself, a new player's first place comes with some held back,
// and its quest has them readied while the player reads it. One tapped away at once has them readied as it
// goes, and not at the next change of scene, which would hold input for them.
TEST(QuestWindows, TheFirstQuestTappedAwayAtOnceHasTheWaysHeldBackReadiedAllTheSame) {
    struct HeldBack {
        HeldBack() { Shader::SetPreparing(false, true); }
        ~HeldBack() { Shader::SetPreparing(false); }
    } const heldBack;
    Pilot pilot;
    pilot.Run("tap ViewTiny_Quest/**/confirm \n wait 2");
    EXPECT_FALSE(Sight::Find("ViewTiny_Quest"));
    EXPECT_TRUE(Shader::IsEveryWayWanted());
}

// Only the challenge keeps the popup queue's step from announcing a finished quest by itself.
TEST(QuestWindows, TheQueueAnnouncesAFinishedQuestAlsoDuringTheChristmasEvent) {
    Pilot pilot(KnowsDailyQuests());
    pilot.Run("gofishing 1 \n cast \n fight \n await sell \n tap sell");
    ASSERT_FALSE(RenwuSystemManager::Instance().GetQuestList_MainComplete().empty())
        << "the catch ends a quest";
    TUI_WorldSphere::sm_bChristmasActivities =
        true;  // neither the result nor the water's wait asks the queue now
    pilot.Wait(3);
    ASSERT_FALSE(Sight::Find("ViewTiny_Quest"));
    ViewQueue::BiliBili();  // asks for the quest, which joins the queue
    pilot.Wait(0.5);
    ViewQueue::BiliBili();
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_Quest"));
}

// Backing out of a quest that waits for its reward lets the player fish on; the quest comes back after the
// next catch and pays then.
TEST(QuestWindows, AQuestWhoseRewardIsPutOffLetsThePlayerFishAndComesBack) {
    Pilot pilot(KnowsDailyQuests());
    pilot.Run("gofishing 1 \n cast \n fight \n await sell \n tap sell \n await main/claim \n wait 1 \n back");
    const std::string title = Sight::TextOf("questTitle");
    pilot.Wait(3);
    EXPECT_FALSE(Sight::Find("ViewTiny_Quest"));
    EXPECT_TRUE(Sight::PointToPress("m_sprReelIcon"));

    const int gold = Gold();
    pilot.Run("cast");
    TargetFishInfo::m_fCurHP = 0;  // this catch must land, whatever fish the draws bring
    EquipInfo::m_fLineTotalLen = 10000;
    pilot.Run("fight \n await sell \n tap sell \n await main/claim");
    EXPECT_EQ(Sight::TextOf("questTitle"), title);
    const int sold = Gold();
    pilot.Run("wait 1 \n tap main/claim \n await main/confirm");
    EXPECT_GT(sold, gold);
    EXPECT_EQ(Gold(), sold + 51);
}

// During the Christmas event the panel's only button explains the rules, in a popup without a title that
// closes with OK and with the back key alike.
TEST(QuestWindows, TheChristmasButtonShowsTheRulesUntilOkOrBack) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    TUI_WorldSphere::sm_bChristmasActivities = true;
    pilot.Run("gofishing 1");
    EXPECT_FALSE(Sight::Find("QuestPanel/mainQuest"));

    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "closed by the back key" : "closed by OK");
        pilot.Run("tap QuestPanel/christmas \n wait 1");
        const Ref<Node> rule = pilot.Await("ViewTiny_CouponOptionDesc/**/desc");
        EXPECT_EQ(Sight::TextOf("ViewTiny_CouponOptionDesc/**/desc"),
                  LocalizationFish::Get("_Christmas_Rule", true));
        EXPECT_EQ(rule->LocalPosition(), Vec3(0, 75, 0));
        EXPECT_FALSE(Sight::Find("ViewTiny_CouponOptionDesc/**/title"));
        EXPECT_FALSE(Sight::PointToPress("QuestPanel/christmas")) << "the popup covers the panel";

        if (byBack) {
            pilot.Back();
        } else {
            pilot.Tap("ViewTiny_CouponOptionDesc/**/sure");
        }
        pilot.Wait(1);
        EXPECT_FALSE(SingleView<ViewTiny_CouponOptionDesc>::IsLifeOn());
        EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_TRUE(Sight::PointToPress("QuestPanel/christmas"));
        EXPECT_TRUE(Sight::PointToPress("m_sprReelIcon"));
    }
}

class AchievementBannerOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The banner starts wholly beyond the left edge, where the announcement puts it, so that it slides in from
// outside rather than showing cut at the edge at once; at rest it lies on the screen, clear of both edges.
TEST_P(AchievementBannerOnAScreen, StartsBeyondTheLeftEdgeAndRestsOnTheScreen) {
    const auto nineCaught = [](SaveData_UserInfo&, FishingPlayData& play) { play.m_nAchvHookFishX1w = 9; };
    PilotOptions options{.save = PreparedSave{.level = 3, .adjust = nineCaught}};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    Angler angler(pilot);
    angler.GoFishing(1);
    angler.Cast();
    angler.Fight();
    const Ref<Node> plate = pilot.Await("UI_PopupAchievement/**/banner/plate");
    pilot.Wait(0.4f);
    const std::optional<Rect> rest = ScreenRect(*plate);
    ASSERT_TRUE(rest);
    EXPECT_GT(rest->x, 0);
    EXPECT_LT(rest->x + rest->width, GetParam().first);

    Node& popup = *Sight::Find("UI_PopupAchievement");
    popup.SetLocalX(-500);  // where it comes in from
    EXPECT_FALSE(ScreenRect(*plate)) << "shows at the start of its slide";
}

INSTANTIATE_TEST_SUITE_P(QuestWindows, AchievementBannerOnAScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{768, 1024}), [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

}  // namespace
}  // namespace nv
