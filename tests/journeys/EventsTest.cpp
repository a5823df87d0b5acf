// The events of the live configuration, as a player meets them: the list with its cells, periods and marks,
// the bonus events' popups, double gold on a sale, and the New Year's windows.

#include <gtest/gtest.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/activities/Commondata_Activitys.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/windows/ActivityItem.h"
#include "game/activities/windows/ViewTiny_Activity.h"
#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"
#include "game/activities/windows/ViewTiny_XinChunActivity.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"

namespace nv {
namespace {

// A Saturday inside both periods the tests read: the double gold weekend of the 5th to the 7th and
// the festival of the 5th to the 12th. The expected marks, periods and history times below hang on
// this moment, so moving it changes them.
const DateTime kNewYearSaturday{2027, 2, 6, 10, 0, 0};

// Must run before the Pilot is made, since the date, the save and the server's configuration go in
// as its options. The call board's flag is static, so it stays set for the tests that follow in
// the same process.
PilotOptions Live(DateTime date, const char* save = "rich") {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    PilotOptions options{.date = date, .save = PreparedSave::Named(save)};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    return options;
}

// Needs the list to be on screen, as the found node is used unchecked. Each call searches afresh,
// so call it again after the list has come back; the tests rely on the order, in which index 3 is
// the double gold.
std::vector<Ref<ActivityItem>> Cells() {
    return Sight::Find("ViewTiny_Activity")->GetComponentsInChildren<ActivityItem>();
}

// Presses back only while one of the two packs is up, because with no popup left the back key
// offers to leave the game. The count of five ends the loop if a pack keeps coming back, so the
// test fails at a later step and doesn't hang.
void ComeHome(Pilot& pilot) {
    pilot.Run("home\nwait 1");
    // Without a board, the built-in rotation offers its gift packs first.
    for (int left = 5;
         left > 0 && (Sight::Find("ViewTiny_FailedChest") || Sight::Find("ViewTiny_TyrantGift")); --left)
        pilot.Run("back\nwait 1");
}

void OpenTheList(Pilot& pilot) {
    ComeHome(pilot);
    pilot.Run("tap toggle\nwait 1\ntap events\nwait 1.5");
}

// The cells are read in full before any window opens, because visiting an event clears its mark.
// The test then goes into one event, returns to the list and closes it.
TEST(EventList, ShowsEachRunningEventWithItsPeriodAndMarkAndComesBackAfterOne) {
    Pilot pilot(Live(kNewYearSaturday));
    OpenTheList(pilot);
    const std::vector<Ref<ActivityItem>> cells = Cells();
    std::vector<ActivityAction> actions;
    std::vector<bool> marks;
    for (const Ref<ActivityItem>& cell : cells) {
        actions.push_back(cell->Data().returnenum);
        marks.push_back(cell->IsMarked());
        EXPECT_TRUE(cell->GetNode().FindDescendant("picture")->GetComponent<Picture>()->GetTexture())
            << "a cell without its banner is an empty grey card";
    }
    using enum ActivityAction;
    // The jewel calendars and the wheel run through the live board's winter season.
    EXPECT_EQ(actions, (std::vector{SignJewel, SignJewel7, FortuneWheel, GoldDouble, Energy, ChineseKnot,
                                    Redpacket, FireWork}));
    // The marks stand in the order of the actions above, so the two false ones belong to Redpacket
    // and FireWork.
    EXPECT_EQ(marks, (std::vector{true, true, true, true, true, true, false, false}))
        << "the knot of today's start waits; no knots, no fireworks";
    // The list prints the bare end of the period, the first moment of Monday the 8th, where the
    // event's own window further down names the last full day, the 7th.
    EXPECT_EQ(cells[3]->GetNode().FindDescendant("period")->GetComponent<Label>()->Text(),
              "2027/02/05 00:00 — 2027/02/08 00:00");
    EXPECT_EQ(cells[0]->GetNode().FindDescendant("period")->GetComponent<Label>()->Text(),
              "2026/12/15 00:00 — 2027/03/31 23:59");
    std::vector<std::string> names;
    for (const Ref<ActivityItem>& cell : cells)
        names.push_back(cell->GetNode().FindDescendant("title")->GetComponent<Label>()->Text());
    EXPECT_EQ(names,
              (std::vector<std::string>{"30-Day Jewel Calendar", "7-Day Jewel Calendar", "Fortune Wheel",
                                        "Double Gold Weekend", "Fish for Energy", "New Year Knots",
                                        "New Year Red Packets", "New Year Fireworks"}));

    // The 3 in the path is the cell's place in the list, the same double gold cell as cells[3].
    pilot.Tap("ViewTiny_Activity/**/3/**/card");
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_GoldDouble"));
    EXPECT_EQ(Sight::TextOf("ViewTiny_GoldDouble/**/period"), "On from 2027/02/05 to 2027/02/07")
        << "the weekend ends as Monday begins, and names Sunday";
    EXPECT_FALSE(Sight::Find("ViewTiny_Activity")) << "hidden while the event's window is up";
    pilot.Tap("ViewTiny_GoldDouble/**/ok");
    pilot.Wait(1);
    // Stops the test here if the list has not returned, since Cells() below would otherwise go
    // through an empty reference.
    ASSERT_TRUE(Sight::Find("ViewTiny_Activity"));
    EXPECT_FALSE(Cells()[3]->IsMarked()) << "seen";
    // The visit has to clear the event's own flag as well as the mark drawn on the cell.
    EXPECT_FALSE(TimedEvents::GoldDouble.m_bShowInActivity);

    pilot.Tap("ViewTiny_Activity/**/close");
    pilot.Wait(1);
    EXPECT_FALSE(Sight::Find("ViewTiny_Activity"));
    // Closing the list must leave nothing behind: a lock still held would block all input, and a
    // panel still queued could open later over home.
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
}

TEST(EventList, AnEndedPeriodLeavesNoCell) {
    // A Saturday again, a week later: the festival ended ten hours earlier, as the 13th began,
    // while double gold is on for this weekend too and the calendars and the wheel run until the
    // end of March.
    Pilot pilot(Live({2027, 2, 13, 10, 0, 0}));
    OpenTheList(pilot);
    std::vector<ActivityAction> actions;
    for (const Ref<ActivityItem>& cell : Cells()) actions.push_back(cell->Data().returnenum);
    using enum ActivityAction;
    EXPECT_EQ(actions, (std::vector{SignJewel, SignJewel7, FortuneWheel, GoldDouble}))
        << "the New Year and the energy are over";
}

TEST(EventList, WithoutTheServerSaysThatThereIsNone) {
    PilotOptions options = Live(kNewYearSaturday);
    // The configuration stays in the options, but with the server off none of its events may reach
    // the list.
    options.game.server = "off";
    Pilot pilot(options);
    pilot.Run("home\nwait 1");
    // Without the server, the shop offers a pack of its own over the home screen.
    UI_HouseMenu::Instance->m_btnActivity->CallClick();
    pilot.Wait(1.5f);
    // The list itself still opens, only without cells; its text takes their place.
    EXPECT_TRUE(Cells().empty());
    const Ref<Node> none = Sight::Find("ViewTiny_Activity/**/empty/text");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetComponent<Label>()->Text(), "No events right now. Check back soon!");
}

TEST(DoubleGold, ASaleDuringTheEventPaysDouble) {
    Pilot pilot(Live(kNewYearSaturday, "level7"));
    pilot.Run("home\ngofishing");
    Angler angler(pilot);
    angler.Cast();
    // With one point of health left, the fish is landed almost at once, whatever the save's
    // tackle.
    TargetFishInfo::m_fCurHP = 1;
    angler.Fight();
    pilot.Await("Success/**/sell");
    pilot.Wait(4);
    // Read after the landing and just before the sale, so that the difference is the sale's alone.
    const int gold = UserInfo::UserData().Gold();
    pilot.Tap("Success/**/sell");
    // The gold is compared only once the water is ready for the next cast, when the sale has gone
    // through. A fish worth 50 must add 100.
    angler.AwaitState(STATE_INGAME::Ready);
    EXPECT_EQ(UserInfo::UserData().Gold(), gold + 2 * UserInfo::m_lastFishRes->m_iRewardGold);
}

TEST(NewYear, TheHubLeadsToTheKnotsWhoseClaimIsKeptAndToTheFireworks) {
    Pilot pilot(Live(kNewYearSaturday));
    ComeHome(pilot);
    pilot.Run("tap newYear\nwait 1");
    const Ref<ViewTiny_XinChunActivity> hub = SingleView<ViewTiny_XinChunActivity>::Existing();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsMarked(ViewTiny_XinChunActivity::kKnots));
    EXPECT_FALSE(hub->IsMarked(ViewTiny_XinChunActivity::kFireworks));

