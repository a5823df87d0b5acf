/*
 * Loads small JSON texts into the game tables and checks how rows are filtered, linked, sorted and
 * looked up. LoadData fills static tables that the getters and PropCommon's lists then read, so
 * each test begins with a load of its own and sees nothing of the one before. Bad data takes one
 * of two ways out: a GameDataFault that names table and row, or a logged error that ExpectedErrors
 * collects while loading goes on.
 */
#include <gmock/gmock.h>

#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Turns a list of row pointers into their ids so that order and content can be compared at once. A
// null entry shows as "null", because some lists hold one on purpose.
template <class Rows>
std::vector<std::string> Ids(const Rows& rows) {
    std::vector<std::string> ids;
    for (const auto* row : rows) {
        ids.push_back(row ? row->m_strID : "null");
    }
    return ids;
}

TEST(GameData, AnEmptyTextEmptiesEveryTable) {
    for (const char* text : {"", "{}"}) {
        // Filling the tables first is what gives the test its meaning: the second load has to
        // remove these rows. The coupon box list is the exception to being empty, as it keeps a
        // null entry at its head.
        GameData::LoadData(R"({"FishData":[{"t2":"a","t49":"0"}],"ItemEtcData":[{"t2":"c","t3":7,"t9":1}]})");
        GameData::LoadData(text);
        EXPECT_EQ(GameData::GetFish("a"), nullptr);
        EXPECT_THAT(Ids(PropCommon::m_listPropCouponBox), ElementsAre("null"));
        EXPECT_EQ(GameData::GetLevelByExp(500), 1);
        EXPECT_EQ(GameData::GetCreateFishRare(0), nullptr);
        EXPECT_EQ(GameData::GetLastBuySlot(), nullptr);
        EXPECT_THAT(GameData::GetCoupon_CanDrop(CouponType::Coupon_Refit), IsEmpty());
    }
}

TEST(GameData, FiltersAndLinksFishAndPlaces) {
    GameData::LoadData(R"({
        "FishData": [{"t2":"pike","t49":"Map_0001_01","t7":"[1,2]","t8":12.7}, {"t2":"elf","t49":"Map_0191_01"}],
        "MapData": [{"t1":-1,"t2":"a"}, {"t1":12,"t2":"b","t9":"pike"}, {"t1":13,"t2":"c"}, {"t1":14,"t2":"d"},
                    {"t1":15,"t2":"e"}, {"t1":36,"t2":"f"}, {"t1":37,"t2":"g"}],
        "MapFishData": [{"t2":"b","t3":"pike","t5":1}, {"t2":"e","t3":"pike","t5":2}, {"t2":"b","t3":"ghost"}],
        "ChallengeSceneData": [{"map":"e","showReward":"gold@5|rod","Reward":"x|y"}]})");

    // The rows with 13, 14 and 37 in t1 are left out, which removes c, d and g. The others keep
    // the order of the table.
    EXPECT_THAT(Ids(GameData::m_listPlace), ElementsAre("a", "b", "e", "f"));
    // A fish of Map_0191_01 is put on the Christmas list, and pike is not.
    EXPECT_THAT(Ids(GameData::ListChristmas), ElementsAre("elf"));
    const FishData* pike = GameData::GetFish("pike");
    // 12.7 is read as a whole number, so the fraction is lost.
    EXPECT_EQ(pike->m_fStamina, 12);
    EXPECT_TRUE(GameData::IsMarlinFish(pike));
    EXPECT_FALSE(GameData::IsMarlinFish(GameData::GetFish("elf")));

    // A stock row that names an unknown fish is kept with a null m_fishData. Code that walks
    // m_fishes has to expect that.
    const auto& stock = GameData::GetPlace("b")->m_fishes;
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock[0]->m_fishData, pike);
    EXPECT_EQ(stock[1]->m_fishData, nullptr);
    // The largest t5 over the places that hold the fish: 1 in b and 2 in e.
    EXPECT_EQ(GameData::GetFishMaxLength("pike"), 2);
    EXPECT_EQ(GameData::GetGPlaceBossID("b"), "pike");
    // Lookups differ for a place that was filtered out: this one gives an empty id, while GetPlace
    // throws.
    EXPECT_EQ(GameData::GetGPlaceBossID("c"), "");
    EXPECT_THROW(GameData::GetPlace("c"), std::out_of_range);

    // "gold@5|rod" is split at the bar and then at the @. The rod has no number, so the list of
    // numbers is shorter than the list of ids, and an index into one need not fit the other.
    EXPECT_THAT(GameData::m_DicRewardShowID.At("e"), ElementsAre("gold", "rod"));
    EXPECT_THAT(GameData::m_DicRewardShowNum.At("e"), ElementsAre(5));
    EXPECT_THAT(GameData::m_DicRewardName.At("e"), ElementsAre("x", "y"));
}

