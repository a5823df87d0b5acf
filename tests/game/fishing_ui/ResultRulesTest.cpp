// The rules behind the windows that end a fight.

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "engine/ui/Label.h"
#include "game/fishing_ui/FailAdvice.h"
#include "game/fishing_ui/LitterPrize.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PropAwardData.h"
#include "game/items/PropCommon.h"
#include "game/shop/CountBackWardsTimer.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

TEST(FailAdvice, ThePanelFollowsTheLossTheLevelAndTheDamage) {
    using enum TargetFishInfo::LineBreak;
    using FailAdvice::Panel;
    struct Case {
        TargetFishInfo::LineBreak why;
        int level;
        float own;  // against 100 needed
        double draw;
        Panel panel;
    };
    TestPlayer player;
    // Neighbouring rows with the same draw mark the borders. At level 6, owning 50 of the 100
    // needed leads to a pack and 51 to a tip. From level 30 to 31 the pack changes. When the line
    // runs out, the line itself is blamed only if the damage exceeds what is needed: 101, not 100.
    for (const Case& c : std::initializer_list<Case>{
             {PullLow, 40, 1, 0, Panel::Tip},
             {PullHigh, 5, 1, 0, Panel::Tip},
             {PullHigh, 6, 51, 0, Panel::Tip},
             {PullHigh, 6, 50, 0, Panel::TengLongPack},
             {PullHigh, 10, 50, 2, Panel::Tip},
             {PullHigh, 15, 51, 3, Panel::Upgrade},
             {PullHigh, 16, 31, 1, Panel::Refit},
             {PullHigh, 30, 30, 0, Panel::TengLongTwoPack},
             {PullHigh, 31, 30, 0, Panel::FailurePack},
             {BeyondLineLen, 16, 101, 0, Panel::Line},
             {BeyondLineLen, 16, 100, 0, Panel::TengLongTwoPack},
         }) {
        player.data.SetLevel(c.level);
        // Fixes the choice where several panels are possible, and lasts for this case only.
        const ScriptedRandom draws{c.draw};
        EXPECT_EQ(FailAdvice::ChoosePanel(c.why, c.own, 100), c.panel) << c.level << " " << c.own;
    }
}

TEST(FailAdvice, TheBestLineOwnedIsProposedWhereverItLiesInTheBag) {
    TestPlayer player;
    player.data.SetLevel(FailAdvice::kSecondBand);
    std::vector<const PropData_Line*> lines;
    for (const PropData_Line* line : PropCommon::m_listPropLine) {
        if (line->m_nLv == FailAdvice::kSecondBand) lines.push_back(line);
    }
    // With fewer than two lines there would be no weaker one to pass over, and the test would
    // prove nothing.
    ASSERT_GE(lines.size(), 2u);
    std::ranges::sort(lines, std::greater(), &PropData_Line::m_nStar);
    // The lines run from most stars to fewest, and the weakest is added once more at the end, so
    // the best one is neither the last in the bag nor the only line there.
    lines.push_back(lines.back());
    int64_t uid = 100;
    for (const PropData_Line* line : lines) player.data.m_listProp.emplace_back(line->m_strID, 5, uid++);

    const FailAdvice::Link link = FailAdvice::ChooseLinks().front();
    EXPECT_EQ(link.kind, FailAdvice::LinkKind::EquipLine);
    // The ids count up from 100 in sorted order, so this is the line with the most stars.
    EXPECT_EQ(link.itemUid, 100);
}

