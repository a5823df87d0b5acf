#include <gtest/gtest.h>

#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

// On the third day, with the first day's packet opened: the third, the days to come, the first, the second.
TEST(RedPacketOrder, TodayFirstThenTheDaysToComeThenTheOpenedThenTheMissed) {
    TestPlayer player;
    const auto& table = GameData::m_ListRedPack;
    ASSERT_GE(table.size(), 4u);
    player.data.DicRedPack.Set(table[0]->RP_date, 1);
    const DateTime third = WexoUtil::StringToDate(table[2]->RP_date).AddHours(23);

    const ViewTiny_RedpacketActivity::Sorted sorted = ViewTiny_RedpacketActivity::SortPackets(third);
    ASSERT_EQ(sorted.order.size(), table.size());
    EXPECT_EQ(sorted.order.front(), &*table[2]);
    EXPECT_EQ(sorted.states.front(), RedPackState::Today);
    EXPECT_EQ(sorted.order[1], &*table[3]);
    EXPECT_EQ(sorted.states[1], RedPackState::Later);
    EXPECT_EQ(sorted.order[sorted.order.size() - 2], &*table[0]);
    EXPECT_EQ(sorted.states[sorted.states.size() - 2], RedPackState::OpenedEarlier);
    EXPECT_EQ(sorted.order.back(), &*table[1]);
    EXPECT_EQ(sorted.states.back(), RedPackState::Missed);

    // Just past midnight the same list judges the new day, in its order and its states alike.
    const ViewTiny_RedpacketActivity::Sorted next =
        ViewTiny_RedpacketActivity::SortPackets(third.AddHours(1.5));
    EXPECT_EQ(next.order.front(), &*table[3]);
    EXPECT_EQ(next.states.front(), RedPackState::Today);
    EXPECT_EQ(next.states.back(), RedPackState::Missed);
}

}  // namespace
}  // namespace nv
