/*
 * Covers the arithmetic behind gear: upgrade costs and damage, attribute texts, refits, the totals
 * of worn equipment, and the cells and stars that show them. Attributes travel as text, entries
 * ended by a slash, which PropCommon parses, redraws and writes back. EquipInfo adds up the worn
 * items and EquipUtil derives the fight's factors from those totals. Several tests rewrite table
 * rows in place, so expected numbers hold only for the rows set just before.
 */
#include <set>

#include "../player/trades/TradeFixture.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/items/EquipUtil.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ItemStar.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

class ItemsTest : public TradeFixture {
protected:
    static constexpr const char* kRod = "Rod_0002_01";

    // Built in two steps: the id brings the table's values, and the refresh then lays the owned
    // item's state over them.
    static StoreBaseItem BagCell(const GeneralProp& item) {
        StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(item.m_strPropID);
        cell.RefreshMyBagItem(item);
        return cell;
    }

    // Expects a single valid entry with its closing slash; at(0) throws if the parser dropped it.
    static float Value(const char* entry) {
        return PropCommon::AnalysisExtraAttr(entry).at(0).m_extraAttrVal();
    }

    static void SetStage(int stage, float damage, float price) {
        // The table hands out const rows, so the cast is what lets a test put round numbers into
        // the row that PropCommon itself reads.
        auto* row = const_cast<UpgradeData*>(PropCommon::m_dicUPG.At(stage));
        row->m_fPlusDMG = damage;
        row->m_fPlusPrice = price;
    }
};

TEST_F(ItemsTest, UpgradesTruncateDamageAndRoundPricesUp) {
    SetStage(1, 0.1f, 1.2f);
    SetStage(2, 0.1f, 0.5f);
    PropData row;
    row.m_fDMG = 35;
    row.m_nGoldUPG = 35;
    row.m_nJewelUPG = 7;
    // 35 raised by a tenth is 38.5, cut to 38.
    EXPECT_EQ(PropCommon::CalcPropUpgDMG(&row, 1), 38);
    // A count beyond the last stage is treated as the last stage.
    EXPECT_EQ(PropCommon::CalcPropUpgDMG(&row, 99),
              PropCommon::CalcPropUpgDMG(&row, PropCommon::GetMaxUpgCnt()));
    EXPECT_EQ(PropCommon::CalcUpgMoney(&row, 1, UpgradeType::Normal), 139);
    EXPECT_EQ(PropCommon::CalcUpgMoney(&row, 2, UpgradeType::High), 12);
    EXPECT_EQ(PropCommon::CalcUpgMoney(&row, 2, UpgradeType::YiJian), 1);
    // The first stage's 139 is included, which leaves 58 for the second.
    EXPECT_EQ(PropCommon::UpgToCurrNeedMoney(&row, 2), 197);
    EXPECT_TRUE(PropCommon::IsAbleUpg(kRod, 1));
    EXPECT_FALSE(PropCommon::IsAbleUpg(kRod, 99));
    EXPECT_FALSE(PropCommon::IsAbleUpg("Rod_0001_01", 1));
}

TEST_F(ItemsTest, AttributeTextsParseLeniently) {
    // Only two of the seven pieces survive. The unreadable count of the first does not drop it,
    // since the count is replaced by 4 anyway, as is the 12 of the other.
    EXPECT_EQ(PropCommon::UpgradeExtraAttr("D_Ox/??O1/R_C12/M1O-1//D/B_O3", 4), "D_O4/R_C4/");
    EXPECT_EQ(PropCommon::AnalysisExtraAttr("R_C12/").at(0)._UPGNum, 12);
    EXPECT_TRUE(PropCommon::AnalysisExtraAttr("").empty());
}

// The refit is random, so 500 rounds are run to bring out a rare repeat or a lost lock. Slots are
// compared by position, which means that the order of the entries matters.
TEST_F(ItemsTest, ARefitKeepsLockedSlotsAndChangesTheOthers) {
    const std::array locks{false, true, false, false, false};
    for (int round = 0; round < 500; ++round) {
        const std::string before = PropCommon::GetRandomRodOption(4, 2);
        const auto old = PropCommon::AnalysisExtraAttr(before);
        // The fifth slot has no old entry.
        const auto now = PropCommon::AnalysisExtraAttr(PropCommon::GetPropBaptizeOption(5, before, locks, 3));
        ASSERT_EQ(now.size(), 5);
        // Starts with the new fifth key; the four others must bring the set to five, so no
        // attribute occurs twice.
        std::set<std::string> keys{now[4]._key};
        for (size_t slot = 0; slot < old.size(); ++slot) {
            // The equality works both ways: a locked slot keeps its key, and an open one may not
            // draw its old key again.
            ASSERT_EQ(now[slot]._key == old[slot]._key, locks[slot]);
            ASSERT_EQ(now[slot]._UPGNum, locks[slot] ? 2 : 3);
            keys.insert(now[slot]._key);
        }
        ASSERT_EQ(keys.size(), 5);
    }
}

TEST_F(ItemsTest, NeitherRoundingNorAnEmptyPoolLosesALockedAttribute) {
    const std::string last = PropCommon::m_listRodOption.back()->m_strKey;
    // A draw far beyond the sum of the weights has to fall on the last option instead of running
    // off the list.
    const ScriptedRandom pastTheEnd{1e9};
    const std::array locks{false, true};
    EXPECT_EQ(PropCommon::GetPropBaptizeOption(2, "D_O0/M1C0/", locks, 0), last + "O0/M1C0/");

    // With the pool cut to two options the open slot gets no entry. The locked one stays, although
    // it stands second and only one slot is asked for.
    PropCommon::m_listRodOption.resize(2);
    EXPECT_EQ(PropCommon::GetPropBaptizeOption(1, "D_O0/M1C0/", locks, 0), "M1C0/");
}