TEST(GameData, SortsTheCatalogueAndKeepsTheFirstOfARepeatedRod) {
    ExpectedErrors errors;
    GameData::LoadData(R"({
        "ItemEtcData": [{"t2":"upgrade","t3":8}, {"t2":"box","t3":7,"t9":1}, {"t2":"plain","t3":7}],
        "ItemRodData": [{"t3":"rod","t14":10,"t17":"True"}, {"t3":"rod","t14":20}],
        "ItemLineData": [{"t2":"c","t16":3}, {"t2":"a","t16":1}, {"t2":"b","t16":2}]})");

    // A repeated rod is logged and skipped, not treated as a fault, so the first row with its 10
    // stays in force.
    EXPECT_THAT(errors.Take(), ElementsAre("ItemRodData m_strId error: rod"));
    ASSERT_EQ(PropCommon::m_listPropRod.size(), 1u);
    EXPECT_EQ(PropCommon::m_listPropRod[0]->m_fDMG, 10);
    EXPECT_TRUE(PropCommon::m_listPropRod[0]->m_bRepairable);
    // The box needs both 7 in t3 and its t9, so "plain" is left out. This list starts with a null
    // entry, but the upgrade list below does not.
    EXPECT_THAT(Ids(PropCommon::m_listPropCouponBox), ElementsAre("null", "box"));
    EXPECT_THAT(Ids(PropCommon::m_listPropCouponUpgrade), ElementsAre("upgrade"));
    // The lines are ordered by t16 and not by their place in the table.
    EXPECT_THAT(Ids(PropCommon::m_listPropLine), ElementsAre("a", "b", "c"));
}

TEST(GameData, ChainsMainQuestsByPlaceAndGroupsDailyOnes) {
    // t19 names the quest that follows. A leads to B and B to C, but C belongs to Q, so the list
    // of P ends at B and C starts the one of Q. The rows need not stand in that order, and "none"
    // matches no quest.
    GameData::LoadData(R"({"QuestData": [
        {"t1":"A","t2":1,"t12":"P","t19":"B","t13":"Fishing","t23":6}, {"t1":"C","t12":"Q","t19":"none"},
        {"t1":"B","t2":5,"t12":"P","t19":"C"}, {"t1":"D","t2":11,"t12":"ALL"}]})");

    EXPECT_THAT(Ids(GameData::dicMapQuestList.At("P")), ElementsAre("A", "B"));
    EXPECT_THAT(Ids(GameData::dicMapQuestList.At("Q")), ElementsAre("C"));
    // The link back crosses places, although the lists do not.
    EXPECT_EQ(GameData::GetQuestPrev("C"), GameData::GetQuest("B"));
    EXPECT_THAT(Ids(*GameData::GetQuestList_Daily("ALL")), ElementsAre("D"));
    // Daily quests are grouped under the place as written, "ALL", while the quest itself holds it
    // in lower case.
    EXPECT_EQ(GameData::GetQuest("D")->m_strMap, "all");
    EXPECT_EQ(GameData::GetQuest("A")->m_strCategory, "fishing");
    EXPECT_EQ(GameData::GetQuest("A")->m_strAcceptDialog, "_A_INTR");
    ASSERT_EQ(GameData::questPeck.size(), 1u);
    // This entry keeps the category as written, whereas the quest found by id has it in lower
    // case.
    EXPECT_EQ(GameData::questPeck[0]->m_strCategory, "Fishing");
}

TEST(GameData, AQuestCycleEndsTheChainAndIsReported) {
    ExpectedErrors errors;
    GameData::LoadData(R"({"QuestData": [{"t1":"A","t12":"P","t19":"B"}, {"t1":"B","t12":"P","t19":"A"},
                                         {"t1":"S","t12":"Q","t19":"S"}]})");

    // Following A, B, A would not end, so the chain stops before a quest it already holds. The
    // error names row 2, whose link closes the ring, and a quest that follows itself is reported
    // in the same way and gets no predecessor.
    EXPECT_THAT(Ids(GameData::dicMapQuestList.At("P")), ElementsAre("A", "B"));
    EXPECT_THAT(Ids(GameData::dicMapQuestList.At("Q")), ElementsAre("S"));
    EXPECT_EQ(GameData::GetQuestPrev("S"), nullptr);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("QuestData, row 2"), HasSubstr("QuestData, row 3")));
}

