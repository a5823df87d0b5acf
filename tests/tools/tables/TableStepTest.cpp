// Each case spoils one cell of the shipped tables and expects the bake to say what is wrong, and where.

#include <gmock/gmock.h>

#include "bake/Csv.h"
#include "bake/Files.h"
#include "bake/tables/TableStep.h"
#include "engine/core/Text.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

using testing::HasSubstr;

// Only read from: the spoiled tables are written to a temporary copy. The cases name rows and
// values of these tables, so a change to the shipped data can call for a change here.
const Path kShipped = NUVIFIN_TABLES;

// One cell to replace and the fault that it must cause. The text in 'row' is sought in the row's
// cells joined by spaces, so it may span cells: 'Q02002 Map' is the end of one and the start of
// the next, and two spaces in a row mean an empty cell between. An empty text matches the first
// row.
struct Spoiler {
    std::string table;
    std::string row;  // the first row that holds these cells, in this order
    std::string column;
    std::string value;
    std::string cause;
    bool blamesTheRow = true;  // otherwise another row, or a table as a whole
};

// The text of the table with the cell replaced, and the line of that cell.
std::pair<std::string, int> Spoil(const Spoiler& spoiler, const Path& file) {
    // Reads the file twice: as a table, to find the row and the column, and as plain lines, to put
    // the changed row back without touching the rest.
    const CsvTable table = CsvTable::Read(file);
    const auto row = std::ranges::find_if(table.Rows(), [&](const CsvRow& candidate) {
        return Contains(Join(candidate.Cells(), " "), spoiler.row);
    });
    // A case whose row has left the shipped table must fail loudly. This is thrown before the bake
    // is called, so it can't be taken for the expected refusal.
    if (row == table.Rows().end()) {
        throw std::invalid_argument("no row holds " + spoiler.row);
    }
    std::vector<std::string> cells = row->Cells();
    // For a column that the table lacks, the index is the number of columns, which lies past the
    // last cell, and at throws.
    cells.at(std::ranges::find(table.Columns(), spoiler.column) - table.Columns().begin()) = spoiler.value;
    std::vector<std::string> lines = Split(ReadFile(file), '\n');
    // Lines count from 1 and the vector from 0. The cells are joined without quotes, so neither
    // the new value nor the rest of the row may hold a comma. Replacing the line in place keeps
    // the numbers of all the others.
    lines.at(row->Where().line - 1) = Join(cells, ",");
    return {Join(lines, "\n"), row->Where().line};
}

// The line of the first row that holds this text.
int LineOf(const std::string& table, std::string_view text) {
    const CsvTable rows = CsvTable::Read(kShipped / (table + ".csv"));
    const auto row = std::ranges::find_if(
        rows.Rows(), [&](const CsvRow& candidate) { return Contains(Join(candidate.Cells(), " "), text); });
    // Without a match the line is 0, which no fault names, so the case that builds its expected
    // text from it fails.
    return row == rows.Rows().end() ? 0 : row->Where().line;
}

// All cases of a call share one copy of the tables, in which one cell at a time is wrong. Each is
// spoiled from the shipped file, not from the copy, so nothing of an earlier case gets in.
void ExpectRefused(std::initializer_list<Spoiler> spoilers) {
    const TemporaryFolder folder;
    std::filesystem::copy(kShipped, folder.Path());
    for (const Spoiler& spoiler : spoilers) {
        const std::string name = spoiler.table + ".csv";
        const auto [text, line] = Spoil(spoiler, kShipped / name);
        WriteFile(folder.Path() / name, text);

        // When the fault belongs to another row or to a whole table, the place is only checked to
        // be in some table, and the cause has to say enough to tell it.
        const std::string where = spoiler.blamesTheRow ? name + ":" + std::to_string(line) + ":" : ".csv";
        Outputs out;
        // Both texts must be in the message of a Fault; an exception of another type, or none,
        // fails the case.
        EXPECT_THAT([&] { BakeTables(folder.Path(), out); },
                    testing::ThrowsMessage<Fault>(testing::AllOf(HasSubstr(where), HasSubstr(spoiler.cause))))
            << name << ", " << spoiler.column << " = " << spoiler.value;
        // Puts the table back, or the next case would meet two mistakes and could be refused for
        // the earlier one.
        WriteFile(folder.Path() / name, ReadFile(kShipped / name));
    }
}

