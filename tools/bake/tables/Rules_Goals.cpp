/*
 * Checks the main quests, daily quests, milestone rewards and achievements against what the game
 * can advance and show. Both kinds of quest go through CheckGoal, which looks up the category and
 * condition in one table and lets the entry found there decide how the target is read. Many rules
 * concern the position of a row as well as its contents, so reordering a table can break them. The
 * main quests are checked first because the check of the guided quests relies on that table having
 * rows.
 */
#include <algorithm>
#include <array>

#include "bake/tables/Rules.h"
#include "engine/core/Text.h"

namespace nv::bake::Rules {
namespace {

// One fewer than kPlaceCount: the last place is not held to a number of daily quests, and its boss
// does not count for the aquarium achievements.
constexpr int kDailyPlaces = 9;
constexpr int kDailyQuests = 8;
constexpr int kTiers = 3;

// What a quest's target column holds. Each kind that names an id also takes "all", except Item.
enum class Target { All, Fish, Item, Gear, Tank, Weight, Rarity, Combo };

// A kind of quest that some event of the game advances. Any other would stop its chain for good.
// The kinds that count opened chests join these once the game has a chest window.
struct QuestKind {
    // Category and condition form the key together, since neither is unique: "buyit" occurs under
    // both "equip" and "aquarium", with different targets.
    std::string_view category;
    std::string_view condition;
    Target target;
    bool countsOnce = false;  // its progress is set to 1, not raised
};

constexpr std::array<QuestKind, 21> kQuestKinds{{
    {"fishing", "capture", Target::Fish},
    {"fishsize", "capture", Target::Weight},
    {"rareup", "capture", Target::Rarity},
    {"raredown", "capture", Target::Rarity},
    {"rangein", "capture", Target::Fish},
    {"rangeout", "capture", Target::Fish},
    {"timeup", "capture", Target::Fish},
    {"timedown", "capture", Target::Fish},
    {"combo", "success", Target::Combo},
    {"skills", "success", Target::All},
    {"dragging", "success", Target::Fish},
    {"stun", "success", Target::Fish},
    {"equip", "buyit", Target::Item},
    {"equip", "upgradeit", Target::Gear},
    {"aquarium", "putin", Target::Fish},
    {"aquarium", "aquariumsaleall", Target::All},
    {"aquarium", "extensionit", Target::Tank},
    {"aquarium", "buyit", Target::Tank},
    {"gold", "getin", Target::All},
    {"playgold", "success", Target::All},
    {"consume", "success", Target::All, true},
}};

bool IsOneOf(std::string_view word, std::string_view words) {
    // Compares whole words, so "1" is not found in "12 14 15".
    return std::ranges::count(Words(words), word) > 0;
}

bool LivesAt(const TableSet& tables, std::string_view fish, std::string_view place) {
    return std::ranges::any_of(tables.Where("PlaceFish", "fish", fish),
                               [place](const CsvRow* home) { return home->Text("place") == place; });
}

void CheckTarget(const TableSet& tables, const CsvRow& quest, Target kind) {
    const std::string& target = quest.Text("target");
    const bool named = target != "all";
    switch (kind) {
        // The one kind that refuses a named target; an id here would promise a restriction that
        // the quest cannot have.
        case Target::All: Expect(!named, quest, "the target must be all"); break;
        case Target::Fish:
            if (named) {
                tables.Need("Fish", target, quest);
                // Runs after Need has confirmed the species, so a mistyped id is reported as
                // unknown and not as a fish that lives elsewhere. A target of "all" skips both
                // checks.
                Expect(LivesAt(tables, target, quest.Text("place")), quest, "{} does not live at this place",
                       Quote(target));
            }
            break;
        case Target::Item:
            // "all" gets no exemption here: the target must be the id of an item, and one that the
            // shop sells.
            Expect(tables.Need(kItemTables, target, quest).Text("shop") == "yes", quest,
                   "the shop does not sell {}", target);
            break;
        case Target::Gear:
        case Target::Tank:
            if (named) {
                // Need takes several table names in one string, so a gear target may be found
                // among the rods or the reels.
                tables.Need(kind == Target::Gear ? "Rods Reels" : "Tanks", target, quest);
            }
            break;
        case Target::Weight: Expect(ToFloat(target) > 0, quest, "the target must be a weight in kg"); break;
        case Target::Rarity:
            Expect(IsOneOf(target, "1 2 3 4 5"), quest, "the target must be a rarity, 1 to 5");
            break;
        case Target::Combo:
            Expect(IsOneOf(target, "5 9 12 14 15"), quest, "a combo is 5, 9, 12, 14 or 15 turns");
            break;
    }
}

void CheckGoal(const TableSet& tables, const CsvRow& quest) {
    const std::string& category = quest.Text("category");
    const std::string& condition = quest.Text("condition");
    const auto kind = std::ranges::find_if(kQuestKinds, [&](const QuestKind& known) {
        return known.category == category && known.condition == condition;
    });
    // Must come before the lines below, which dereference the entry found.
    Expect(kind != kQuestKinds.end(), quest, "nothing in the game advances a {} / {} quest", Quote(category),
           Quote(condition));
    // Progress of such a kind is set to 1 and not raised, so a goal of 2 could never be reached.
    Expect(!kind->countsOnce || quest.Int("goal") == 1, quest, "this kind never counts past 1");
    Expect(category != "dragging" || quest.Text("place") != PlaceId(0), quest,
           "no fish leaps before the player has fished the second place");
    CheckTarget(tables, quest, kind->target);
}

// Follows the next ids from one quest until Find returns no row. The walk relies on next ids being
// unique: in A to B to C to B, both A and C would name B, and a walk from A would circle without
// meeting A again.
void CheckNoCycle(const TableSet& tables, const CsvRow& start) {
    // No two quests share a next id, so a walk either ends or comes back to its start.
    for (const CsvRow* quest = &start; quest; quest = tables.Find("MainQuests", quest->Text("next"))) {
        Expect(quest->Text("next") != start.Text("id"), *quest, "quest cycle: it leads back to {}",
               Quote(start.Text("id")));
    }
}

void CheckMainQuests(const TableSet& tables) {
    const std::vector<CsvRow>& quests = tables.Rows("MainQuests");
    for (const CsvRow& quest : quests) {
        // Done for every quest before the order is checked. The order check does not look at the
        // last row's next, so a last quest that points back to the first is caught only here.
        CheckNoCycle(tables, quest);
    }
    for (size_t i = 0; i < quests.size(); ++i) {
        const CsvRow& quest = quests[i];
        CheckGoal(tables, quest);
        // The quest system goes by the order of the rows, and the load by the next ids.
        if (i + 1 < quests.size()) {
            Expect(quest.Text("next") == quests[i + 1].Text("id"), quest, "next must name the following row");
            // A comparison of text, which follows the order of the places because their ids are
            // zero-padded: "Map_0001_03" comes before "Map_0002_01". Equal places are allowed, as
            // a place may have several quests.
            Expect(quest.Text("place") <= quests[i + 1].Text("place"), quests[i + 1],
                   "the places must stand in order");
        }
        // Both cells of a pair must be filled or both empty; this holds for each of the two pairs
        // separately.
        Expect(quest.Has("item") == quest.Has("count") && quest.Has("item2") == quest.Has("count2"), quest,
               "a reward item and its count go together");
        // Any two of the three rewards fit together; only all three at once are refused.
        Expect(!(quest.Int("jewels") > 0 && quest.Has("item") && quest.Has("item2")), quest,
               "the window has no room for jewels and two items");
    }
    for (int position = 0; position < kPlaceCount; ++position) {
        // Each of the ten places needs at least one main quest. This also proves that the table is
        // not empty, which CheckGuidedQuests depends on.
        ExpectValues(tables, "MainQuests", "place", PlaceId(position));
    }
}

// The tutorial hangs its guides on these quests.
void CheckGuidedQuests(const TableSet& tables) {
    const CsvRow& first = tables.Rows("MainQuests").front();
    Expect(first.Text("id") == "Q01001", first, "the first quest must be Q01001");
    // Guarantees the row that the next line dereferences.
    ExpectValues(tables, "MainQuests", "id", "Q01004");
    const CsvRow& purchase = *tables.Find("MainQuests", "Q01004");
    Expect(purchase.Text("condition") == "buyit" && purchase.Text("place") == PlaceId(0), purchase,
           "the shop guide needs this to be a buyit quest of the first place");
    ExpectValues(tables, "MainQuests", "condition", "aquariumsaleall");
}

void CheckDailyQuests(const TableSet& tables) {
    for (const CsvRow& quest : tables.Rows("DailyQuests")) {
        Expect(!tables.Find("MainQuests", quest.Text("id")), quest, "repeated id: a main quest has it");
        CheckGoal(tables, quest);
        // CheckGoal accepts this category, because main quests may use it, so the ban for daily
        // quests has to stand here.
        Expect(quest.Text("category") != "fishing", quest,
               "the go button of a daily fishing quest opens the chests: use rareup, raredown or fishsize");
    }
    for (int position = 0; position < kDailyPlaces; ++position) {
        // Exactly eight, not at least eight: a ninth quest at one of these places fails as well.
        if (std::ssize(tables.Where("DailyQuests", "place", PlaceId(position))) != kDailyQuests) {
            tables.Fail("DailyQuests",
                        fmt::format("{} needs exactly {} quests", PlaceId(position), kDailyQuests));
        }
    }
}

// Three rows a place, found by position, with thresholds in the ranges that the windows know.
void CheckTiers(const TableSet& tables, std::string_view table, std::string_view column,
                const std::array<std::pair<int, int>, kTiers>& ranges) {
    // Keeps the place number computed below within the ten places.
    ExpectRowCount(tables, table, kPlaceCount * kTiers);
    int position = 0;
    for (const CsvRow& row : tables.Rows(table)) {
        // Must read the position before the next line raises it. Row 7, counted from 0, has the
        // second range (7 % 3 = 1) and belongs to the third place (7 / 3 = 2), "Map_0001_03".
        const auto [least, most] = ranges[position % kTiers];
        const std::string place = PlaceId(position++ / kTiers);
        Expect(row.Text("place") == place, row, "a row of {} must stand here", place);
        Expect(row.Int(column) >= least && row.Int(column) <= most, row, "{} must be from {} to {} here",
               column, least, most);
    }
}

void CheckMilestones(const TableSet& tables) {
    // Equal ends pin the value, so the boxes stand at exactly 3, 5 and 8 quests; the last equals
    // kDailyQuests, the full set of a place.
    CheckTiers(tables, "DailyBoxes", "quests", {{{3, 3}, {5, 5}, {8, 8}}});
    // The last tier asks for every species of the place, the first two for fewer.
    CheckTiers(tables, "Collections", "species", {{{1, 9}, {10, 13}, {kSpeciesPerPlace, kSpeciesPerPlace}}});
    for (const CsvRow& tier : tables.Rows("Collections")) {
        for (const char* column : {"item", "item2"}) {
            const std::string& item = tier.Text(column);
            // Restricts only what stands in Items: there, drinks and the three listed ids may be
            // given. Ids that are not in that table pass this test.
            const bool payable = !tables.Find("Items", item) || item.starts_with("Drink") ||
                                 IsOneOf(item, "Ie_exp_01 Ie_gold_01 Ie_jewel_01");
            Expect(payable, tier, "a collection cannot give {}", Quote(item));
        }
    }
}

void CheckAchievements(const TableSet& tables) {
    for (const CsvRow& achievement : tables.Rows("Achievements")) {
        ExpectCountable(tables, achievement, "item");
        const std::string& parameter = achievement.Text("parameter");
        if (achievement.Text("kind") == "equip") {
            Expect(IsOneOf(parameter, "3 4 5") && achievement.Int("goal") == 1, achievement,
                   "equip takes the parameter 3, 4 or 5 and the goal 1");
        } else if (achievement.Text("kind") == "aquarium" && parameter != "all") {
            const TableSet::RowList homes = tables.Where("Places", "boss", parameter);
            // Looks at the first place that has this boss. As text, its id must come before
            // PlaceId(9), "Map_0004_01", which leaves positions 0 to 8.
            const bool tracked = !homes.empty() && homes.front()->Text("id") < PlaceId(kDailyPlaces);
            Expect(tracked && achievement.Int("goal") == 1, achievement,
                   "aquarium takes all, or a boss of the first nine places and the goal 1");
        }
    }
    std::vector<std::string> combos;
    for (const CsvRow* combo : tables.Where("Achievements", "kind", "combo")) {
        combos.push_back(combo->Text("parameter"));
    }
    // Compares number, values and order at once: 9 15 9 15 9 15 fails although it holds the same
    // six values.
    if (combos != Words("9 9 9 15 15 15")) {
        tables.Fail("Achievements", "needs three combo rows with the parameter 9, then three with 15");
    }
}

}  // namespace

void CheckGoals(const TableSet& tables) {
    // Must stay ahead of CheckGuidedQuests, which takes the first main quest without testing for
    // an empty table.
    CheckMainQuests(tables);
    CheckGuidedQuests(tables);
    CheckDailyQuests(tables);
    CheckMilestones(tables);
    CheckAchievements(tables);
}

}  // namespace nv::bake::Rules
