// The readable columns of every CSV table, and the short keys under which the game reads them.

#include "bake/tables/Schema.h"

#include "bake/tables/Derived.h"
#include "engine/core/Text.h"

namespace nv::bake {
namespace {

using Type = Column::Type;
using Tables = std::vector<TableSchema>;

// The keys are the game's names for the column, separated by spaces, as in t2 t4. When they are
// left out the column has no key, and its value is there for the checks and for the finish step to
// use.
Column Text(std::string_view name, std::string_view keys = {}) {
    return {Type::Text, name, keys};
}

// Uniqueness is built in, so a table whose leading column may repeat, such as PlaceFish with its
// many rows for one place, has to start with another builder.
Column Id(std::string_view keys = {}) {
    return Text("id", keys).Unique();
}

Column Whole(std::string_view name, std::string_view keys = {}) {
    return {Type::Whole, name, keys};
}

Column Number(std::string_view name, std::string_view keys = {}) {
    return {Type::Number, name, keys};
}

// Moves the lower limit down to -kMostFigure, so that offsets, turns and luck can go below zero.
Column Signed(std::string_view name, std::string_view keys) {
    return Number(name, keys).AtLeast(-kMostFigure);
}

// The figure is a whole number out of a hundred, so a quarter is written as 25 and not as 0.25.
Column Percent(std::string_view name, std::string_view keys) {
    return Whole(name, keys).Between(0, 100);
}

// Zero is outside the range, so every row needs a rating. For fish this matches the rarities 1 to
// 5 that the stock rules look for.
Column Stars(std::string_view name, std::string_view keys) {
    return Whole(name, keys).Between(1, 5);
}

Column Flag(std::string_view name, std::string_view keys = {}) {
    return {Type::Flag, name, keys};
}

// The choices are one string of words. A word may carry a value after an equals sign, as in calm=0
// pulling=1 rage=2, or stand alone, as in Lake River Ocean. Two words may share one value, as
// fish=1 and christmas=1 do.
Column Choice(std::string_view name, std::string_view keys, std::string_view choices) {
    return {Type::Choice, name, keys, choices};
}

// The fourth field, which lists the words of a Choice, here names the tables the id refers to.
Column Ref(std::string_view name, std::string_view keys, std::string_view tables) {
    return {Type::Reference, name, keys, tables};
}

// Takes ids from the tables named in kItemTables. A column that must stay with one sort of item,
// such as the rod of a gift, uses Ref with that single table instead.
Column Item(std::string_view name, std::string_view keys) {
    return Ref(name, keys, kItemTables);
}

// A style column has no key of its own. The columns of the style table carry keys although that
// table's gameTable is empty, so those keys must not clash with the ones of the fish entry that
// refers to it. FightStyles uses t8 and t16 to t29, for example, and FishData leaves them free.
Column Style(std::string_view name, std::string_view table) {
    return {Type::Style, name, {}, table};
}

// Fish is listed twice, once for FishData and once for AquaFishData. Each entry picks its own
// columns, and both number their rows under t1. The kinds fish and christmas both become 1, so
// only the readable name tells them apart, and that name is what the stock rules compare. Since
// weight, strength and tank_gold have no keys, they can reach the game only through Derived::Fish.
Tables FishTables() {
    // LitterPrizes repeats a group of item, min, max and chance four times. The key of a chance is
    // the key of its max with a 0 added, so t5 goes with t50 and t11 with t110. The capacity in
    // Tanks stops at 20, the same figure at which CheckTanks closes a tank, so a larger tank needs
    // both changed. In Rarities only rarity1 must be above zero, which is enough to keep a row
    // from being all zeros.
    return {
        {.file = "Fish",
         .gameTable = "FishData",
         .columns = {Id("t2"), Text("model", "t14"),
                     Choice("kind", "t30", "fish=1 christmas=1 key=2 litter=3"),
                     Choice("category", "t7", "shark=[1] marlin=[2] tuna=[3] other=[4] special=[6] boss=[7]"),
                     Stars("rarity", "t6"), Number("length", "t50").Positive(), Number("weight").Positive(),
                     Number("strength").Positive(), Style("fight_style", "FightStyles"),
                     Number("model_scale", "t15").Positive(), Whole("growth_minutes", "t37").Positive(),
                     Whole("growth_steps", "t38").Positive(), Whole("tank_gold"),
                     Whole("tank_jewels", "t46")},
         .numberedAs = "t1",
         .texts = {"{}"},
         .finish = Derived::Fish},
        {.file = "Fish",
         .gameTable = "AquaFishData",
         .columns = {Id("t2"), Style("swim_style", "SwimStyles")},
         .numberedAs = "t1",
         .fixed = {{"t6", 45}, {"t7", 135}, {"t8", 225}, {"t9", 315}, {"t15", "0,0,0,"}}},
        {.file = "FightStyles",
         .gameTable = {},
         .columns = {Id(),
                     Whole("period", "t8").Positive(),
                     Percent("calm", "t28"),
                     Percent("pulling", "t29"),
                     Percent("leap", "t26"),
                     Percent("leap_step", "t27"),
                     Number("dash_min", "t16"),
                     Number("dash_max", "t17"),
                     Number("dash_speed_min", "t18").Positive(),
                     Number("dash_speed_max", "t19").Positive(),
                     Number("weave_min", "t20"),
                     Number("weave_max", "t21"),
                     Number("weave_speed_min", "t22"),
                     Number("weave_speed_max", "t23"),
                     Number("weave_time_min", "t24"),
                     Number("weave_time_max", "t25"),
                     Percent("bolt", "t31"),
                     Number("bolt_tension", "t32"),
                     Number("bolt_distance", "t33"),
                     Percent("surge", "t34"),
                     Number("surge_tension", "t35"),
                     Number("surge_distance", "t36")}},
        {.file = "SwimStyles",
         .gameTable = {},
         .columns = {Id(), Number("base_length", "t29").Positive(), Number("scale", "t14").Positive(),
                     Number("range", "t16").Positive(), Number("spell_min", "t17").Positive(),
                     Number("spell_max", "t18").Positive(), Number("close_up_scale", "t22").Positive(),
                     Signed("close_up_x", "t23"), Signed("close_up_y", "t24"), Signed("close_up_z", "t25"),
                     Signed("close_up_turn", "t27")}},
        {.file = "Rarities",
         .gameTable = "CreateFishRareData",
         .columns = {Whole("bonus", "t0"), Number("rarity1", "t1").Positive(), Number("rarity2", "t2"),
                     Number("rarity3", "t3"), Number("rarity4", "t4"), Number("rarity5", "t5"),
                     Number("key1", "t6"), Number("key2", "t7"), Number("key3", "t8"),
                     Number("litter", "t9")}},
        {.file = "LitterPrizes",
         .gameTable = "PropawardData",
         .columns = {Ref("litter", "t1", "Fish").Unique(), Item("item1", "t3"), Whole("min1", "t4"),
                     Whole("max1", "t5"), Percent("chance1", "t50"), Item("item2", "t6"), Whole("min2", "t7"),
                     Whole("max2", "t8"), Percent("chance2", "t80"), Item("item3", "t9"),
                     Whole("min3", "t10"), Whole("max3", "t11"), Percent("chance3", "t110"),
                     Item("item4", "t12"), Whole("min4", "t13"), Whole("max4", "t14"),
                     Percent("chance4", "t140")},
         .fixed = {{"t2", 100}}},
        {.file = "Tanks",
         .gameTable = "AquariumData",
         .columns = {Id("t1"), Whole("capacity", "t2").Between(4, 20), Whole("gold", "t3"),
                     Whole("jewels", "t4"), Number("growth", "t7").Positive()},
         .fixed = {{"t6", true}},
         .finish = Derived::Tank},
    };
}

// Rivals is read twice under different keys. Its level is t0 in NpcDmgRank but t1 in NpcDmgPARM,
// and t1 in the first table is damage1, so a key must not be carried over from one entry to the
// other. Challenges takes each place once, while PlaceFish may repeat both a place and a fish;
// CheckStocks refuses the same pair twice.
Tables PlaceTables() {
    // The column after refers back to Places itself and may be empty, since the first place
    // follows none; CheckPlaces demands it for the later ones. It also refuses the numbers 13 and
    // 14, which the range of 1 to 36 lets through. In Levels, exp may be empty for the sake of the
    // last level, and a filled one must be at least 2. It has no key, so it can reach the game
    // only by way of Derived::Level.
    return {
        {.file = "Places",
         .gameTable = "MapData",
         .columns = {Whole("number", "t1").Between(1, 36).Unique(), Id("t2 t4"),
                     Whole("level", "t5").Positive(), Whole("unlock_jewels", "t3"),
                     Ref("after", "t10", "Places").OrEmpty(),
                     Choice("water", "WaterType", "Lake River Ocean"), Ref("boss", "t9", "Fish"),
                     Ref("book", "t7 t8", "Books")},
         .fixed = {{"t6", 1}},  // energy per cast
         .texts = {"{}_Name"}},
        {.file = "PlaceFish",
         .gameTable = "MapFishData",
         .columns = {Ref("place", "t2", "Places"), Ref("fish", "t3", "Fish"), Number("damage", "RD"),
                     Whole("retry_jewels", "t7"), Number("escape", "fEscapeSpeed"),
                     Number("tension_rise", "fTenAddSpeed").Positive(),
                     Number("tension_fall", "fTenLoseSpeed").Positive(),
                     Choice("opening", "iRandomStepCtrl", "calm=0 pulling=1 rage=2"),
                     Number("reel_calm", "fZoomInNormal").Positive(),
                     Number("reel_pulling", "fZoomInSpecial").Positive(),
                     Number("reel_dizzy", "fZoomInDizzy").Positive(),
                     Number("stun_rate", "fRageAddSpeed").Positive(), Flag("always_leaps", "bJumpCtrl")},
         .fixed = {{"t6", 1}, {"b1StepCtrl", true}, {"b23StepCtrl", true}},
         .finish = Derived::PlaceFish},
        {.file = "Challenges",
         .gameTable = "ChallengeSceneData",
         .columns = {Ref("place", "map", "Places").Unique(), Text("shown", "showReward"),
                     Text("chests", "Reward")},
         .numberedAs = "ID"},
        {.file = "Levels",
         .gameTable = "LevelData",
         .columns = {Whole("level", "t1"), Whole("exp").AtLeast(2).OrEmpty(), Number("damage", "t4"),
                     Number("line", "t5")},
         .finish = Derived::Level},
        {.file = "Competitions",
         .gameTable = "GameEntryItemData",
         .columns = {Whole("session", "t0"), Whole("index", "t1"), Text("name", "t3 t10"),
                     Whole("min_level", "t4"), Whole("max_level", "t5"), Item("first_item", "t6"),
                     Whole("first_count", "t7"), Item("second_item", "t8"), Whole("second_count", "t9"),
                     Text("start", "t11"), Text("end", "t12")}},
        {.file = "Rivals",
         .gameTable = "NpcDmgRank",
         .columns = {Whole("level", "t0"), Whole("damage1", "t1"), Whole("damage2", "t2"),
                     Whole("damage3", "t3"), Whole("damage4", "t4"), Whole("damage5", "t5"),
                     Whole("time1", "t6"), Whole("time2", "t7"), Whole("time3", "t8"), Whole("time4", "t9"),
                     Whole("time5", "t10")}},
        {.file = "Rivals",
         .gameTable = "NpcDmgPARM",
         .columns = {Whole("level", "t1"), Number("length", "t2"), Number("length_step", "t3"),
                     Number("weight_step", "t4"), Number("strength", "t5")}},
    };
}

// An item's icon and model carry its id, and the shop shows the items in the order of their rows.
Tables ItemTables() {
    // ShopOrder gets the row's number read back from out: t7 for rods, t4 for reels, t6 for lures
    // and items. The numbering must therefore be in place before finish runs, and numberedAs and
    // the lambda must change together. The result goes under the key just below: t6, t3 or t5. For
    // rods and reels, yes and no in shop both become 0, so that key only sets chest apart. In
    // Lines, Lures and Items the shop flag has no key, so it can count only through finish.
    return {
        {.file = "Rods",
         .gameTable = "ItemRodData",
         .columns = {Id("t3 t8 t9"), Whole("level", "t4 t21"), Stars("grade", "t13"),
                     Whole("damage", "t14").Positive(), Number("reach", "t5"),
                     Choice("shop", "t20", "yes=0 no=0 chest=1"), Whole("gold", "t10"),
                     Whole("jewels", "t12"), Whole("sell", "t11"), Whole("durability", "t16"),
                     Whole("repair", "t15 t17"), Whole("max_upgrade", "MaxUpgNum"),
                     Whole("upgrade_gold", "t18"), Whole("upgrade_jewels", "t19"), Whole("refit", "t26 t27")},
         .numberedAs = "t7",
         .texts = {"{}"},
         .finish = [](const TableSet&, const CsvRow& row,
                      JsonRow& out) { out["t6"] = Derived::ShopOrder(row, out["t7"]); }},
        {.file = "Reels",
         .gameTable = "ItemReelData",
         .columns = {Id("t1 t5 t11"), Whole("level", "t2 t19"), Stars("grade", "t9"),
                     Whole("damage", "t10").Positive(), Choice("shop", "t18", "yes=0 no=0 chest=1"),
                     Whole("gold", "t6"), Whole("jewels", "t8"), Whole("sell", "t7"),
                     Whole("durability", "t14"), Whole("repair", "t13 t15"),
                     Whole("max_upgrade", "MaxUpgNum"), Whole("upgrade_gold", "t16"),
                     Whole("upgrade_jewels", "t17"), Whole("refit", "t20 t21")},
         .numberedAs = "t4",
         .texts = {"{}"},
         .finish = [](const TableSet&, const CsvRow& row,
                      JsonRow& out) { out["t3"] = Derived::ShopOrder(row, out["t4"]); }},
        {.file = "Lines",
         .gameTable = "ItemLineData",
         .columns = {Id("t2 t9 t10"), Whole("level", "t3 t17"), Stars("grade", "t14 t15"),
                     Number("length", "t6"), Number("strength").Positive(), Whole("pack", "t4").Positive(),
                     Flag("shop"), Whole("gold", "t11"), Whole("jewels", "t13"), Whole("sell", "t12")},
         .numberedAs = "t8 t16",
         .texts = {"{}"},
         .finish = Derived::Line},
        {.file = "Lures",
         .gameTable = "ItemBaitData",
         .columns = {Id("t2 t7 t8"), Whole("level", "t3 t22"), Stars("grade", "t16 t19"),
                     Number("rarity", "t17"), Number("size", "t18"), Whole("pack", "t4").Positive(),
                     Flag("shop"), Whole("gold", "t9"), Whole("jewels", "t11"), Whole("sell", "t10")},
         .numberedAs = "t1 t6",
         .fixed = {{"t21", 1}},
         .texts = {"{}"},
         .finish = [](const TableSet&, const CsvRow& row,
                      JsonRow& out) { out["t5"] = Derived::ShopOrder(row, out["t6"]); }},
        {.file = "Items",
         .gameTable = "ItemEtcData",
         .columns = {Id("t2 t7 t8"), Whole("level", "t3 t19"), Stars("grade", "t11"),
                     Whole("pack", "t4").Positive(), Flag("shop"), Whole("gold", "t9"),
                     Whole("jewels", "t10"), Number("exp_bonus", "t12"), Number("gold_bonus", "t13"),
                     Number("rarity_bonus", "t14"), Number("damage_bonus", "t15"),
                     Number("size_bonus", "t16"), Number("stun_bonus", "t17"), Number("energy", "t18")},
         .numberedAs = "t1 t6",
         .texts = {"{}"},
         .finish = [](const TableSet&, const CsvRow& row,
                      JsonRow& out) { out["t5"] = Derived::ShopOrder(row, out["t6"]); }},
        {.file = "Upgrades",
         .gameTable = "UpgradeData",
         .columns = {Whole("stage", "t1").Between(1, 30), Number("damage", "t2"), Number("price", "t3")}},
        {.file = "Attributes",
         .gameTable = "RodOptionData",
         .columns = {Id("t1"), Number("base", "t2"), Number("per_upgrade", "t3"),
                     Number("weight", "t4").Positive()},
         .numberedAs = "t5",
         .texts = {"_Shop_OptionJustName_{}"}},
        {.file = "BagSteps",
         .gameTable = "InvenExtendData",
         .columns = {Id("t1"), Whole("from", "t2"), Whole("to", "t3"), Whole("jewels", "t5").AtLeast(2)}},
        {.file = "BossRods",
         .gameTable = "PresentData",
         .columns = {Ref("rod", "t2", "Rods").Unique(), Ref("place", "t1", "Places"),
                     Number("start", "t3").Positive(), Number("step", "t4")}},
    };
}

// The adjacent literals of kAchievementKinds join into one string, so each piece but the last
// needs its trailing space; without it secondlogin and damageup would fuse into one word. The view
// points at a literal, which lives as long as the program, so the column may go on using it after
// this function returns.
Tables GoalTables() {
    // Only the kinds that some event of the game advances.
    constexpr std::string_view kAchievementKinds =
        "gold rareup equip combo stun dragging aquarium playgold buyaqua removefish getgold paymoney "
        "secondlogin "
        "damageup kingboxten";
    // MainQuests and DailyQuests fill the same QuestData, where t2 tells them apart: 1 for main,
    // 11 for daily. Columns that both have must keep the same keys, as goal does with t16.
    // DailyBoxes and Collections share QuestDataPeck in the same way, with an item and its count
    // in t4 and t5 and again in t6 and t7; a box fixes the items and supplies only the counts. A
    // main quest without a reward item leaves item and count empty, since a count of 0 is refused.
    // A unique next keeps two quests from leading to the same one.
    return {
        {.file = "MainQuests",
         .gameTable = "QuestData",
         .columns = {Id("t1"), Ref("place", "t12", "Places"), Text("giver", "t11"), Text("category", "t13"),
                     Text("condition", "t14"), Text("target", "t15"), Whole("goal", "t16").Positive(),
                     Whole("exp", "t4"), Whole("gold", "t5"), Whole("jewels", "t6"),
                     Item("item", "t7").OrEmpty(), Whole("count", "t8").Positive().OrEmpty(),
                     Item("item2", "t9").OrEmpty(), Whole("count2", "t10").Positive().OrEmpty(),
                     Whole("skip_jewels", "t17").Positive(), Text("next", "t19").Unique()},
         .fixed = {{"t2", 1}},
         .texts = {"_{}", "_{}_INTR", "_{}_ACHIEVE"}},
        {.file = "DailyQuests",
         .gameTable = "QuestData",
         .columns = {Id("t1"), Ref("place", "t12", "Places"), Text("category", "t13"),
                     Text("condition", "t14"), Text("target", "t15"), Whole("goal", "t16").Positive(),
                     Whole("exp", "t4"), Whole("gold", "t5"), Whole("jewels", "t6")},
         .fixed = {{"t2", 11}}},
        // The game finds these two by position: the collections must follow the thirty daily boxes.
        {.file = "DailyBoxes",
         .gameTable = "QuestDataPeck",
         .columns = {Ref("place", "t2", "Places"), Whole("quests", "t14"), Whole("jewels", "t5"),
                     Whole("gold", "t7")},
         .numberedAs = "t1",
         .fixed = {{"t4", "Ie_jewel_01"}, {"t6", "Ie_gold_01"}}},
        {.file = "Collections",
         .gameTable = "QuestDataPeck",
         .columns = {Ref("place", "t2", "Places"), Whole("species", "t14"), Item("item", "t4"),
                     Whole("count", "t5").Positive(), Item("item2", "t6"), Whole("count2", "t7").Positive()},
         .numberedAs = "t1"},
        {.file = "DailyResets",
         .gameTable = "DailyQuestResetData",
         .columns = {Id("t1"), Whole("level", "t2"), Item("item", "t3"), Whole("count", "t4")}},
        {.file = "Achievements",
         .gameTable = "AchvData",
         .columns = {Id("c1"), Choice("kind", "c2", kAchievementKinds), Text("parameter", "c4"),
                     Whole("goal", "c5").Positive(), Item("item", "c6"), Whole("count", "c7").Positive()},
         .fixed = {{"c10", 1}, {"c11", 1}},
         .texts = {"{}_01", "{}_02", "{}_04"}},
        {.file = "Books",
         .gameTable = "HandBookMainData",
         .columns = {Id("t1"), Text("icon", "t2"), Whole("level", "t6")},
         .finish = Derived::Book},
        {.file = "BookFish",
         .gameTable = "HandBookSubData",
         .columns = {Ref("fish", "t1", "Fish").Unique(), Item("item", "t2"),
                     Whole("count", "t3").Positive()}},
    };
}

// The chest kinds have their numbers written out, with a gap between copper=3 and challenge=7, so
// a new kind needs its own number and cannot rely on its place in the list. JewelMonth and
// JewelWeek want each day once, which limits them to 30 and 7 rows. SignIn repeats its days 1 to 7
// for different levels, so its day is not unique; having no key, it is left to Derived::SignIn.
Tables RewardTables() {
    // The item of a ChestPrizes row is plain Text, so this schema does not tie it to the item
    // tables as it does the item of Wheel or SignIn. Its luck is Signed and may lower as well as
    // raise, while weight must stay above zero. Coupons draws from Items alone, so a rod or a lure
    // cannot be listed there.
    return {
        {.file = "Chests",
         .gameTable = "GachaData",
         .columns = {Id("t1"),
                     Choice("kind", "t2", "king=1 silver=2 copper=3 challenge=7 festival=8 coupon=9"),
                     Whole("level", "t3"), Whole("jewels", "t4"), Whole("jewels_ten", "t5"),
                     Whole("keys", "t8"), Number("luck", "t9")}},
        {.file = "ChestPrizes",
         .gameTable = "GachaItemData",
         .columns = {Ref("chest", "t1", "Chests"), Text("item", "t2"), Whole("min", "t3").Positive(),
                     Whole("max", "t4"), Number("weight", "t5").Positive(), Signed("luck", "t6")}},
        {.file = "Coupons",
         .gameTable = "ItemCouponData",
         .columns = {Text("group", "t1"), Ref("item", "t2", "Items"), Number("weight", "t5").Positive()},
         .fixed = {{"t3", 1}, {"t4", 1}}},
        {.file = "Wheel",
         .gameTable = "FortuneWheelData",
         .columns = {Whole("sector", "t1").Unique(), Item("item", "t2 t3"), Number("chance", "t4")}},
        {.file = "SignIn",
         .gameTable = "SignData",
         .columns = {Whole("level", "t4"), Whole("day").Between(1, 7), Item("item", "t1"),
                     Whole("count", "t2").Positive()},
         .finish = Derived::SignIn},
        {.file = "JewelMonth",
         .gameTable = "SignJewelData",
         .columns = {Whole("day", "t2").Between(1, 30).Unique(), Whole("jewels", "t3")},
         .numberedAs = "t1"},
        {.file = "JewelWeek",
         .gameTable = "SignJewelData7",
         .columns = {Whole("day", "t2").Between(1, 7).Unique(), Whole("jewels", "t3")},
         .numberedAs = "t1"},
        {.file = "KnotTasks",
         .gameTable = "XinChunData",
         .columns = {Id("t1"), Text("text", "t2"), Whole("knots", "t3")}},
        {.file = "RedPackets",
         .gameTable = "RedPackData",
         .columns = {Text("date", "t1").Unique(), Text("name", "t3"), Whole("gold", "t4"),
                     Whole("jewels", "t5"), Whole("fireworks", "t6")},
         .fixed = {{"t2", 10}}},  // the price in knots that the window prints
    };
}

// Nicknames has neither a gameTable nor any keys, so it describes a file that is read and checked
// without giving rows to a game table. Its language is a unique choice of three, which allows at
// most one row for each language.
Tables ShopTables() {
    // In Gifts each count column belongs to the item column just before it, as t9 does to t8; the
    // rod and the reel have no count. The key and gold columns take any item, but bonus and bonus2
    // only rows of Items. LimitedShop accepts the levels 1, 16 and 32 and nothing between, because
    // level is a Choice and not a range. In JewelPacks the product must be unique across all
    // stores, while store and index may repeat.
    return {
        {.file = "JewelPacks",
         .gameTable = "PayData",
         .columns = {Choice("store", "t0", "online=0 offline=1 ios=2"), Whole("index", "t1"),
                     Text("product", "t2").Unique(), Whole("yuan", "t3").Positive(),
                     Whole("jewels", "t4").Positive(), Whole("plain", "t5"), Flag("hot", "t6")}},
        {.file = "Gifts",
         .gameTable = "GiftData",
         .columns = {Whole("number", "ProductID").Unique(), Whole("old_price", "t15"),
                     Whole("price", "t16").Positive(), Ref("rod", "t2", "Rods"), Ref("reel", "t3", "Reels"),
                     Ref("line", "t8", "Lines"), Whole("line_count", "t9"), Ref("lure", "t10", "Lures"),
                     Whole("lure_count", "t11"), Item("key", "t4"), Whole("key_count", "t5"),
                     Item("gold", "t6"), Whole("gold_count", "t7"), Ref("bonus", "t22", "Items"),
                     Whole("bonus_count", "t23"), Ref("bonus2", "t24", "Items"),
                     Whole("bonus2_count", "t25")},
         .finish = Derived::Gift},
        {.file = "LimitedShop",
         .gameTable = "LimitTheShop",
         .columns = {Choice("level", "t2", "1 16 32"), Item("item", "t3"), Whole("count", "t10").Positive(),
                     Choice("currency", "t11", "jewels=1 gold=2"), Whole("price", "t12").Positive()},
         .fixed = {{"t1", "reset"}, {"t13", 100}}},
        {.file = "Nicknames",
         .gameTable = {},
         .columns = {Choice("language", {}, "zh en id").Unique(), Text("first"), Text("last"), Text("prefix"),
                     Text("middle"), Text("suffix"), Text("prohibited")}},
    };
}

}  // namespace

// Like its neighbours, this returns a changed copy and leaves the original alone, so calls can be
// chained on the temporary a builder returns, as in Whole(...).Between(1, 36).Unique(). Both
// limits are replaced, not narrowed: Between(0, 9) after Stars would widen 1 to 5 into 0 to 9.
Column Column::Between(double low, double high) const {
    Column column = *this;
    column.least = low;
    column.most = high;
    return column;
}

// The limits stay in force for a filled cell: exp in Levels may be empty or at least 2, but not 1.
Column Column::OrEmpty() const {
    Column column = *this;
    column.mayBeEmpty = true;
    return column;
}

// The mark covers this one column alone. Where a pair must not repeat, such as place and fish in
// PlaceFish, a rule has to check it.
Column Column::Unique() const {
    Column column = *this;
    column.unique = true;
    return column;
}

const std::vector<TableSchema>& Schemas() {
    // The list is built on the first call, and C++ makes that safe when several threads arrive at
    // once. Later calls return the same vector, so references to its entries stay valid while the
    // program runs.
    static const Tables schemas = [] {
        Tables all;
        // The order of the groups, and of the entries within each, becomes the order of the
        // schemas. Collections has to come after DailyBoxes, so the list must not be sorted or
        // regrouped.
        for (const Tables& group :
             {FishTables(), PlaceTables(), ItemTables(), GoalTables(), RewardTables(), ShopTables()}) {
            // The elements of a braced list are const, so the entries are copied and not moved.
            // This happens once.
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return schemas;
}

// The words are strings of their own, so they stay valid after the text is gone.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    // Two spaces in a row, or one at either end, leave an empty piece after the split. Dropping it
    // keeps callers that loop over the words from looking up an empty id.
    std::erase(words, "");
    return words;
}

}  // namespace nv::bake
