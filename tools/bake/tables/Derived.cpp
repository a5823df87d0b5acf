/*
 * Computes the output columns that follow from a typed row, sometimes with the help of other
 * tables. Each table's function reads one row and writes keys into the JSON row it is handed, and
 * no state is kept between calls. Level and PlaceFish recognise the row by its address, so they
 * need the table's own row and not a copy. Fish and PlaceFish take the largest catch from the same
 * last grade limit, which keeps the two in step.
 */
#include "bake/tables/Derived.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "bake/tables/TableSet.h"
#include "engine/core/Text.h"

namespace nv::bake::Derived {
namespace {

// The limits of the size grades, in lengths of the species. A catch is 0.92 to 1.06 of that length, times up
// to 1 + the size bonus; one in a hundred is mirrored to as much as 1.54.
constexpr std::array kGradeLimits{1.0, 1.06, 1.14, 1.24, 1.36, 1.5, 1.6};
constexpr double kShortestCatch = 0.92;

// Tank gold of the seven grades, in that of grade D.
constexpr std::array kGradeGold{1.0, 1.5, 2.2, 3.0, 4.5, 6.5, 9.0};

// The game's strength of a fish is this x species length x its own length x both body ratios.
constexpr double kStrengthFactor = 10'450'000;

constexpr int kFirstGoldKey = 39;
constexpr int kFirstLimitKey = 50;
constexpr const char* kChristmasHabitat = "Map_0191_01";
constexpr int kNotInShop = -999;
constexpr int kUnreachableExp = 2'000'000'000;
constexpr double kTensionPerPercent = 0.00001;

// No more digits than the game's floats hold.
double Rounded(double value) {
    // Printing seven significant digits and reading them back drops binary noise:
    // 0.30000000000000004 becomes 0.3.
    return ToDouble(fmt::format("{:.7g}", value));
}

std::string Key(int column) {
    return fmt::format("t{}", column);
}

std::string HabitatOf(const TableSet& tables, const CsvRow& fish) {
    if (fish.Text("kind") == "christmas") {
        return kChristmasHabitat;
    }
    std::vector<std::string> places;
    for (const CsvRow* home : tables.Where("PlaceFish", "fish", fish.Text("id"))) {
        places.push_back(home->Text("place"));
    }
    return places.empty() ? "0" : Join(places, ",");
}

}  // namespace

void Fish(const TableSet& tables, const CsvRow& row, JsonRow& out) {
    const double length = row.Float("length");
    for (int grade = 0; grade < std::ssize(kGradeLimits); ++grade) {
        out[Key(kFirstLimitKey + grade)] = Rounded(length * kGradeLimits[grade]);
        // Halves round away from zero: 15 gold at factor 1.5 is 22.5 and is written as 23.
        out[Key(kFirstGoldKey + grade)] = std::lround(row.Int("tank_gold") * kGradeGold[grade]);
    }
    out["t3"] = Rounded(length * kGradeLimits.back());

    // The strength formula solved for the ratio, taking a fish of exactly the species length and
    // two equal ratios: strength 41,800,000 and length 2 give sqrt(4) / 2 = 1.
    const double bodyRatio = Rounded(std::sqrt(row.Float("strength") / kStrengthFactor) / length);
    out["t4"] = bodyRatio;
    out["t5"] = bodyRatio;
    out["t57"] = 1;
    out["t58"] = Rounded(row.Float("weight") / std::pow(length, 3));
    out["t49"] = HabitatOf(tables, row);
}

void PlaceFish(const TableSet& tables, const CsvRow& row, JsonRow& out) {
    const TableSet::RowList neighbours = tables.Where("PlaceFish", "place", row.Text("place"));
    // Compares pointers, not contents, and counts from 1 among the rows of the same place.
    out["t1"] = std::ranges::find(neighbours, &row) - neighbours.begin() + 1;

    const double length = tables.Find("Fish", row.Text("fish"))->Float("length");
    out["t4"] = Rounded(length * kShortestCatch);
    out["t5"] = Rounded(length * kGradeLimits.back());
}

void Tank(const TableSet&, const CsvRow& row, JsonRow& out) {
    out["t5"] = FirstStepOf(row);
}

void Level(const TableSet& tables, const CsvRow& row, JsonRow& out) {
    int start = 0;
    // Sums the exp of the rows above this one: with 100, 150 and 200 the third level starts at 250
    // and ends at 450.
    for (const CsvRow* lower = tables.Rows("Levels").data(); lower != &row; ++lower) {
        start += lower->Int("exp");
    }
    out["t3"] = start;
    out["t2"] = row.Has("exp") ? start + row.Int("exp") : kUnreachableExp;
}

void Line(const TableSet&, const CsvRow& row, JsonRow& out) {
    out["t5"] = Rounded(row.Float("strength") * kTensionPerPercent);
    // Reads t8, so that column must be in the row before this runs.
    out["t7"] = ShopOrder(row, out["t8"]);
}

void Book(const TableSet& tables, const CsvRow& row, JsonRow& out) {
    // "FishBook0003" gives the stem "Fish_0003". The match is by prefix, so "Fish_1" would also
    // count the pages of "Fish_10".
    const std::string stem = "Fish_" + row.Text("id").substr(std::string_view("FishBook").size());
    out["t3"] = std::ranges::count_if(
        tables.Rows("BookFish"), [&](const CsvRow& page) { return page.Text("fish").starts_with(stem); });
}

void SignIn(const TableSet&, const CsvRow& row, JsonRow& out) {
    out["t3"] = "Day_" + row.Text("day");
}

void Gift(const TableSet& tables, const CsvRow& row, JsonRow& out) {
    out["t2_dmg"] = tables.Find("Rods", row.Text("rod"))->Int("damage");
    out["t3_dmg"] = tables.Find("Reels", row.Text("reel"))->Int("damage");
}

int ShopOrder(const CsvRow& item, int position) {
    return item.Text("shop") == "no" ? kNotInShop : position;
}

std::string FirstStepOf(const CsvRow& tank) {
    // The literal serves only for its length of 7 characters.
    return tank.Text("id").substr(0, std::string_view("Aq_0000").size()) + "_01";
}

}  // namespace nv::bake::Derived
