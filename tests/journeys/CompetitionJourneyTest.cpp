// The dormant competition, switched on for a developer and played against the stand-in: a marker, the session
// list, a landing ranked among the rivals, the clock running out, and the prize once its delay has passed.

#include <gtest/gtest.h>

#include "engine/ui/HitArea.h"
#include "game/activities/GameEntry.h"
#include "game/activities/windows/ViewInner_GameEntryInGame.h"
#include "game/activities/windows/ViewTiny_GameEntryInfo.h"
#include "game/activities/windows/ViewTiny_GameEntrySession.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"

namespace nv {
namespace {

PilotOptions Live(DateTime date) {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    PilotOptions options{.date = date, .save = PreparedSave::Named("level7")};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    options.game.devSwitches = {"competition"};
    return options;
}

// Without a board, the built-in rotation offers its gift packs first.
void ComeHome(Pilot& pilot) {
    pilot.Run("home\nwait 1");
    for (int left = 5;
         left > 0 && (Sight::Find("ViewTiny_FailedChest") || Sight::Find("ViewTiny_TyrantGift")); --left)
        pilot.Run("back\nwait 1");
}

void OpenSessions(Pilot& pilot) {
    if (!Sight::Find("contest/copperLbl")) pilot.Run("tap goFishing\nwait 2");
    pilot.Run("tap contest/copperLbl/badge\nawait ViewTiny_GameEntryInfo/**/1_2 10\nwait 1");
}

// The service names the place in Chinese: another language reads the region that it lies in.
TEST(CompetitionJourney, TheSessionsAreTitledByTheirRegionInTheGamesLanguage) {
    for (const auto [language, title] : {std::pair{"en", "South China"}, {"zh", "广东省深圳市"}}) {
        SCOPED_TRACE(language);
        PilotOptions options = Live({2027, 3, 1, 12, 10, 0});
        options.game.language = language;
        Pilot pilot(options);
        ComeHome(pilot);
        OpenSessions(pilot);
        EXPECT_EQ(Sight::TextOf("ViewTiny_GameEntryInfo/**/where"), title);
    }
}

TEST(CompetitionJourney, WithoutTheSwitchThereIsNoWayIn) {
    PilotOptions options = Live({2027, 3, 1, 12, 10, 0});
    options.game.devSwitches.clear();
    Pilot pilot(options);
    ComeHome(pilot);
    pilot.Run("tap goFishing\nwait 2");
    EXPECT_FALSE(Sight::Find("contest/copperLbl"));
}

TEST(CompetitionJourney, ASessionIsFishedAgainstTheRivalsUntilTheClockRunsOutAndPaysItsPrizeOnce) {
    Pilot pilot(Live({2027, 3, 1, 12, 10, 0}));
    ComeHome(pilot);
    OpenSessions(pilot);
    pilot.Run("tap 1_2/go\nawait m_sprReelIcon 30\nwait 2");
    ASSERT_EQ(TUI_WorldSphere::GameEntryName(), "HuaNan_0_1");
    EXPECT_FALSE(ViewInner_GameEntryInGame::info.empty()) << "the rivals' ranking";
    for (const char* offer : {"energyGift", "tengLongGift"}) {
        const Ref<Node> node = Sight::Find("ViewInner_InGameAction")->FindDescendant(offer);
        ASSERT_TRUE(node) << offer;
        for (const Ref<HitArea>& area : node->GetComponentsInChildren<HitArea>(Search::All))
            EXPECT_FALSE(area->IsEnabled()) << offer << " lies under the ranking and takes no tap";
    }

    Angler angler(pilot);
    angler.Cast();
    EXPECT_FALSE(UserInfo::Instance().m_strGameStartTime.empty()) << "the first reel starts the window";
    TargetFishInfo::m_fCurHP = 1;
    angler.Fight();
    pilot.Run("await Success/**/sell 20\nwait 5\ntap Success/**/sell\nwait 4");
    std::optional<DataGameEntryWithMe> ranking;
    GoUtil::TrySendGameEntryGetAll([&](const std::optional<DataGameEntryWithMe>& page) { ranking = page; }, 0,
                                   true, true);
    pilot.Wait(2);
    ASSERT_TRUE(ranking);
    EXPECT_GE(ranking->MyRankScore, 1);
    EXPECT_NE(ranking->MyScore, "0.00") << "the landing counts, from its fight record";
    EXPECT_GT(ranking->ResUserInfo.size(), 20u - 1) << "among the rivals";

    // The window runs out: the next Ready ends the trip.
    UserInfo::Instance().m_strGameEndTime =
        WexoUtil::DateToStr(WexoUtil::StringToDate(UserInfo::Instance().m_strGameTime).AddSeconds(3));
    pilot.Run("wait 5\nawait ViewTiny_Common/**/ok 20\ntap ViewTiny_Common/**/ok\nawait goFishing 30");

    // After the session and its delay the next entry pays the prize, once.
    pilot.Run("skip 9000\nwait 1");
    const int jewels = UserInfo::UserData().Jewel();
    OpenSessions(pilot);
    pilot.Run("await ViewTiny_GameEntryGetReward/**/ok 10");
    EXPECT_GT(UserInfo::UserData().Jewel(), jewels);
    const int paid = UserInfo::UserData().Jewel();
    pilot.Run("tap ViewTiny_GameEntryGetReward/**/ok\nwait 1\ntap ViewTiny_GameEntryInfo/**/close\nwait 1");
    OpenSessions(pilot);
    pilot.Wait(2);
    EXPECT_FALSE(Sight::Find("ViewTiny_GameEntryGetReward"));
    EXPECT_EQ(UserInfo::UserData().Jewel(), paid);
}

// A session ranking of 20 places from `first`, opened at home.
Ref<ViewTiny_GameEntrySession> OpenRankingFrom(Pilot& pilot, int first) {
    if (!Sight::Find("goFishing")) ComeHome(pilot);
    TUI_WorldSphere::m_GameEntryType = GameEntryType::Primary;
    TUI_WorldSphere::m_GameEntrySessionType = GameEntrySessionType::First;
    TUI_WorldSphere::m_TypeMyPlace = MyPlaceType::HuaNan;
    DataGameEntryWithMe ranking;
    for (int place = first; place < first + 20; ++place) {
        ranking.ResUserInfo.push_back({.UserID = std::to_string(800000 + place),
                                       .UserHead = "001",
                                       .UserScore = "1.5",
                                       .UserRankScore = place,
                                       .UserName = "Rival",
                                       .GameName = "HuaNan_0_1"});
    }
    const GameEntryInfo session{.DateTime = "t",
                                .Session = 1,
                                .GameIcon = "goldIcon",
                                .GameState = -1,
                                .GameType = 1,
                                .GameRewardList = {"500", "400", "300", "200", "100", "50"}};
    const Ref<ViewTiny_GameEntrySession> window = SingleView<ViewTiny_GameEntrySession>::Instance();
    window->Init(ranking, session, true, true);
    window->Show();
    pilot.Wait(3);
    return window;
}

// A ranking that begins below the top asks for the places above it only when the list is pulled past its top.
TEST(CompetitionJourney, TheSessionRankingAsksForNoPageThatWasNotPulled) {
    Pilot pilot(Live({2027, 3, 1, 12, 10, 0}));
    const Ref<ViewTiny_GameEntrySession> window = OpenRankingFrom(pilot, 41);
    EXPECT_EQ(window->Rows().front().UserRankScore, 41) << "the places above came without a pull";
    EXPECT_EQ(window->Rows().size(), 20u);
}

// The service has no places 61 to 80: the top page comes back empty, the list is rebuilt as it was, and the
// list can be pulled again.
TEST(CompetitionJourney, AnEmptyTopPageFreesThePagingAgain) {
    Pilot pilot(Live({2027, 3, 1, 12, 10, 0}));
    const Ref<ViewTiny_GameEntrySession> window = OpenRankingFrom(pilot, 81);
    ASSERT_TRUE(window->IsPagingFree());
    window->AskPage(false);
    EXPECT_FALSE(window->IsPagingFree());
    pilot.Wait(3);
    EXPECT_EQ(window->Rows().front().UserRankScore, 81);
    EXPECT_EQ(window->Rows().size(), 20u);
    EXPECT_TRUE(window->IsPagingFree());
    EXPECT_FALSE(ViewMask::IsLock());
}

// The spinner of a page stays until the page is done with: one that adds rows until the list is rebuilt and
// measured, a bottom page that adds nothing (the service has no places past 60) one frame after its reply.
TEST(CompetitionJourney, APagesSpinnerStaysUntilThePageIsDoneWith) {
    Pilot pilot(Live({2027, 3, 1, 12, 10, 0}));
    const Ref<ViewTiny_GameEntrySession> window = OpenRankingFrom(pilot, 41);
    window->AskPage(true);
    int frames = 0;
    while (!window->PageAfter(true) && frames < 600) {  // the reply clears the request
        pilot.Step();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "no reply";
    EXPECT_EQ(window->Rows().size(), 20u);
    EXPECT_TRUE(ViewMask::IsLock()) << "the spinner went with the reply";
    pilot.Step();
    EXPECT_FALSE(ViewMask::IsLock());

    window->Close();
    pilot.Wait(1);
    const Ref<ViewTiny_GameEntrySession> top = OpenRankingFrom(pilot, 21);
    top->AskPage(false);
    pilot.AwaitThat("the places above", [&] { return top->Rows().size() > 20; });
    EXPECT_TRUE(ViewMask::IsLock()) << "the spinner went before the rows were shown";
    pilot.Wait(2);
    EXPECT_EQ(top->Rows().front().UserRankScore, 1);
    EXPECT_FALSE(ViewMask::IsLock());
}

TEST(CompetitionJourney, WithoutTheServerTheMarkerSaysSo) {
    Pilot pilot(Live({2027, 3, 1, 12, 10, 0}));
    ComeHome(pilot);
    pilot.Run("server down\ntap goFishing\nwait 2\ntap contest/copperLbl/badge\nwait 2");
    EXPECT_TRUE(Sight::Find("ViewTiny_Common"));
    EXPECT_FALSE(Sight::Find("ViewTiny_GameEntryInfo"));
    EXPECT_FALSE(ViewMask::IsLock());
}

}  // namespace
}  // namespace nv
