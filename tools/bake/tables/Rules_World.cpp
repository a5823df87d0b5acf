/*
 * Checks that the tables of places, fish, levels, tanks and the handbook agree with each other and
 * with the fixed orders and counts below. CheckWorld runs six passes over one constant TableSet,
 * and they share no other state. CheckPlaces must stay ahead of CheckStocks, because Stock
 * dereferences the Places rows whose ids the first pass demands. Stock gathers the fish of one
 * place from PlaceFish and Fish, and CheckStocks then asks it for the rarities, keys and species
 * the place must offer.
 */
#include <algorithm>

#include "bake/tables/Rules.h"
#include "engine/core/Text.h"

namespace nv::bake::Rules {
namespace {

constexpr std::string_view kCompetitionPlaces = "Map_0081_01 Map_0082_02 Map_0083_03";
constexpr int kRarityRows = 28;
// A challenge place needs exactly this many species, against kSpeciesPerPlace for an ordinary one.
// Keys and litter count towards neither.
constexpr int kChallengeFish = 5;
constexpr int kTankCount = 7;
constexpr int kFullTank = 20;

void CheckPlaces(const TableSet& tables) {
    for (int position = 0; position < kPlaceCount; ++position) {
        ExpectValues(tables, "Places", "id", PlaceId(position) + " " + ChallengeId(position));
        ExpectValues(tables, "Challenges", "place", ChallengeId(position));
    }
    ExpectValues(tables, "Places", "id", kCompetitionPlaces);

    const std::vector<CsvRow>& places = tables.Rows("Places");
    for (const CsvRow& place : places) {
        const int number = place.Int("number");
        Expect(number != 13 && number != 14, place, "the game drops a place numbered 13 or 14");
    }
    // Position is the row index here, so the ordinary places must fill the first kPlaceCount rows
    // in order, and challenge and competition places can only follow them.
    for (int position = 0; position < kPlaceCount; ++position) {
        const CsvRow& place = places[position];
        Expect(place.Text("id") == PlaceId(position), place, "{} must stand here", PlaceId(position));
        if (position > 0) {
            // Equal levels fail too: after a place that opens at level 5, the next must open at 6
            // or later.
            Expect(place.Int("level") > places[position - 1].Int("level"), place,
                   "must open later than the place before");
            Expect(place.Has("after") && place.Int("unlock_jewels") > 0, place,
                   "a place that starts locked needs after and unlock_jewels");
        }
    }
}

// The result window and the weight tell keys and litter by their names.
void CheckFishIds(const TableSet& tables) {
    for (const CsvRow& fish : tables.Rows("Fish")) {
        const std::string& id = fish.Text("id");
        const std::string& kind = fish.Text("kind");
        if (kind == "key") {
            // Only the model is lowered before the search, so a model may write KEY in capitals,
            // but the id must begin with exactly Key.
            Expect(id.starts_with("Key") && Contains(ToLower(fish.Text("model")), "key"), fish,
                   "the id of a key must start with Key, and its model contain key");
            tables.Need("Items", id, fish);
        } else if (kind == "litter") {
            // painEgg has 7 letters, so an id such as painEgg_01 just reaches the 10 characters.
            Expect(Contains(ToLower(id), "painegg") && id.size() >= 10, fish,
                   "the id of litter must contain painEgg and have at least 10 characters");
            ExpectValues(tables, "LitterPrizes", "litter", id);
        } else {
            // Five characters for Fish_ and eight for MM_PP_NN make 13. Christmas fish come
            // through this branch as well.
            Expect(id.starts_with("Fish_") && id.size() == 13, fish,
                   "the id of a fish must read Fish_MM_PP_NN");
        }
    }
    ExpectValues(tables, "Fish", "id", "Fish_71_01_01");
    if (std::ssize(tables.Where("Fish", "kind", "christmas")) < kSpeciesPerPlace) {
        tables.Fail("Fish", "needs a christmas fish for each of a place's 14 species");
    }
}

// What can bite at one place.
class Stock {
public:
    Stock(const TableSet& tables, std::string_view placeId) : m_place(*tables.Find("Places", placeId)) {
        for (const CsvRow* home : tables.Where("PlaceFish", "place", placeId)) {
            // This must run before the push, or each fish would find itself. ExpectSpecies would
            // count a repeated fish twice.
            Expect(!Holds(home->Text("fish")), *home, "repeated fish {} at this place",
                   Quote(home->Text("fish")));
            m_fish.push_back(tables.Find("Fish", home->Text("fish")));
        }
        // Holds searches m_fish, so the boss can be looked up only once the loop has filled it.
        Expect(Holds(m_place.Text("boss")), m_place, "its boss {} does not live here in PlaceFish",
               Quote(m_place.Text("boss")));
    }