TEST(TableStep, RefusesMalformedCells) {
    // The two large prices in gold fail differently: 99999999999 is more than a 32-bit integer
    // holds and is refused as a number, while 20000000 can be read and breaks the bound of
    // 10000000. The row of SwimStyles is left empty, so its first row is spoiled.
    ExpectRefused({
        {"Fish", "Fish_01_01_02", "id", "Fish_01_01_01", "repeated id"},
        {"Fish", "Fish_01_01_02", "growth_minutes", "0", "must be above 0"},
        {"Fish", "Fish_01_01_02", "rarity", "6", "at most 5"},
        {"Fish", "Fish_01_01_02", "length", "long", "length"},
        {"Fish", "Fish_01_01_02", "fight_style", "sulky", "unknown id \"sulky\""},
        {"Fish", "Fish_01_01_02", "model", "", "model is empty"},
        {"Places", "Map_0001_02", "water", "Sea", "none of: Lake, River, Ocean"},
        {"Lines", "Line_0002_01", "shop", "maybe", "yes or no"},
        {"Gifts", "Rod_0019_01", "rod", "Sr_0019_01", "unknown id"},
        // Read as 0, these would land a fish of no weight; beyond the bound no fish is landed, no price paid.
        {"Fish", "Fish_01_01_02", "weight", "nan", "weight must be a number, not \"nan\""},
        {"Fish", "Fish_01_01_02", "strength", "NaN", "strength must be a number"},
        {"Fish", "Fish_01_01_02", "strength", "99999999999999999999", "strength must be at most 10000000"},
        {"Rods", "Rod_0002_01", "gold", "99999999999", "gold must be a whole number"},
        {"Rods", "Rod_0002_01", "gold", "20000000", "gold must be at most 10000000"},
        {"SwimStyles", "", "close_up_x", "-20000000", "close_up_x must be at least -10000000"},
    });
}

TEST(TableStep, RefusesAWorldThatTheFishRollCannotDrawFrom) {
    // Some cells are sound by themselves and break a rule between tables, so the fault lands
    // elsewhere. When the handbook's page for Fish_01_02_05 is given to another fish, the blame
    // falls on the row of PlaceFish where that fish bites; its line is looked up, so rows may move
    // in the shipped table. '80  790' has two spaces because the cell between is empty.
    ExpectRefused({
        {"Places", "Map_0001_02", "number", "13", "drops a place"},
        {"Places", "Map_0001_02", "after", "", "starts locked"},
        {"Places", "Map_0001_02", "boss", "Fish_01_01_13", "its boss \"Fish_01_01_13\" does not live here"},
        {"Fish", "Key_0101_11", "rarity", "3", "no key of rarity 4", false},
        {"Fish", "painEgg_boot", "kind", "fish", "Fish_MM_PP_NN"},
        {"PlaceFish", "Fish_01_01_02", "fish", "Fish_01_01_01", "repeated fish"},
        {"PlaceFish", "Fish_01_02_03", "always_leaps", "no", "drag lesson"},
        {"PlaceFish", "Fish_71_01_02", "place", "Map_0081_01", "4 species, not 5", false},
        {"Books", "FishBook01_02", "level", "-1", "at least 0"},
        {"BookFish", "Fish_01_01_01", "item", "Rod_0002_01", "cannot be given here"},
        {"BookFish", "Fish_01_02_05", "fish", "Fish_71_01_01",
         "PlaceFish.csv:" + std::to_string(LineOf("PlaceFish", "Fish_01_02_05")) +
             ": Fish_01_02_05 bites here, so the handbook needs its page",
         false},
        {"Levels", "80  790", "exp", "5", "last level"},
        {"Tanks", "Aq_0001_02", "capacity", "13", "exactly 2"},
        {"Tanks", "Aq_0002_01", "jewels", "5", "either gold or jewels"},
    });
}

TEST(TableStep, RefusesQuestsThatCannotBeFinished) {
    // A quest that names itself as the next is a cycle for Q01001 but a repeated next for Q01002,
    // as another row already leads to Q01002. Texts such as 'combo' and 'skills' pick the first
    // row that holds them, so a new row above could change which quest is spoiled.
    ExpectRefused({
        {"MainQuests", "Q02002 Map", "next", "Q01001", "quest cycle"},
        {"MainQuests", "Q01001 Map", "next", "Q01001", "quest cycle"},
        {"MainQuests", "Q01002 Map", "next", "Q01002", "repeated next"},
        {"MainQuests", "Q01002 Map", "next", "Q09999", "following row"},
        {"MainQuests", "Q01002 Map", "category", "sellfish", "nothing in the game advances"},
        {"MainQuests", "Q01004 Map", "condition", "equipit", "nothing in the game advances"},
        {"MainQuests", "Q01004 Map", "target", "Rod_0016_01", "does not sell"},
        {"MainQuests", "Q01002 Map", "target", "Fish_01_02_01", "does not live at this place"},
        {"MainQuests", "combo", "target", "7", "a combo is"},
        {"MainQuests", "Sr_0016_01", "jewels", "5", "no room"},
        {"DailyQuests", "skills", "category", "consume", "never counts past 1"},
        {"DailyQuests", "skills", "category", "dragging", "no fish leaps"},
        {"DailyQuests", "D01001", "id", "Q01001", "repeated id"},
        {"DailyQuests", "D01001", "place", "Map_0001_02", "exactly 8", false},
        {"Collections", "Map_0001_01 5", "species", "10", "from 1 to 9"},
        {"Collections", "Map_0001_01 5", "item", "Key_0101_10", "cannot give"},
        {"Achievements", "Achv_Move", "kind", "sellfish", "none of"},
        {"Achievements", "Achv_Move", "item", "Coupon_refit", "cannot be given here"},
        {"Achievements", "Achv_Combo3", "parameter", "15", "three combo rows", false},
    });
}

