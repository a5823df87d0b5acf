// The pay rules of the daily calendar and of the compensation gift.

#include <gtest/gtest.h>

#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/rewards/DailySignIn.h"
#include "game/rewards/windows/ViewTiny_CompenAtion.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

// Levels 15 and 16 fall into different bands, so day 1 pays 1600 or 9200. The table has no day 8;
// the counter must return to 0 after the seventh sign-in.
TEST(DailySignIn, EachBandPaysItsOwnDaysAndTheCycleStartsAgainAfterSeven) {
    TestPlayer player;
    SaveData_UserInfo& data = player.data;
    EXPECT_EQ(DailySignIn::GetRewardIdByDay(1, 15).id, "Ie_gold_01");
    EXPECT_EQ(DailySignIn::GetRewardIdByDay(1, 15).count, 1600);
    EXPECT_EQ(DailySignIn::GetRewardIdByDay(1, 16).count, 9200);
    EXPECT_EQ(DailySignIn::GetRewardIdByDay(8, 15).id, "");

    data.SetLevel(10);
    data.m_nBagSlot = 100;
    data.m_iSignKeeypDay = 0;
    const int gold = data.Gold();
    DateTime day{2027, 3, 1, 9, 0, 0};
    for (int signed_ = 0; signed_ < 7; ++signed_) {
        EXPECT_TRUE(DailySignIn::Refresh(day));
        EXPECT_EQ(DailySignIn::RewardItem(day), DailySignIn::Outcome::Paid);
        // Signing in uses up the day, so the same date is refused until the next one.
        EXPECT_FALSE(DailySignIn::Refresh(day));
        EXPECT_EQ(WexoUtil::StringToDate(data.m_strLastSignDate), day);
        day = day.AddDays(1);
    }
    EXPECT_EQ(data.m_iSignKeeypDay, 0);
    // Seven days add 1600 gold in total, the prize of day 1, so the other days pay in something
    // else.
    EXPECT_EQ(data.Gold(), gold + 1600);

    player.user.m_bDailySignDouble = true;
    DailySignIn::RewardItem(day);
    // The eighth sign-in is day 1 again, and the double flag turns 1600 into 3200.
    EXPECT_EQ(data.Gold(), gold + 1600 + 3200);
    TestPlayer::Restart();
    // The test asks for no save itself, so the count found after the restart was stored by
    // RewardItem.
    EXPECT_EQ(UserInfo::UserData().m_iSignKeeypDay, 1);
}

// A day whose prize is experience pays it.
TEST(DailySignIn, AnExperienceDayPaysExperience) {
    TestPlayer player;
    SaveData_UserInfo& data = player.data;
    data.SetLevel(10);
    SignData* first = nullptr;
    for (const auto& row : GameData::ListSign) {
        if (row->m_Level == 1 && row->m_iDay == 1) first = const_cast<SignData*>(row);
    }
    ASSERT_TRUE(first);
    // The row belongs to the shared table, so it is copied before the edit and put back at the
    // end.
    const SignData kept = *first;
    first->m_RewardId = "Ie_exp_01";
    first->m_RewardCount = 30;
    data.m_iSignKeeypDay = 0;
    const int exp = data.Exp();
    EXPECT_EQ(DailySignIn::RewardItem({2027, 3, 1, 9, 0, 0}), DailySignIn::Outcome::Paid);
    EXPECT_EQ(data.Exp(), exp + 30);
    *first = kept;
}

// Dates are compared without the hour: going from 23:00 back to 1:00 on 31 March is accepted,
// while 30 March after 31 March is not. Month and year ends count as moving forward.
TEST(DailySignIn, OnlyAClockSetBackToAnEarlierDateStartsTheCycleAgain) {
    const struct {
        DateTime now, last;
        bool fake;
    } cases[] = {{{2027, 4, 1, 0, 0, 1}, {2027, 3, 31, 23, 0, 0}, false},
                 {{2028, 1, 1, 8, 0, 0}, {2027, 12, 31, 8, 0, 0}, false},
                 {{2027, 3, 30, 8, 0, 0}, {2027, 3, 31, 8, 0, 0}, true},
                 {{2027, 3, 31, 1, 0, 0}, {2027, 3, 31, 23, 0, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(DailySignIn::JudgeIsFakeTimeSign(c.now, c.last), c.fake);
}

// The level sets a base and the VIP level adds to both amounts: level 31 with VIP 2 gives 444000 +
// 50000 and 210 + 50. VIP 13 adds nothing.
TEST(CompensationGift, PaysByLevelBandAndVipWeight) {
    using A = ViewTiny_CompenAtion::Amounts;
    EXPECT_EQ(ViewTiny_CompenAtion::AmountsFor(15, 0), (A{25000, 70}));
    EXPECT_EQ(ViewTiny_CompenAtion::AmountsFor(20, 0), (A{225000, 110}));
    EXPECT_EQ(ViewTiny_CompenAtion::AmountsFor(31, 2), (A{444000 + 20 * 2500, 210 + 50}));
    EXPECT_EQ(ViewTiny_CompenAtion::AmountsFor(1, 1), (A{25000 + 25000, 70 + 25}));
    EXPECT_EQ(ViewTiny_CompenAtion::AmountsFor(40, 13), (A{444000, 210}));
}

}  // namespace
}  // namespace nv