TEST(GameData, AFaultNamesItsTableAndRow) {
    // Rows are counted from 1. Besides a repeated key, the cases include a fish without its t49
    // and a reward count that is not a number. In the quest case the first row passes and only the
    // second, also without a place, is at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"FishData":[{"t2":"a","t49":"0"},{"t2":"a","t49":"0"}]})",
         "FishData, row 2: repeated key \"a\""},
        {R"({"FishData":[{"t2":"a"}]})", "FishData, row 1"},
        {R"({"QuestData":[{"t1":"A"},{"t1":"B"}]})", "QuestData, row 2"},
        {R"({"ChallengeSceneData":[{"showReward":"gold@many"}]})", "ChallengeSceneData, row 1"},
        {R"({"HandBookMainData":[{"t1":"Book"}],"HandBookSubData":[{"t1":"Fish_01_01_01"}]})",
         "HandBookSubData, row 1"},
        {R"({"GameEntryItemData":[{"t0":1,"t1":2},{"t0":2,"t1":1}]})", "GameEntryItemData, row 2"},
    };
    // The text is captured by value because the matcher calls the lambda itself and expects it to
    // take no arguments.
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text] { GameData::LoadData(text); },
                    testing::ThrowsMessage<GameDataFault>(HasSubstr(message)));
    }
}

TEST(GameData, FilesPrizesAndPicksBoxesByLevel) {
    GameData::LoadData(R"({
        "GachaData": [{"t1":"ten","t2":1,"t3":10}, {"t1":"one","t2":1,"t3":1}, {"t1":"five","t2":1,"t3":5},
                      {"t1":"later","t2":1,"t3":5}, {"t1":"copper","t2":3,"t3":6}],
        "GachaItemData": [{"t1":"one"}, {"t1":"nowhere"}, {"t1":"Act_Xinchun_DianYanhua"}],
        "ItemCouponData": [{"t1":"u","t2":"upgrade"}, {"t1":"one"}, {"t1":"r","t2":"refit"}]})");

    EXPECT_EQ(GameData::GetBoxData_King(0), nullptr);
    // The box with the highest t3 not above the level wins, and the later row wins a tie: level 7
    // passes over "five" for "later", both at 5. "copper" is closer with 6 but has another t2.
    // Below the lowest t3 there is no box.
    EXPECT_EQ(GameData::GetBoxData_King(7)->m_strID, "later");
    EXPECT_EQ(GameData::GetBoxData_King(10)->m_strID, "ten");
    // Items and coupons are filed under the box that t1 names. "nowhere" matches none and is
    // passed over without a fault.
    EXPECT_EQ(GameData::GetBoxData_King(1)->m_listItem.size(), 1u);
    EXPECT_EQ(GameData::GetBoxData_King(1)->m_listCouponInBox.size(), 1u);
    EXPECT_EQ(GameData::dicFireWorkData.size(), 1u);
    EXPECT_EQ(GameData::GetCoupon_CanDrop(CouponType::Coupon_Refit).at(0)->m_strItemID, "refit");
}