TEST_F(ItemsTest, EquipmentAddsUpToDamageAndFightFactors) {
    GeneralProp& rod = Equip(kRod, 100, "D_O0/R_O0/R_O5/");
    Equip("Line_0002_01", 50);
    const float rodDamage = PropCommon::GetPropRod(kRod)->m_fDMG;
    const float base =
        GameData::GetLevelBonusDamage(1) + rodDamage + PropCommon::GetPropReel("Sr_0001_01")->m_fDMG;
    const float tension = PropCommon::GetPropLine("Line_0002_01")->m_fLineTension;

    const EquipAbilityInfo& totals = EquipInfo::GetCurEquip();
    // Both R_ entries count toward the rod and reel total, but only R_O5 counts in the rod's own.
    EXPECT_FLOAT_EQ(totals.m_fRodReelRareAdd, Value("R_O0/") + Value("R_O5/"));
    EXPECT_FLOAT_EQ(totals.m_fRodRareAdd, Value("R_O5/"));
    // The damage attribute is a share of the rod's damage alone and is added after the line's
    // factor, so tension does not scale it.
    EXPECT_FLOAT_EQ(EquipInfo::CurrSelfDamage, base * tension * 1000 + Value("D_O0/") * rodDamage);
    EquipUtil::SetEquipInfo();
    // The tension count uses the base without the attribute's bonus.
    EXPECT_FLOAT_EQ(EquipInfo::m_fTensCount, base * tension * 5);

    // The totals are cached: a change made directly to an item shows only after ResetEquipAttrSet.
    rod.m_nUpgrade = 1;
    EXPECT_EQ(EquipInfo::GetCurEquip().m_nRodBaseDMG, rodDamage);
    EquipInfo::ResetEquipAttrSet();
    EXPECT_GT(EquipInfo::GetCurEquip().m_nRodBaseDMG, rodDamage);

    // With nothing worn the factors fall back to fixed values, and the cast distance to that of
    // Rod_0001_01.
    data.m_EquipOnEquip = {};
    EquipUtil::SetEquipInfo();
    EXPECT_EQ(EquipInfo::m_fTensCount, 0);
    EXPECT_EQ(EquipInfo::m_fPower, 0.0198f);
    EXPECT_EQ(EquipInfo::m_fTaoPaoArg, 0.1f);
    EXPECT_EQ(EquipInfo::m_fRodCastDist, PropCommon::GetPropRod("Rod_0001_01")->m_fLen);
}

TEST_F(ItemsTest, BagCellsPriceRepairsAndSales) {
    const StoreBaseItem rod = BagCell(Give(kRod, 30, "D_O0/"));
    // Repair is charged for each missing point of durability, here the maximum less 30.
    EXPECT_EQ(rod.m_nAllPriceGoldFix, (rod.m_nMaxNaiJiu - 30) * PropCommon::GetPropRod(kRod)->m_nGoldRepair);
    EXPECT_TRUE(rod.m_bNewProp);
    const int total = rod.m_fDMG + CeilToInt(Value("D_O0/") * rod.m_fDMG);
    EXPECT_EQ(PropCommon::AttrText_RodReel(PropType::PT_Rod, rod, 0, true),
              "Rod damage: " + std::to_string(total));

    PropCommon::m_dicPropLure.At("Bait_0002_01")->m_nGoldSell = 149;  // for a pack of 50
    // The price of one piece is cut to a whole number first: 149 / 50 is 2, and seven pieces give
    // 14. Multiplying first would give 20.
    EXPECT_EQ(BagCell(Give("Bait_0002_01", 7)).m_nPriceGoldSell, 14);

    // Gear that never wears still shows its level.
    GeneralProp& starter = *user.FindItem("Rod_0001_01");
    starter.m_nUpgrade = 2;
    EXPECT_EQ(BagCell(starter).m_nUpg, 2);
    EXPECT_TRUE(BagCell(starter).m_strQuanCheng.starts_with("+2 "));
}

TEST(ItemStarTest, ACentredRowGrowsOutwards) {
    const Ref<Node> row = Node::Create("stars");
    for (int i = 0; i < 5; ++i) Node::Create("star", row);
    const Ref<ItemStar> stars = row->AddComponent<ItemStar>();
    stars->AutoSpan = 10;
    stars->Pivot = StarFitPivot::Middle;

    const auto shown = [&](int count) {
        stars->Star(count);
        std::vector<float> places;
        // Hidden stars are skipped, so the result holds the shown ones in child order, which is
        // the order of filling.
        for (const Ref<Node>& star : row->Children()) {
            if (star->IsActive()) places.push_back(star->LocalPosition().x);
        }
        return places;
    };
    // An odd count puts the first star in the middle and alternates left and right at steps of 10;
    // an even count has no middle star and starts half a step out, at -5 and 5.
    EXPECT_EQ(shown(5), (std::vector<float>{0, -10, 10, -20, 20}));
    EXPECT_EQ(shown(4), (std::vector<float>{-5, 5, -15, 15}));
}

}  // namespace
}  // namespace nv