// The fail screen offers its band's pack only while the band's flag is unset: a pack bought, at home or from
// this screen, is sold once and not offered again.
TEST(FailAdvice, ABandsPackIsOfferedOnlyUntilItIsBought) {
    using Save = SaveData_UserInfo;
    const auto offered = [] {
        return std::ranges::count(FailAdvice::ChooseLinks(), FailAdvice::LinkKind::FailurePack,
                                  &FailAdvice::Link::kind) > 0;
    };
    // Each level falls in a different band and is paired with a pointer to that band's flag, so
    // the same two checks serve all three.
    for (const auto& [level, flag] : {std::pair{7, &Save::m_bGiftBuy_GameFail_1},
                                      {20, &Save::m_bGiftBuy_GameFail_16},
                                      {40, &Save::m_bGiftBuy_GameFail_31}}) {
        // A new player for each band keeps a flag set in one pass from reaching the next.
        TestPlayer player;
        player.data.SetLevel(level);
        player.data.m_GiftBuy_FristGift = true;
        EXPECT_TRUE(offered()) << "level " << level;
        player.data.*flag = true;
        EXPECT_FALSE(offered()) << "level " << level;
    }
}

TEST(LitterPrize, TheDrawEndsWhenEveryPrizeIsCertainAndRepeatedItemsLeaveFewer) {
    TestPlayer player;
    // A copy, so the changes below don't touch the shared table.
    PropAwardData row = *GameData::ListPropAward.front();
    for (stPropInfo& slot : row.propinfo) slot.m_propIDProbability = 99;
    ASSERT_EQ(LitterPrize::Draw(row).size(), 3u);
    EXPECT_EQ(LitterPrize::Draw(row).back().itemId, row.propinfo[2].m_propID);
    // Slot 0 now repeats the item of slot 3, and the draw yields two prizes instead of three.
    row.propinfo[0].m_propID = row.propinfo[3].m_propID;
    EXPECT_EQ(LitterPrize::Draw(row).size(), 2u);
}

TEST(LitterPrize, AFullBagRefusesOnlyWhatNeedsASlot) {
    TestPlayer player;
    player.data.m_listProp.emplace_back("Drink_0004_01", 1, 100);
    // Makes the slots equal to the items already held, so nothing that needs a new slot fits.
    player.data.m_nBagSlot = static_cast<int>(player.data.m_listProp.size());
    const int gold = player.data.Gold();
    // Comes right before Grant, so that IsSave at the end can be put down to Grant alone.
    UserInfo::SaveNot();
    // One refusal makes the result false but doesn't stop the rest: the drink joins its stack, 1 +
    // 2 = 3, and the gold needs no slot.
    EXPECT_FALSE(LitterPrize::Grant({{"Bait_0011_01", 1}, {"Drink_0004_01", 2}, {"Ie_gold_01", 300}}));
    EXPECT_FALSE(player.user.FindItem("Bait_0011_01"));
    EXPECT_EQ(player.user.FindItem("Drink_0004_01")->m_nCount, 3);
    EXPECT_EQ(player.data.Gold(), gold + 300);
    EXPECT_TRUE(UserInfo::IsSave);
}

TEST(CountBackWardsTimer, StartsAtTheFirstUnitThatIsNotZero) {
    struct Case {
        int secondsGone;
        int minutes;
        const char* text;
    };
    TestPlayer player;
    const Ref<Label> label = Node::Create("time")->AddComponent<Label>();
    // All cases share one label and their order matters: once the time is up the result is -1 and
    // the text stays as the case before left it, "45s". In the first case 4320 minutes less 75:10
    // leave 2 days, 22 hours, 44 minutes and 50 seconds, and the result is the 44. An exact minute
    // is written with 60 seconds, so 31 minutes read "30m 60s".
    for (const Case& c : {Case{75 * 60 + 10, 44, "2d 22h 44m 50s"}, Case{4289 * 60, 30, "30m 60s"},
                          Case{4319 * 60 + 15, 0, "45s"}, Case{4320 * 60, -1, "45s"}}) {
        EXPECT_EQ(
            CountBackWardsTimer::CountBackWards(4320, *label, WexoUtil::GetLeftTimeDateStr(c.secondsGone)),
            c.minutes);
        EXPECT_EQ(label->Text(), c.text);
    }
}

}  // namespace
}  // namespace nv