TEST(TableStep, RefusesItemsAndRewardsThatBreakTheirWindows) {
    // Many values are just past a limit, such as 31 upgrades where there are 30 stages. Turning
    // stage 2 into 3 leaves a gap in the numbering. Where the last value is false, the spoiled row
    // is valid alone but something the tables need is gone, such as the king chest of level 1 once
    // its level reads 2.
    ExpectRefused({
        {"Rods", "Rod_0001_01", "durability", "-1", "at least 0"},
        {"Rods", "Rod_0002_01", "sell", "0", "repairs only"},
        {"Rods", "Rod_0002_01", "max_upgrade", "31", "only 30 stages"},
        {"Rods", "Rod_0002_01", "shop", "chest", "no king chest"},
        {"Lines", "Line_0002_01", "sell", "101", "multiple of pack"},
        {"Lines", "Line_0001_01", "length", "30", "first run"},
        {"Lines", "Line_0005_01", "grade", "2", "grade 3 line of level 16", false},
        {"Items", "Drink_0001_01", "energy", "5", "Manual bottle alone"},
        {"Items", "Coupon_box_0001", "jewels", "250", "must be worth"},
        {"BagSteps", "Bag_02", "from", "21", "from 20 slots"},
        {"Upgrades", "2 0.1", "stage", "3", "without gaps"},
        {"ChestPrizes", "Rod_0012_01", "max", "2", "comes singly"},
        {"Chests", "Box_King_16", "jewels_ten", "0", "both prices"},
        {"Chests", "Box_King_01", "level", "2", "king chest of level 1", false},
        {"Coupons", "Coupon_upgrade", "item", "Coupon_refit", "Coupon_upgrade, then", false},
        {"Challenges", "Map_0071_01", "chests", "Box_King_01", "no challenge chest"},
        {"LitterPrizes", "painEgg_boot", "item2", "Ie_gold_01", "must differ"},
        {"JewelPacks", "jewel_29_ol", "index", "1", "index 0 must stand here"},
        // Whatever is sold for money gives something.
        {"JewelPacks", "jewel_29_ol", "jewels", "0", "jewels must be above 0"},
        {"Competitions", "10 1", "index", "0", "repeated sum"},
        {"RedPackets", "-", "date", "soon", "yyyy-MM-dd"},
        {"Nicknames", "en ", "first", "Extraordinary", "not 4 to 12"},
    });
}

// A message quotes a cell's start, however long the cell.
TEST(TableStep, QuotesTheStartOfALongCell) {
    const std::string word(200, 'w');
    // Of the 200 letters the message keeps 40 and an ellipsis, and the closing quote comes after
    // the ellipsis.
    const std::string quoted = "\"" + std::string(40, 'w') + "…\"";
    // In the first case three good entries precede the long one: the quote must start at the entry
    // that is wrong, not at the start of the cell.
    ExpectRefused({
        {"Challenges", "Map_0071_01", "shown", "Ie_gold_01@2500|Ie_jewel_01@10|Rod_0012_01@1|" + word,
         quoted + " must read item@count"},
        {"MainQuests", "Q01002 Map", "category", word, "nothing in the game advances a " + quoted},
        {"Nicknames", "en ", "first", word, "the name " + quoted},
        {"Places", "Map_0001_02", "water", word, "water " + quoted + " is none of"},
    });
}

TEST(TableStep, AsksForTheTextsAndIconsOfItsRows) {
    Outputs out;
    // Bakes the shipped tables unspoiled, so a fault in them fails this test as well.
    BakeTables(kShipped, out);
    for (const char* name : {"text Fish_71_01_01_BookDesc", "text _Q01001_INTR", "text Map_0001_02_OpenName",
                             "text Achv_Move_04", "text Aq_0007_01", "Icon/Item/Manual bottle.png"}) {
        // Only the name of a mention is compared, not the rest of it. Texts are asked for with the
        // prefix 'text ' and icons by their path.
        EXPECT_THAT(out.required, testing::Contains(testing::Field(&Mention::name, name)));
    }
}

}  // namespace
}  // namespace nv::bake