    pilot.Run("tap Knots\nwait 1");
    EXPECT_EQ(Sight::TextOf("ViewTiny_ChineseKnotActivity/**/period"), "On from 2027/02/05 to 2027/02/12")
        << "the festival ends as the 13th begins: the 12th is its last day";
    // These references are kept across the claim, so the same row is seen to go from claimable to
    // collected. The second row is not yet due on this date.
    const auto rows = SingleView<ViewTiny_ChineseKnotActivity>::Existing()->Items();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_TRUE(rows[0]->IsClaimable());
    EXPECT_FALSE(rows[1]->IsClaimable());
    pilot.Run("tap ViewTiny_ChineseKnotActivity/**/0/claim\nwait 1\ntap ViewTiny_Reward/**/close\nwait 1");
    EXPECT_EQ(UserInfo::UserData().m_CountKnot, 2);
    EXPECT_TRUE(rows[0]->IsCollected());
    pilot.Run("tap ViewTiny_ChineseKnotActivity/**/close\nwait 1");
    EXPECT_FALSE(hub->IsMarked(ViewTiny_XinChunActivity::kKnots)) << "its mark follows the claim";

    // Too few fireworks for ten are refused, and one is lit.
    pilot.Run("newyear fireworks 9\ntap Fireworks\nwait 1\ntap lightTen\nwait 1\ntap ignite\nwait 1");
    // Nine are fewer than ten, so the count is untouched and the lighting window never opens.
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, 9);
    EXPECT_FALSE(Sight::Find("ViewTiny_IgniteFireWork"));
    // Taken after the refusal, so the prize of the single firework, 3888, is all that may be
    // added.
    const int gold = UserInfo::UserData().Gold();
    pilot.Run("tap lightOne\nwait 1\ntap ignite\nawait ViewTiny_FONER/**/ok");
    EXPECT_FALSE(Sight::Find("ViewTiny_IgniteFireWork/**/hint")) << "what to tap, under the prize";
    pilot.Run("tap ViewTiny_FONER/**/ok\nwait 1");
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, 8);
    EXPECT_EQ(UserInfo::UserData().Gold(), gold + 3888);
    EXPECT_TRUE(Sight::Find("ViewTiny_FireWorkActicity")) << "back after the prize";
    EXPECT_FALSE(ViewMask::IsLock());

    // The history, newest first, with the day and the time of each firework.
    auto& history = UserInfo::UserData().m_listXinChunRewardHistory;
    // The older entry goes in at the front, ahead of the one just lit, so the stored order runs
    // from oldest to newest and the window has to turn it round. It borrows the prize of the real
    // entry, which exists only because a firework was lit above.
    history.insert(history.begin(), GeneralKV(history.front().m_strID, "2027-02-05 09:05:00"));
    pilot.Run("tap history\nwait 1");
    // It hides the fireworks' frame wholly, and with it the other close button.
    const std::optional<Rect> frame = ScreenRect(*Sight::Find("ViewTiny_XinChunHistory/**/frame"));
    EXPECT_EQ(frame, ScreenRect(*Sight::Find("ViewTiny_FireWorkActicity/**/frame")));
    // Rows are named by six digits counted from the top, so 000000 is the newest.
    const auto text = [](const char* row, const char* label) {
        return Sight::TextOf(std::string("ViewTiny_XinChunHistory/**/") + row + "/" + label);
    };
    EXPECT_EQ(text("000000", "date"), "02/06");
    EXPECT_EQ(text("000000", "time"), "10:00");
    EXPECT_EQ(text("000001", "date"), "02/05");
    EXPECT_EQ(text("000001", "time"), "09:05");
}

// A pack of fireworks is paid at the phone's sheet, and what it cost counts toward the recharge gifts.
TEST(NewYear, AFireworksPackIsBoughtAtThePaymentSheetAndRaisesTheRechargeTotal) {
    Pilot pilot(Live(kNewYearSaturday));
    ComeHome(pilot);
    ASSERT_TRUE(UserInfo::Instance().IsFullGiftActivity) << "the live configuration runs the recharge gifts";
    // Both totals are read before the purchase, since the save may already hold fireworks and
    // earlier payments; only the differences are checked.
    const int total = UserInfo::Instance().RechargeAmount();
    const int fireworks = UserInfo::UserData().m_CountFireWork;
    pilot.Run(
        "tap newYear\nwait 1\ntap Fireworks\nwait 1\ntap buy\nwait 1\ntap ViewTiny_BuyFireWork/**/buy\n"
        "await PaySheet/**/approve 10\npay approve\nwait 5");
    // One pack adds one firework, and its price goes to the recharge total as whole yuan.
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, fireworks + 1);
    EXPECT_EQ(UserInfo::Instance().RechargeAmount(), total + 3) << "three yuan";
    EXPECT_FALSE(ViewMask::IsLock());
}

}  // namespace
}  // namespace nv
