// The baked tables as the game sees them: that each cell arrives in the right field, and that the numbers
// keep the promises of docs/tables.md.

#include <gmock/gmock.h>

#include "ShippedTables.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/PropCommon.h"

namespace nv {
namespace {

using testing::Contains;
using testing::SizeIs;

class ShippedTables : public testing::Test {
protected:
    // Runs before each test; .value() throws if the asset cannot be read, so a missing data file
    // stops the test here and not in a later lookup.
    void SetUp() override { LoadShippedTables(); }

    // A position outside the list makes at() throw.
    static const MapData& Place(int position) { return *GameData::m_listPlace.at(position); }

    // The fight's formula, for a catch at the top of grade D.
    static float Strength(const FishData& fish) {
        // m_fGrade1 enters twice, so the result grows with its square: a fish with twice the
        // m_fGrade1 and the same ratios comes out four times as strong.
        return fish.m_fGrade1 * fish.m_fHalfWidthRatio * fish.m_fGrade1 * fish.m_fHalfHeightRatio * 10450000;
    }
};

TEST_F(ShippedTables, EveryPlaceAnswersForItsFishBookAndQuests) {
    for (int position = 0; position < 10; ++position) {
        const MapData& place = Place(position);
        SCOPED_TRACE(place.m_strID);
        // Places run three to a group: position 7 asks for group 2, entry 1, and position 9, the
        // last, for group 3, entry 0. A row moved within the list therefore fails here.
        EXPECT_EQ(place.m_strID, ScenePlaceData::GetMapName(position / 3, position % 3));
        EXPECT_THAT(GameData::GetFish(place.m_strBossFishID)->m_arrCategory, Contains(7));

        // Books and places are paired by index alone, so both lists must keep the same order.
        const HandBookMainData& book = *GameData::ListHandBook.at(position);
        EXPECT_EQ(book.m_strHandBookID, place.m_strMainHandBookID);
        EXPECT_EQ(book.m_iFishCount, 14);
        EXPECT_THAT(book.m_subDataList, SizeIs(14));
        for (const MapFishData* resident : place.m_fishes) {
            EXPECT_THAT(resident->m_fishData->m_strHabitat, testing::HasSubstr(place.m_strID));
            EXPECT_GT(GameData::GetAquaFish(resident->m_strFishID)->m_fFishBaseLength, 0);
        }

        // The boss fish has to be the target of the last quest in the place's list.
        EXPECT_EQ(GameData::dicMapQuestList.At(place.m_strID).back()->m_strPerformTarget,
                  place.m_strBossFishID);
        // Each place owns three neighbouring rows, and this is its third: index 32 for position 0,
        // 35 for position 1, up to 59 for position 9. Its goal of 14 equals the size of the book
        // checked above.
        EXPECT_EQ(GameData::questPecka.at(32 + 3 * position)->_taskMapId, place.m_strID);
        EXPECT_EQ(GameData::questPecka.at(32 + 3 * position)->_taskProgress, 14);
        // Position 9 is left out of the check for eight daily quests.
        if (position < 9) {
            EXPECT_THAT(*GameData::GetQuestList_Daily(place.m_strID), SizeIs(8));
        }

        const std::string challenge = ScenePlaceData::GetChallengeMapName(position / 3, position % 3);
        EXPECT_EQ(GameData::GetPlace(challenge)->m_fishes.at(4)->m_iNO, 5);
        EXPECT_THAT(GameData::m_DicRewardShowNum.At(challenge), SizeIs(4));
    }
    EXPECT_THAT(GameData::ListChristmas, SizeIs(14));
}

TEST_F(ShippedTables, EveryOtherLookUpAnswers) {
    for (const int level : {1, 16, 80}) {
        for (const auto boxFor :
             {GameData::GetBoxData_King, GameData::GetBoxData_Silver, GameData::GetBoxData_Copper,
              GameData::GetActivity_ZhongQiu, GameData::GetCoupon_box}) {
            // The assertion must stop the test on null, since the next line dereferences the
            // result.
            ASSERT_NE(boxFor(level), nullptr);
            EXPECT_FALSE(boxFor(level)->m_listItem.empty());
        }
        EXPECT_NE(GameData::GetQuestDaily_ResetData(level), nullptr);
        // One point above a level's minimum must map back to that level, which ties the two
        // lookups together at the lower edge.
        EXPECT_EQ(GameData::GetLevelByExp(GameData::GetMinExp(level) + 1), level);
    }
    // Even a million points past the minimum of level 80 the share stays under 1.
    EXPECT_LT(GameData::GetExpPercent(80, GameData::GetMinExp(80) + 1000000), 1);
    EXPECT_EQ(GameData::GetBuySlot(15)->m_iAfterBagSize, 20);
    EXPECT_EQ(GameData::GetLastBuySlot()->m_iAfterBagSize, 50);
    EXPECT_EQ(GameData::GetAquarium("Aq_0003_02")->m_strAquaBaseID, "Aq_0003_01");
    EXPECT_EQ(GameData::GetCoupon_CanDrop(CouponType::Coupon_Upgrade).at(0)->m_strItemID, "Coupon_upgrade");
    EXPECT_EQ(PropCommon::m_listPropCouponBox.at(1)->m_nJewelBuy, 100);
    EXPECT_EQ(GameData::GetPayDataOnline().At(3)->m_strId, "jewel_60_ol");
    EXPECT_EQ(GameData::GetPayDataIos().At(5)->m_iJewel, 12000);
    // The map and the item are two keys to one present, so both lookups have to agree.
    EXPECT_EQ(GameData::GetPresent_ByMapId("Map_0001_01"), GameData::GetPresent_ByItemId("Rod_0016_01"));
    EXPECT_GT(GameData::GetLimitShopData("reset", 32).size(), 8u);
    EXPECT_GT(GameData::GetCreateFishRare(27)->m_fRare5, GameData::GetCreateFishRare(0)->m_fRare5);
    EXPECT_EQ(GameData::ListSign.back()->m_iDay, 7);
    EXPECT_EQ(GameData::ListPropAward.at(0)->Propinfo(3).m_propID, "Ie_gold_01");
    EXPECT_EQ(GameData::GetAchivData("Achv_Combo1")->m_strGoalPara, "9");
    EXPECT_NE(GameData::GetGameEntryData(10), nullptr);
    // Whatever m_iDMG() returns has to be one of the entries of the row's own list.
    EXPECT_THAT(GameData::GetNpcDmgData(0, false)->m_ListDmg,
                Contains(GameData::GetNpcDmgData(0, false)->m_iDMG()));
    // The argument counts from 0 and the level from 1, hence 4 gives level 5.
    EXPECT_EQ(GameData::GetNpcDmgPARM(4)->m_iLevel, 5);
    EXPECT_THAT(GameData::GetFortuneWheelData(), SizeIs(10));
    EXPECT_THAT(GameData::listSignJewel, SizeIs(12));
    EXPECT_THAT(GameData::listSignJewel7, SizeIs(7));
    EXPECT_THAT(GameData::m_ListXinChun, SizeIs(7));
    EXPECT_FALSE(GameData::m_ListRedPack.empty());
    EXPECT_FALSE(GameData::dicFireWorkData.empty());
}

TEST_F(ShippedTables, DerivedColumnsGiveBackWhatTheDesignerTyped) {
    const FishData& pike = *GameData::GetFish("Fish_01_01_13");
    // The product m_fGrade1 * m_fLengthAddition is cubed and scaled by m_fWidthAddition; the pike
    // must come back to 9 within 0.001, the tolerance being for float columns.
    EXPECT_NEAR(std::pow(pike.m_fGrade1 * pike.m_fLengthAddition, 3) * pike.m_fWidthAddition, 9, 0.001);
    EXPECT_EQ(GameData::GetFishGrade(pike.m_strID, pike.m_fGrade1 * 1.46f), FishGrade::FishGrade_SS);

    const PropData_Line& line = *PropCommon::m_dicPropLine.At("Line_0001_01");
    // The equipment totals multiply by the tension times 1000, so 0.001 makes this line a factor
    // of exactly 1.
    EXPECT_FLOAT_EQ(line.m_fLineTension, 0.001f);
    EXPECT_EQ(line.m_nShopOrder, PropData::kNotInShop);
    EXPECT_TRUE(PropCommon::m_dicPropRod.At("Rod_0002_01")->m_bRepairable);
    EXPECT_FALSE(PropCommon::m_dicPropRod.At("Rod_0016_01")->m_bRepairable);
    EXPECT_TRUE(PropCommon::m_dicPropReel.At("Sr_0022_01")->m_bLinkChest);
}

TEST_F(ShippedTables, GiftPacksHoldTheDamageThatTheirWindowsPrint) {
    EXPECT_EQ(GameData::GetGiftData(33)->RodDmg, 2600);
    EXPECT_EQ(GameData::GetGiftData(22)->ReelDmg, 2600);
    // Only the sum is fixed for this pack and for 31: damage may shift between rod and reel as
    // long as the total stays.
    EXPECT_EQ(GameData::GetGiftData(34)->RodDmg + GameData::GetGiftData(34)->ReelDmg, 10400);
    EXPECT_EQ(GameData::GetGiftData(31)->RodDmg + GameData::GetGiftData(31)->ReelDmg, 15360);
    EXPECT_EQ(GameData::GetGiftData(60)->RodDmg, 2000);
    EXPECT_EQ(GameData::GetGiftData(60)->ReelDmg, 1800);
}

TEST_F(ShippedTables, TheRecommendedDamageTiresAnyFishWithinHalfAMinuteOfReeling) {
    // Strength worn off per second for each point of damage: 1000 damage takes off 30 a second, so
    // a strength of 300 lasts 10 seconds.
    constexpr float kStrengthPerDamageSecond = 0.03f;
    for (int position = 0; position < 10; ++position) {
        for (const MapFishData* resident : Place(position).m_fishes) {
            // Residents with another landing type are not held to the time limits.
            if (resident->m_fishData->m_iLandingType == 1) {
                const float seconds =
                    Strength(*resident->m_fishData) / (resident->m_RDGM * kStrengthPerDamageSecond);
                // Both bounds are exclusive, so a fish that tires in 5 seconds or less fails too.
                // A recommended damage of zero fails as well, because the float division gives
                // infinity.
                EXPECT_THAT(seconds, testing::AllOf(testing::Gt(5), testing::Lt(30)))
                    << resident->m_strFishID;
            }
        }
    }
}

}  // namespace
}  // namespace nv
