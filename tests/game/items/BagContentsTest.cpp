/*
 * Checks what the bag screen lists, what the shop offers and what a sale pays, all computed by
 * BagContents from the player's save. Tests put items straight into the save's list and then ask
 * again, so each answer reflects the list, the slot count and the level of that moment. The filler
 * rows after the items are checked as a string with one letter for each row.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/items/BagContents.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

using Tab = BagViewItemType;

class BagRules : public testing::Test {
protected:
    // Appends directly to the save, past any capacity check, and gives each item its own uid from
    // 101 upwards.
    GeneralProp& Give(std::string id, int count = 1) {
        return player.data.m_listProp.emplace_back(std::move(id), count, ++m_lastUid);
    }

    // A letter a row: item, empty, number of free slots, extension, maximum.
    static std::string Rows(Tab tab, int visibleRows) {
        std::string rows;
        // The value of m_shopPlace indexes the letters, so their order must follow the enum: 0 is
        // an item, 4 the maximum.
        for (const StoreItemPtr& item : BagContents::BagItems(tab, visibleRows))
            rows += "i.nxm"[static_cast<int>(item->m_shopPlace)];
        return rows;
    }

    static bool IsOffered(std::string_view id) {
        return std::ranges::count(BagContents::GetItemDataFromShop(Tab::Rod), id,
                                  &StoreBaseItem::m_strPropID) > 0;
    }

    TestPlayer player{PreparedSave{}};

private:
    int64_t m_lastUid = 100;
};

TEST_F(BagRules, ListsEndInWhatIsLeftOfTheBag) {
    // One rod and three empty rows fill the view up to the extension row.
    EXPECT_EQ(Rows(Tab::Rod, 5), "i...x");
    EXPECT_EQ(Rows(Tab::All, 6), "iiii..nx");

    // The unknown id gets no row under the rods: five rods show, not six.
    Give("no such item");
    for (int i = 0; i < 4; ++i) Give("Rod_0002_01");
    EXPECT_EQ(Rows(Tab::Rod, 4), "iiiiinx");

    // At the largest size the extension row disappears; once the bag is full too, the maximum row
    // replaces the free-slot row.
    player.data.m_nBagSlot = UserInfo::SlotSizeMax;
    EXPECT_EQ(Rows(Tab::Rod, 5), "iiiii.n");
    while (std::ssize(player.data.m_listProp) < UserInfo::SlotSizeMax) Give("Sr_0002_01");
    EXPECT_EQ(Rows(Tab::Rod, 5), "iiiiim");
}

TEST_F(BagRules, AHigherGradePassesAHigherLevel) {
    Give("Rod_0004_01");  // level 11, grade 2
    Give("Rod_0012_01");  // level 1, grade 4
    player.user.DeleteItem(-1);
    EXPECT_EQ(BagContents::BagItems(Tab::Rod, 5).front()->m_strPropID, "Rod_0012_01");
}

TEST_F(BagRules, ChestGearIsOfferedOnlyFromThePlayersChestOn) {
    EXPECT_FALSE(IsOffered("Rod_0001_01"));
    EXPECT_TRUE(IsOffered("Rod_0022_01"));
    for (const int level : {16, 0}) {  // past its chest, and below every chest
        player.data.SetLevel(level);
        EXPECT_FALSE(IsOffered("Rod_0022_01")) << level;
        EXPECT_TRUE(IsOffered("Rod_0002_01")) << level;
    }
}

// The bag offers a spare drink for an empty place; the shop, when there is none.
TEST_F(BagRules, ASecondStackOfADrinkInUseIsSpare) {
    EXPECT_FALSE(BagContents::isSweetDontEquip());
    player.user.EquipItem(Give("Drink_0001_01", 10).m_nPropUID);
    EXPECT_FALSE(BagContents::isSweetDontEquip());
    Give("Drink_0001_01", 10);
    EXPECT_TRUE(BagContents::isSweetDontEquip());
}

TEST_F(BagRules, ASaleRefundsFourFifthsOfTheUpgrades) {
    GeneralProp& rod = Give("Rod_0003_01");
    rod.m_nUpgrade = 10;
    const int spent = PropCommon::UpgToCurrNeedMoney(PropCommon::GetPropRod(rod.m_strPropID), 10);
    ASSERT_GT(spent, 0);
    // Adding 4 before dividing by 5 rounds the refund up in integers: 7 spent gives 32 / 5 = 6
    // where four fifths would be 5.6.
    EXPECT_EQ(BagContents::SalePrice(*BagContents::OwnedItem(rod)), 620 + (spent * 4 + 4) / 5);

    // The item keeps its upgrade of 10, yet this rod sells for the table price alone.
    rod.m_strPropID = "Rod_0017_01";
    EXPECT_EQ(BagContents::SalePrice(*BagContents::OwnedItem(rod)),
              PropCommon::GetPropRod("Rod_0017_01")->m_nGoldSell);
}

}  // namespace
}  // namespace nv
