/*
 * Checks the five kinds of item, the upgrade stages, the bag and the attributes. The catalogue
 * rules apply to every kind alike; gear, packs and the remaining items then have rules of their
 * own. The stages are checked before the gear, because the gear check uses their number as the
 * highest stage. Several rules work in both directions: the marked items must have a certain
 * value, and the others must not.
 */
#include <algorithm>
#include <array>

#include "bake/tables/Rules.h"

namespace nv::bake::Rules {
namespace {

constexpr int kFirstBag = 15;
constexpr int kLargestBag = 50;
// The first run alone adds 20 m to the cast, and nothing guards a beginner against the end of the line.
constexpr int kShortestLine = 60;
constexpr const char* kEnergyBottle = "Manual bottle";

// One kind of item: how its ids start, and those that the game's code names.
struct Kind {
    std::string_view table;
    // Empty for Items, whose ids follow no common pattern; every id starts with an empty prefix,
    // so the test passes there.
    std::string_view prefix;
    std::string_view named;
};

constexpr std::array<Kind, 5> kKinds{{
    {"Rods", "Rod_", "Rod_0001_01 Rod_0016_01 Rod_0017_01 Rod_0018_01 Rod_0027_01 Rod_0030_01"},
    {"Reels", "Sr_", "Sr_0001_01 Sr_0016_01 Sr_0017_01 Sr_0018_01 Sr_0027_01"},
    {"Lines", "Line_", "Line_0001_01 Line_0011_01 Line_0012_01 Line_0027_01"},
    {"Lures", "Bait_",
     "Bait_0001_01 Bait_0011_01 Bait_0012_01 Bait_0013_01 Bait_0014_01 Bait_0027_01 Bait_0100_01"},
    {"Items", "",
     "Drink_0001_01 Drink_0002_01 Drink_0003_01 Drink_0004_01 Drink_0005_01 Drink_0006_01 Drink_0007_01 "
     "Drink_0008_01 Drink_1001_01 Drink_1002_01 Drink_1003_01 Act_Xinchun_Jiaozi Ie_gold_01 Ie_jewel_01 "
     "Ie_jewel_02 "
     "Ie_vit_01 Ie_exp_01 Ie_9001_01 Key_0101_10 Key_0101_11 Key_0101_12 Coupon_box_0001 Coupon_box_0002 "
     "Coupon_upgrade Coupon_refit"},
}};

void CheckCatalogue(const TableSet& tables) {
    for (const Kind& kind : kKinds) {
        ExpectValues(tables, kind.table, "id", kind.named);
        for (const CsvRow& item : tables.Rows(kind.table)) {
            const std::string& id = item.Text("id");
            Expect(id.starts_with(kind.prefix), item, "the id must start with {}", kind.prefix);
            // Compares addresses. Find returns one row for an id, so if two kinds share an id, at
            // least one of their rows is not the row found.
            Expect(tables.Find(kItemTables, id) == &item, item, "repeated id {}: another kind of item has it",
                   Quote(id));
            // True when exactly one price is set: 100 gold and 0 jewels passes, while both prices
            // or neither fail. Items outside the shop are exempt.
            Expect(item.Text("shop") != "yes" || (item.Int("gold") > 0) != (item.Int("jewels") > 0), item,
                   "an item in the shop needs a price in either gold or jewels");
        }
    }
}

bool InKingChest(const TableSet& tables, std::string_view itemId) {
    return std::ranges::any_of(tables.Where("ChestPrizes", "item", itemId), [&](const CsvRow* prize) {
        // Dereferences the chest, so each prize looked at must name one that exists.
        return tables.Find("Chests", prize->Text("chest"))->Text("kind") == "king";
    });
}

void CheckGear(const TableSet& tables, std::string_view table) {
    // The row count equals the highest stage only because CheckItems has already made sure that
    // the stages run 1, 2, 3 without gaps.
    const int stages = static_cast<int>(tables.Rows("Upgrades").size());
    for (const CsvRow& gear : tables.Rows(table)) {
        const int highest = gear.Int("max_upgrade");
        Expect(highest <= stages, gear, "Upgrades has only {} stages", stages);
        Expect(highest == 0 || gear.Int("upgrade_gold") > 0, gear, "cannot be upgraded without upgrade_gold");
        Expect(gear.Int("repair") == 0 || gear.Int("sell") > 0, gear,
               "the bag repairs only what it can sell");
        // The shop value "chest" says that the gear comes from a chest, so at least one king chest
        // must have it as a prize.
        Expect(gear.Text("shop") != "chest" || InKingChest(tables, gear.Text("id")), gear,
               "no king chest holds it");
        // Matches "Rod_0001_01" and "Sr_0001_01" alike.
        if (gear.Text("id").ends_with("_0001_01")) {
            Expect(highest == 0, gear, "starter gear cannot be upgraded");
        } else {
            Expect(gear.Int("durability") > 0, gear, "only starter gear can do without durability");
        }
    }
}

void CheckPacks(const TableSet& tables) {
    for (const char* table : {"Lines", "Lures"}) {
        for (const CsvRow& pack : tables.Rows(table)) {
            // Keeps the price of a single piece whole: a pack of 50 may sell for 100 but not for
            // 120. The division requires a pack size other than 0.
            Expect(pack.Int("sell") % pack.Int("pack") == 0, pack, "sell must be a multiple of pack");
        }
    }
    for (const CsvRow& line : tables.Rows("Lines")) {
        Expect(line.Float("length") >= kShortestLine, line, "a line under {} m is lost in the first run",
               kShortestLine);
    }
    for (const char* band : {"1", "16", "31"}) {
        // One line must meet all three conditions; a grade 3 line outside the shop and a grade 2
        // line in it do not add up.
        const bool offered = std::ranges::any_of(
            tables.Where("Lines", "level", band),
            [](const CsvRow* line) { return line->Int("grade") == 3 && line->Text("shop") == "yes"; });
        if (!offered) {
            tables.Fail(
                "Lines",
                fmt::format("the advice after a loss needs a grade 3 line of level {} in the shop", band));
        }
    }
}

void CheckOtherItems(const TableSet& tables) {
    // Uses Find because ExpectValues splits its list at spaces and would look for "Manual" and
    // "bottle" as two ids.
    if (!tables.Find("Items", kEnergyBottle)) {
        tables.Fail("Items", fmt::format("the game needs a row whose id is {}", kEnergyBottle));
    }
    for (const CsvRow& item : tables.Rows("Items")) {
        const std::string& id = item.Text("id");
        // Equality of two conditions works both ways: the bottle must have energy, and any other
        // item must have none.
        Expect((item.Float("energy") > 0) == (id == kEnergyBottle), item, "energy belongs to {} alone",
               kEnergyBottle);

        const bool chestCoupon = id.starts_with("Coupon_box");
        // Another item may have level 7 or gold 1, but not both together.
        Expect((item.Int("level") == 7 && item.Int("gold") == 1) == chestCoupon, item,
               "chest coupons, and nothing else, have level 7 and gold 1");
        // The id "Coupon_box_0001" also starts with "Coupon", so chest coupons have to be excluded
        // by name.
        Expect((item.Int("level") == 8) == (id.starts_with("Coupon") && !chestCoupon), item,
               "discount coupons, and nothing else, have level 8");
        const int worth = item.Int("jewels");
        // The ranges include their ends and leave gaps: 200 and 300 pass, 250 fails.
        const bool drawn = (worth >= 100 && worth <= 200) || (worth >= 300 && worth <= 400) ||
                           (worth >= 500 && worth <= 800);
        Expect(!chestCoupon || drawn, item,
               "a chest coupon must be worth 100-200, 300-400 or 500-800 jewels");
    }
}

void CheckBag(const TableSet& tables) {
    int size = kFirstBag;
    for (const CsvRow& step : tables.Rows("BagSteps")) {
        // Each step starts where the one before ended, for example 15 to 20, 20 to 35 and 35 to
        // 50. A gap, an overlap or a step that does not grow fails.
        Expect(step.Int("from") == size && step.Int("to") > size, step, "must enlarge the bag from {} slots",
               size);
        size = step.Int("to");
    }
    Expect(size == kLargestBag, tables.Rows("BagSteps").back(), "the last step must end at {} slots",
           kLargestBag);
}

}  // namespace

void CheckItems(const TableSet& tables) {
    CheckCatalogue(tables);
    ExpectNumbered(tables, "Upgrades", "stage", 1);
    CheckGear(tables, "Rods");
    CheckGear(tables, "Reels");
    CheckPacks(tables);
    CheckOtherItems(tables);
    CheckBag(tables);

    constexpr std::string_view kAttributes = "D_ M1 M2 M3 MS MR Ds Dl DJ Du U_ R_ B_ G_ X_";
    ExpectValues(tables, "Attributes", "id", kAttributes);
    // With each id required above, an equal row count leaves no room for an unknown or repeated
    // attribute.
    ExpectRowCount(tables, "Attributes", static_cast<int>(Words(kAttributes).size()));
}

}  // namespace nv::bake::Rules