TEST(GameData, KeepsAnUntouchedCopyOfTheOnlinePricesAndReadsSignInDays) {
    ExpectedErrors errors;
    GameData::LoadData(R"({"PayData": [{"t0":0,"t1":2,"t4":60}, {"t0":2}, {"t0":3}],
                           "SignData": [{"t3":"Day_7"}, {"t3":"day007"}, {"t3":"Day7"}]})");

    // Both tables start from the same row but must not share it, or the change to 120 would show
    // in the untouched copy as well.
    GameData::GetPayDataOnline().At(2)->m_iJewel = 120;
    EXPECT_EQ(GameData::GetPayDataOnlineOri().At(2)->m_iJewel, 60);
    EXPECT_EQ(GameData::GetPayDataIos().size(), 1u);
    EXPECT_TRUE(GameData::GetPayDataDanji().empty());

    // A day is read with or without leading zeros. "Day7" is not in a form the reader knows: it
    // gives 0 and the load goes on.
    EXPECT_EQ(GameData::ListSign[0]->m_iDay, 7);
    EXPECT_EQ(GameData::ListSign[1]->m_iDay, 7);
    EXPECT_EQ(GameData::ListSign[2]->m_iDay, 0);
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST(GameData, TurnsExperienceIntoLevels) {
    // In each row t3 is the experience at which the level starts and t2 the one at which the next
    // begins. The last level has 0 in t2.
    GameData::LoadData(R"({"LevelData": [{"t1":1,"t3":0,"t2":100,"t4":7}, {"t1":2,"t3":100,"t2":200},
                                         {"t1":3,"t3":200,"t2":0}]})");

    EXPECT_EQ(GameData::GetLevelByExp(99), 1);
    EXPECT_EQ(GameData::GetLevelByExp(100), 2);
    // Experience beyond the last start stays at the last level.
    EXPECT_EQ(GameData::GetLevelByExp(1000), 3);
    // (150 - 100) / (200 - 100) is 0.5. Above the range the result is held at 1, but below it is
    // not held at 0: 50 gives -0.5. The last level, with nothing to reach, counts as full.
    EXPECT_EQ(GameData::GetExpPercent(2, 150), 0.5f);
    EXPECT_EQ(GameData::GetExpPercent(2, 250), 1);
    EXPECT_EQ(GameData::GetExpPercent(2, 50), -0.5f);
    EXPECT_EQ(GameData::GetExpPercent(3, 0), 1);
    // The reverse step: 100 plus 25.5 of the 100 in this level, with the fraction dropped.
    EXPECT_EQ(GameData::GetExpBasePercent(2, 0.255f), 125);
    EXPECT_EQ(GameData::GetExpBasePercent(3, 0.5f), 100);
    EXPECT_EQ(GameData::GetLevelBonusDamage(1), 7);
    EXPECT_EQ(GameData::GetLevelBonusDamage(0), 0);
}

TEST(GameData, GradesFishAndGrowsTheirGold) {
    GameData::LoadData(
        R"({"FishData":[{"t2":"a","t49":"0","t50":10,"t51":20,"t52":30,"t53":40,"t54":50,"t39":3,"t45":9}],
                           "CreateFishRareData": [{"t0":0}, {"t0":1}, {"t0":2}]})");

    // t50 to t54 are upper bounds that belong to their grade, so 10 is still grade 1 and 10.5 is
    // grade 2. Anything above the fifth bound is grade 6.
    for (const auto& [length, grade] : {std::pair{10.0f, 1}, {10.5f, 2}, {50.0f, 5}, {50.1f, 6}}) {
        EXPECT_EQ(static_cast<int>(GameData::GetFishGrade("a", length)), grade) << length;
    }
    EXPECT_EQ(GameData::GetFishGrade("b", 10), FishGrade::FishGrade_Null);
    // Grades 1 to 7 have a column, of which t39 is the first and t45 the last. Outside that range
    // the growth is 0.
    for (const auto& [grade, gold] : {std::pair{0, 0}, {1, 3}, {7, 9}, {8, 0}}) {
        EXPECT_EQ(GameData::GetGrowthGoldPerGrade(grade, GameData::GetFish("a")), gold) << grade;
    }
    EXPECT_EQ(GameData::GetFishGold(100, 10, 2, 5), 120);
    EXPECT_EQ(GameData::GetFishGoldPerSec(100, 10, 1, 90), 115);
    EXPECT_EQ(GameData::GetFishGold(100, 10, 0, 5), 100);
    // An index past the three rows gives the last one, but a negative index gives null.
    EXPECT_EQ(GameData::GetCreateFishRare(5)->m_iCurRatio, 2);
    EXPECT_EQ(GameData::GetCreateFishRare(-1), nullptr);
}

TEST(GameData, ReadsCompoundColumns) {
    // The brackets are optional, comma and colon both separate, and decimals are cut. One entry
    // that is not a number empties the result, even if a good one follows.
    EXPECT_THAT(GameData::MakeArrayInt("[1,2:3]"), ElementsAre(1, 2, 3));
    EXPECT_THAT(GameData::MakeArrayInt("2.9"), ElementsAre(2));
    EXPECT_THAT(GameData::MakeArrayInt("[a,1]"), IsEmpty());
    // A number counts only once a comma ends it. Without the last comma, z is left at 0.
    EXPECT_EQ(GameData::MakeVector3("0,1.5,-2,"), Vec3(0, 1.5f, -2));
    EXPECT_EQ(GameData::MakeVector3("1,2,3"), Vec3(1, 2, 0));
    EXPECT_EQ(GameData::MakeVector3(""), Vec3(0));
}

}  // namespace
}  // namespace nv