    bool Holds(std::string_view id) const {
        return std::ranges::any_of(m_fish, [id](const CsvRow* fish) { return fish->Text("id") == id; });
    }

    // The fish roll has no way out of an empty list.
    void ExpectRarities(std::string_view kind, int lowest, int highest) const {
        // Both ends are included: 3 and 5 ask for rarities 3, 4 and 5, each met by a fish of the
        // right kind.
        for (int rarity = lowest; rarity <= highest; ++rarity) {
            const bool stocked = std::ranges::any_of(m_fish, [&](const CsvRow* fish) {
                return fish->Text("kind") == kind && fish->Int("rarity") == rarity;
            });
            Expect(stocked, m_place, "PlaceFish gives it no {} of rarity {}", kind, rarity);
        }
    }

    void ExpectSpecies(int count) const {
        const auto species =
            std::ranges::count_if(m_fish, [](const CsvRow* fish) { return fish->Text("kind") == "fish"; });
        Expect(species == count, m_place, "PlaceFish gives it {} species, not {}", species, count);
    }

    void ExpectLessonFish(std::string_view ids) const {
        for (const std::string& id : Words(ids)) {
            Expect(Holds(id), m_place, "a lesson needs {} to live here", id);
        }
    }

private:
    // The place and the pointers in m_fish refer to rows of the TableSet, which must outlive the
    // Stock.
    const CsvRow& m_place;
    TableSet::RowList m_fish;
};

void CheckStocks(const TableSet& tables) {
    for (int position = 0; position < kPlaceCount; ++position) {
        const Stock stock(tables, PlaceId(position));
        stock.ExpectRarities("fish", 1, 5);
        stock.ExpectRarities("key", 3, 5);
        if (position > 0) {
            stock.ExpectRarities("litter", 1, 1);
        }
        stock.ExpectSpecies(kSpeciesPerPlace);
        Stock(tables, ChallengeId(position)).ExpectSpecies(kChallengeFish);
    }
    for (const std::string& place : Words(kCompetitionPlaces)) {
        // Building a Stock already checks for repeated fish and a resident boss, so competition
        // places get those checks along with the rarities.
        Stock(tables, place).ExpectRarities("fish", 1, 5);
    }
    Stock(tables, PlaceId(0)).ExpectLessonFish("Fish_01_01_01 Fish_01_01_02 Fish_01_01_03 Fish_01_01_04");
    Stock(tables, PlaceId(1)).ExpectLessonFish("Fish_01_02_03");

    for (const CsvRow* home : tables.Where("PlaceFish", "fish", "Fish_01_02_03")) {
        Expect(home->Text("always_leaps") == "yes", *home, "the drag lesson waits for this fish to leap");
    }
    // The bonus counts up from 0, so 28 rows run from 0 to 27.
    ExpectNumbered(tables, "Rarities", "bonus", 0);
    ExpectRowCount(tables, "Rarities", kRarityRows);
}

void CheckHandbook(const TableSet& tables) {
    // The loop reads Books by position, so the row count has to be checked first.
    ExpectRowCount(tables, "Books", kPlaceCount);
    for (int position = 0; position < kPlaceCount; ++position) {
        const std::string code = PlaceCode(position);
        const CsvRow& book = tables.Rows("Books")[position];
        Expect(book.Text("id") == "FishBook" + code, book, "FishBook{} must stand here", code);

        for (const CsvRow* home : tables.Where("PlaceFish", "place", PlaceId(position))) {
            const std::string& id = home->Text("fish");
            // Keys begin with Key instead, so they need neither the place's code nor a handbook
            // page.
            if (id.starts_with("Fish")) {
                Expect(id.starts_with("Fish_" + code), *home, "only the ids Fish_{}_NN count for this place",
                       code);
                // Every landing outside a challenge is written into the handbook.
                Expect(!tables.Where("BookFish", "fish", id).empty(), *home,
                       "{} bites here, so the handbook needs its page in BookFish", id);
            }
        }
    }
    // Every place has 14 species and each needs its own page, so this total leaves no page over
    // for a fish that lives only at a challenge.
    ExpectRowCount(tables, "BookFish", kPlaceCount * kSpeciesPerPlace);
    for (const CsvRow& page : tables.Rows("BookFish")) {
        ExpectCountable(tables, page, "item");
    }
}

void CheckLevels(const TableSet& tables) {
    constexpr int64_t kMostExp = 1'000'000'000;
    ExpectNumbered(tables, "Levels", "level", 1);
    const std::vector<CsvRow>& levels = tables.Rows("Levels");
    int64_t total = 0;
    for (const CsvRow& level : levels) {
        Expect(level.Has("exp") == (&level != &levels.back()), level,
               "exp must be empty for the last level, and only there");
        total += level.Has("exp") ? level.Int("exp") : 0;
        // The sum is tested after each row, so the row that crosses the limit is the one handed to
        // Expect. A total of exactly 1,000,000,000 is accepted.
        Expect(total <= kMostExp, level, "the total experience passes {}", kMostExp);
    }
    for (const CsvRow& place : tables.Rows("Places")) {
        // With 50 rows in Levels, a place may open at level 49 at the latest.
        Expect(place.Int("level") < std::ssize(levels), place, "Levels must go on past this place's level");
    }
}

// The windows show seven tanks, promise two more fish a step and know that a tank of 20 has no next step.
void CheckTanks(const TableSet& tables) {
    const std::vector<CsvRow>& rows = tables.Rows("Tanks");
    // Together, tank and step foretell the id of the next row. If Aq_0001_03 holds 20, the next
    // must be Aq_0002_01, otherwise Aq_0001_04.
    int tank = 1;
    int step = 1;
    const CsvRow* before = nullptr;
    for (const CsvRow& row : rows) {
        const std::string id = fmt::format("Aq_{:04}_{:02}", tank, step);
        Expect(row.Text("id") == id, row, "{} must stand here: the steps of a tank go on until it holds 20",
               id);
        // The test of step comes first because before is still null on the first row, where step
        // is 1.
        Expect(step == 1 || row.Int("capacity") == before->Int("capacity") + 2, row,
               "a step must add exactly 2 fish");
        // Exactly one price must be above zero. Only the very first row, which has no row before
        // it, is let off.
        Expect(!before || (row.Int("gold") > 0) != (row.Int("jewels") > 0), row,
               "needs a price in either gold or jewels");
        const bool full = row.Int("capacity") == kFullTank;
        tank += full;
        step = full ? 1 : step + 1;
        before = &row;
    }
    // A full seventh tank moves tank on to 8 and step back to 1. If its last row holds 18, tank
    // stays at 7 and the table fails.
    if (tank != kTankCount + 1 || step != 1) {
        tables.Fail("Tanks", "the game needs exactly 7 tanks, each ending at 20 fish");
    }
}

}  // namespace

void CheckWorld(const TableSet& tables) {
    CheckPlaces(tables);
    CheckFishIds(tables);
    CheckStocks(tables);
    CheckHandbook(tables);
    CheckLevels(tables);
    CheckTanks(tables);
}

}  // namespace nv::bake::Rules
