// What an accepted gift code gives.

#include <climits>

#include <gtest/gtest.h>

#include "game/items/StoreBaseItem.h"
#include "game/rewards/GiftCodes.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

// One character that is not an ideograph is enough to make a code sendable, as the 8 shows.
TEST(GiftCodes, TheInputIsSentUpperCasedUnlessItIsOnlyChineseIdeographs) {
    EXPECT_EQ(GiftCodes::UpperCased("nuvi-2027x"), "NUVI-2027X");
    EXPECT_TRUE(GiftCodes::IsSendable("abc"));
    EXPECT_TRUE(GiftCodes::IsSendable("礼包8"));
    EXPECT_FALSE(GiftCodes::IsSendable("礼包"));
}

// Of four entries one is left: the negative count, the zero count and the entry without an id are
// dropped.
TEST(GiftCodes, AReplyKeepsOnlyItemsOfAPositiveCount) {
    const CDKResponse reply{
        .state = 1, .cdkEquipItem = {{"Ie_gold_01", 10}, {"Ie_jewel_01", -500}, {"Ie_vit_01", 0}, {"", 3}}};
    const auto items = GiftCodes::ItemsOf(reply);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].id, "Ie_gold_01");
    EXPECT_EQ(GiftCodes::MessageOf(4), "_CDK_HadGive");
    EXPECT_FALSE(GiftCodes::MessageOf(0));
    EXPECT_FALSE(GiftCodes::MessageOf(7));
}

// A note is recorded when the code is sent and settled by its key when the answer comes. Settling
// grants the items and removes the note, so a repeated answer finds no note and grants nothing.
TEST(GiftCodes, TheGrantAddsEachKindOnceSavesWithItsNoteClearedAndNeverOverflows) {
    TestPlayer player;
    SaveData_UserInfo& data = player.data;
    // Five below the limit, so the 1000 jewels have to stop at INT_MAX instead of wrapping round.
    data.SetJewel(INT_MAX - 5);
    data.SetGold(100);
    data.SetBoxKey_Copper(1);
    GeneralProp& line = data.m_listProp.emplace_back("Line_0003_01", 40, player.user.RandomTestUID());
    const size_t bag = data.m_listProp.size();

    const GeneralKV note = GiftCodes::NoteSent("NUVIFIN2027").value();
    EXPECT_EQ(GiftCodes::NoteSent("NUVIFIN2027")->m_strID, note.m_strID) << "typed again, it keeps its key";
    const CDKResponse reply{.state = 1,
                            .cdkEquipItem = {{"Ie_jewel_01", 1000},
                                             {"Ie_gold_01", 50},
                                             {"Ie_jewel_01", -20},
                                             {"Line_0003_01", 60},
                                             {"Key_0101_10", 2},
                                             {"Rod_0012_01", 40},
                                             {"no such thing", 3}}};
    EXPECT_TRUE(GiftCodes::Settle(note.m_strID, reply));
    EXPECT_FALSE(GiftCodes::Settle(note.m_strID, reply)) << "an answer that comes twice grants once";
    EXPECT_TRUE(data.m_listGiftCodesSent.empty());
    EXPECT_EQ(data.Jewel(), INT_MAX);
    EXPECT_EQ(data.Gold(), 150);
    EXPECT_EQ(line.m_nCount, 100);
    EXPECT_EQ(data.BoxKey_Copper(), 3);
    // Only the rod takes a new entry: the line stacks from 40 to 100, the key adds to its counter,
    // and the unknown id is skipped.
    ASSERT_EQ(data.m_listProp.size(), bag + 1);
    const GeneralProp& rod = data.m_listProp.back();
    EXPECT_EQ(rod.m_strPropID, "Rod_0012_01");
    // For gear the count of 40 is taken as the upgrade level and capped at 30, while m_nCount
    // holds its full durability.
    EXPECT_EQ(rod.m_nUpgrade, 30);
    EXPECT_EQ(rod.m_nCount, StoreBaseItem::CreateStoreItemData("Rod_0012_01").m_nMaxNaiJiu);

    // No save is requested here, so the grant and the removed note must already have been stored
    // together.
    TestPlayer::Restart();
    EXPECT_EQ(UserInfo::UserData().Gold(), 150);
    EXPECT_EQ(UserInfo::UserData().BoxKey_Copper(), 3);
    EXPECT_TRUE(UserInfo::UserData().m_listGiftCodesSent.empty());
}

}  // namespace
}  // namespace nv
