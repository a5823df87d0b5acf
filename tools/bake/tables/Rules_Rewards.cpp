/*
 * Checks what the game hands out: chests and their prizes, challenges, litter prizes, calendars
 * and the shops. Most rules guard either a random draw that could otherwise never end or a window
 * with a fixed number of places. Where the game finds rows by position, the checks count along
 * with the rows and demand the expected value at each one. CheckRewards runs the groups one after
 * another, and the first violation ends the whole check.
 */
#include <algorithm>
#include <array>
#include <set>

#include "bake/tables/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

namespace nv::bake::Rules {
namespace {

constexpr std::string_view kFireworks = "Act_Xinchun_DianYanhua";
constexpr size_t kKingPrizesShown = 18;
constexpr size_t kChallengeRewardsShown = 4;
constexpr size_t kOffersStruckOut = 8;

void CheckPrize(const TableSet& tables, const CsvRow& prize) {
    const std::string& item = prize.Text("item");
    // A firework that gives "Coupon_box" goes on to draw one of the chest coupons.
    if (item != "Coupon_box" || prize.Text("chest") != kFireworks) {
        // "Coupon_box" is no item of its own, so the lookup is skipped for it, but only in the
        // fireworks chest; in any other chest the name must be found like the rest.
        tables.Need(kItemTables, item, prize);
    }
    Expect(prize.Int("max") >= prize.Int("min"), prize, "max is below min");
    // Only max needs testing, since min cannot be above it after the check before.
    Expect(!IsGear(tables, item) || prize.Int("max") == 1, prize,
           "a rod or reel comes singly: min and max must be 1");
}

// The draw never ends without a luck prize, and its guarantee needs a four-star rod or reel.
void CheckKingChest(const TableSet& tables, const CsvRow& chest) {
    // A set, because the window needs different prizes: an item listed twice with different counts
    // adds only one to the 18.
    std::set<std::string> items;
    bool hasLuckPrize = false;
    bool hasGuarantee = false;
    for (const CsvRow* prize : tables.Where("ChestPrizes", "chest", chest.Text("id"))) {
        const CsvRow* gear = tables.Find("Rods Reels", prize->Text("item"));
        items.insert(prize->Text("item"));
        hasLuckPrize |= prize->Float("luck") < 0;
        // The null test comes first, as most kinds of prize are not gear. A line or lure of grade
        // 4 does not satisfy the guarantee.
        hasGuarantee |= gear && gear->Int("grade") == 4;
    }
    Expect(items.size() >= kKingPrizesShown, chest, "the window shows {} different prizes", kKingPrizesShown);
    Expect(hasLuckPrize, chest, "a king chest needs a prize with negative luck");
    Expect(hasGuarantee, chest, "a king chest needs a rod or reel of grade 4");
    Expect(chest.Int("jewels") > 0 && chest.Int("jewels_ten") > 0, chest, "a king chest needs both prices");
}

void CheckChests(const TableSet& tables) {
    for (const CsvRow& prize : tables.Rows("ChestPrizes")) {
        CheckPrize(tables, prize);
    }
    for (const CsvRow& chest : tables.Rows("Chests")) {
        const std::string& id = chest.Text("id");
        const std::string& kind = chest.Text("kind");
        // A draw from this chest needs at least one prize row.
        Expect(!tables.Where("ChestPrizes", "chest", id).empty(), chest, "ChestPrizes gives it nothing");
        Expect(kind != "copper" || chest.Int("keys") > 0, chest, "a copper chest needs a price in keys");
        // The group column of Coupons holds chest ids, so a coupon chest needs rows there as well
        // as in ChestPrizes.
        Expect(kind != "coupon" || !tables.Where("Coupons", "group", id).empty(), chest,
               "Coupons gives it nothing");
        if (kind == "king") {
            CheckKingChest(tables, chest);
        }
    }
    for (const std::string& kind : Words("king silver copper challenge festival coupon")) {
        // Also true when no chest of the kind exists, so a missing kind and one that starts at
        // level 2 fail alike.
        if (std::ranges::none_of(tables.Where("Chests", "kind", kind),
                                 [](auto* chest) { return chest->Int("level") <= 1; })) {
            tables.Fail("Chests", fmt::format("needs a {} chest of level 1", kind));
        }
    }
    ExpectValues(tables, "Chests", "id", kFireworks);

    std::vector<std::string> discounts;
    for (const CsvRow& coupon : tables.Rows("Coupons")) {
        // A group that is no chest id marks a discount coupon; the rows of real chests are passed
        // over.
        if (!tables.Find("Chests", coupon.Text("group"))) {
            discounts.push_back(coupon.Text("item"));
        }
    }
    // Checks number and order together, so swapping the two rows fails as well.
    if (discounts != Words("Coupon_upgrade Coupon_refit")) {
        tables.Fail("Coupons", "the rows of no chest must be Coupon_upgrade, then Coupon_refit");
    }
}

void CheckChallenge(const TableSet& tables, const CsvRow& challenge) {
    const std::vector<std::string> shown = Split(challenge.Text("shown"), '|');
    // Exactly four entries, separated by "|", each of the form "Ie_gold_01@500".
    Expect(shown.size() == kChallengeRewardsShown, challenge, "the window shows {} rewards",
           kChallengeRewardsShown);
    for (const std::string& reward : shown) {
        const std::vector<std::string> fields = Split(reward, '@');
        // The size is tested first, so the second field is read only if it exists.
        Expect(fields.size() == 2 && ParseInt(fields[1]), challenge, "{} must read item@count",
               Quote(reward));
        tables.Need(kItemTables, fields[0], challenge);
    }
    const std::vector<std::string> chests = Split(challenge.Text("chests"), '|');
    // Unlike the shown rewards, the chests may number fewer than four.
    Expect(chests.size() <= kChallengeRewardsShown, challenge, "the window holds {} prizes",
           kChallengeRewardsShown);
    for (const std::string& chest : chests) {
        Expect(tables.Need("Chests", chest, challenge).Text("kind") == "challenge", challenge,
               "{} is no challenge chest", Quote(chest));
    }
}

void CheckLitterPrize(const CsvRow& litter) {
    std::set<std::string> items;
    for (const char* slot : {"item1", "item2", "item3", "item4"}) {
        // insert reports false in second when the item is already in the set, which makes the
        // repeat visible without a search.
        Expect(items.insert(litter.Text(slot)).second, litter, "the four prizes must differ");
    }
    // One low chance is enough: 99, 99 and 40 pass, while three times 99 fails.
    Expect(std::min({litter.Int("chance1"), litter.Int("chance2"), litter.Int("chance3")}) < 99, litter,
           "the draw never ends unless one of the first three chances is below 99");
}

void CheckCalendars(const TableSet& tables) {
    ExpectRowCount(tables, "JewelMonth", 12);
    ExpectRowCount(tables, "JewelWeek", 7);
    ExpectRowCount(tables, "Wheel", 10);
    ExpectValues(tables, "KnotTasks", "id", "xc_001 xc_002 xc_003 xc_004 xc_005 xc_006 xc_007");

    constexpr std::array kBands{1, 16, 31};
    constexpr int kWeek = 7;
    // Three bands of seven days make 21 rows. The count must be right first, as it keeps the index
    // into kBands below 3.
    ExpectRowCount(tables, "SignIn", kBands.size() * kWeek);
    int position = 0;
    for (const CsvRow& row : tables.Rows("SignIn")) {
        // Reads the position before the next line raises it. Position 9 gives band 9 / 7 = 1,
        // level 16, and day 9 % 7 + 1 = 3.
        const int level = kBands[position / kWeek];
        const int day = position++ % kWeek + 1;
        Expect(row.Int("level") == level && row.Int("day") == day, row, "day {} of level {} must stand here",
               day, level);
    }
    for (const CsvRow& packet : tables.Rows("RedPackets")) {
        Expect(DateTime::Parse(packet.Text("date")).has_value(), packet, "the date must read yyyy-MM-dd");
    }
    std::set<int> keys;
    for (const CsvRow& entry : tables.Rows("Competitions")) {
        // The sum must be unique, not only the pair: session 3 with index 2 and session 4 with
        // index 1 both give 5 and clash.
        Expect(keys.insert(entry.Int("session") + entry.Int("index")).second, entry,
               "repeated sum of session and index");
    }
}

void CheckShops(const TableSet& tables) {
    ExpectValues(tables, "Gifts", "number", "1 2 3 15 16 22 31 33 34 60 100");

    constexpr int kJewelTiers = 6;
    for (const std::string& store : Words("online offline ios")) {
        int index = 0;
        for (const CsvRow* pack : tables.Where("JewelPacks", "store", store)) {
            // Numbering starts from 0 again in each store and follows the order of its rows.
            Expect(pack->Int("index") == index, *pack, "index {} must stand here", index);
            Expect(!pack->Text("product").starts_with("test"), *pack,
                   "a product id must not start with test");
            ++index;
        }
        // After the loop, index is the number of packs. The offline store may have any number,
        // even none; the other two need indexes 0 to 5.
        if (store != "offline" && index != kJewelTiers) {
            tables.Fail("JewelPacks", fmt::format("the {} store needs exactly {} packs", store, kJewelTiers));
        }
    }
    for (const std::string& band : Words("1 16 32")) {
        // Eight offers are still too few; a level needs at least nine.
        if (tables.Where("LimitedShop", "level", band).size() <= kOffersStruckOut) {
            tables.Fail("LimitedShop",
                        fmt::format("level {} needs more than {} offers", band, kOffersStruckOut));
        }
    }
}

}  // namespace

void CheckRewards(const TableSet& tables) {
    CheckChests(tables);
    for (const CsvRow& challenge : tables.Rows("Challenges")) {
        CheckChallenge(tables, challenge);
    }
    for (const CsvRow& litter : tables.Rows("LitterPrizes")) {
        CheckLitterPrize(litter);
    }
    CheckCalendars(tables);
    CheckShops(tables);
}

}  // namespace nv::bake::Rules
