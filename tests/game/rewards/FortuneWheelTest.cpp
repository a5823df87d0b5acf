/*
 * Checks the wheel's odds, its angles and easing, and what a won prize does to the save. The odds
 * are tested twice, with scripted numbers that pin down the exact borders between sectors and with
 * a long random run. The payout is tested apart from the spin by calling Grant directly.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game/rewards/FortuneWheel.h"
#include "game/support/TestPlayer.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

using FortuneWheel::Turn;

TEST(FortuneWheel, EachKindOfTurnWeighsTenThousandAndTheFreeTurnNeverGivesGear) {
    for (const Turn turn : {Turn::Free, Turn::Paid, Turn::Ten}) {
        int sum = 0;
        for (int kind = 0; kind < 10; ++kind)
            sum += FortuneWheel::Probability(static_cast<eItemType>(kind), turn);
        EXPECT_EQ(sum, 10000);
    }
    EXPECT_EQ(FortuneWheel::Probability(static_cast<eItemType>(10), Turn::Paid), 0);

    std::vector<FishingFortuneWheelSector> sectors(10);
    std::vector<const FishingFortuneWheelSector*> wheel;
    for (int k = 0; k < 10; ++k) {
        sectors[k].e_Type = static_cast<eItemType>(k);
        // The sectors vector has its full size from the start, so these pointers stay valid.
        wheel.push_back(&sectors[k]);
    }
    // r runs from 1 to 9999; the first sector whose running total reaches it wins.
    const struct {
        int r;
        Turn turn;
        // On a free turn sector 0 weighs 1650 and sector 1 nothing, so 1651 goes straight to
        // sector 2. On a paid turn sector 0 ends at 1617 and sector 1 covers 1618 to 1632, a
        // weight of 15.
        int won;
    } cases[] = {{1, Turn::Free, 0},    {1650, Turn::Free, 0}, {1651, Turn::Free, 2}, {1617, Turn::Paid, 0},
                 {1618, Turn::Paid, 1}, {1632, Turn::Paid, 1}, {1633, Turn::Paid, 2}, {9999, Turn::Ten, 9},
                 {9641, Turn::Ten, 7},  {9642, Turn::Ten, 8}};
    for (const auto& c : cases) {
        const ScriptedRandom draws{double(c.r)};
        EXPECT_EQ(FortuneWheel::GetRandomItem(wheel, c.turn), c.won) << c.r;
    }
    std::map<int, int> won;
    for (int i = 0; i < 3000; ++i) ++won[FortuneWheel::GetRandomItem(wheel, Turn::Free)];
    // count does not insert a missing key, unlike the brackets used above.
    EXPECT_EQ(won.count(1), 0);
    EXPECT_EQ(won.count(8), 0);
}

TEST(FortuneWheel, SectorsSitAtTheirMiddlesAndTheSpinEasesInAndOut) {
    // Ten sectors take 36 degrees each and the middle lies 18 further: 9 * 36 + 18 = 342.
    EXPECT_EQ(FortuneWheel::SectorAngle(0), 18);
    EXPECT_EQ(FortuneWheel::SectorAngle(1), 54);
    EXPECT_EQ(FortuneWheel::SectorAngle(9), 342);
    EXPECT_EQ(FortuneWheel::Eased(0), 0);
    EXPECT_FLOAT_EQ(FortuneWheel::Eased(2.5f), 0.5f);
    EXPECT_EQ(FortuneWheel::Eased(5), 1);
    EXPECT_LT(FortuneWheel::Eased(0.5f), 0.01f);
    EXPECT_GT(FortuneWheel::Eased(4.5f), 0.99f);
}

TEST(FortuneWheel, GearIsAlwaysANewItemAndOtherItemsStack) {
    TestPlayer player;
    SaveData_UserInfo& data = player.data;
    const size_t bag = data.m_listProp.size();
    FortuneWheel::Grant("Rod_0023_01", 260);
    FortuneWheel::Grant("Rod_0023_01", 260);
    FortuneWheel::Grant("Bait_0100_01", 30);
    FortuneWheel::Grant("Bait_0100_01", 30);
    const int jewels = data.Jewel();
    FortuneWheel::Grant("Ie_jewel_01", 100);
    // Two rods take two entries and the two lots of bait share one, which makes three; jewels go
    // to the balance instead.
    EXPECT_EQ(data.m_listProp.size(), bag + 3);
    EXPECT_EQ(player.user.FindItem("Bait_0100_01")->m_nCount, 60);
    EXPECT_EQ(data.Jewel(), jewels + 100);
}

}  // namespace
}  // namespace nv
