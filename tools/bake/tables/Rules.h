#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "bake/tables/TableSet.h"

// What the game's code takes for granted about the tables, beyond the form of single cells. Each check throws
// a Fault at the first row that would hang, crash or mislead the game.
namespace nv::bake::Rules {

void CheckWorld(const TableSet& tables);    // places, fish, the handbook, levels and tanks
void CheckItems(const TableSet& tables);    // the catalogue, upgrades and the bag
void CheckGoals(const TableSet& tables);    // quests, their milestones and achievements
void CheckRewards(const TableSet& tables);  // chests, calendars and shops

inline constexpr int kPlaceCount = 10;
inline constexpr int kSpeciesPerPlace = 14;

// The ids of the place and of the challenge at a position from 0, and the "02_03" in both.
std::string PlaceCode(int position);
std::string PlaceId(int position);
std::string ChallengeId(int position);

template <class... Args>
void Expect(bool holds, const CsvRow& row, fmt::format_string<Args...> cause, Args&&... args) {
    if (!holds) {
        row.Fail(fmt::format(cause, std::forward<Args>(args)...));
    }
}

// The values, separated by spaces, are named in the game's code and so must each stand in some row.
void ExpectValues(const TableSet& tables, std::string_view table, std::string_view column,
                  std::string_view values);
void ExpectRowCount(const TableSet& tables, std::string_view table, int count);
// The column counts up from `first`, one a row.
void ExpectNumbered(const TableSet& tables, std::string_view table, std::string_view column, int first);

bool IsGear(const TableSet& tables, std::string_view itemId);  // a rod or a reel

// For the rewards that the game hands out as a plain count: that would become the durability of a rod or
// reel, and a coupon would take the kind of the last one dropped.
void ExpectCountable(const TableSet& tables, const CsvRow& row, std::string_view column);

}  // namespace nv::bake::Rules
