// What the configuration sells and gives, held to what a sale can take and to what the game's tables hold:
// a price that no payment or jewel trade can charge, a count below none, a reward of a kind that the game
// does not grant, an item or a product that its tables lack, a period that ends before it starts, a later
// offer on a jewel pack that the shop would show where the delivery gives another's jewels, an entry of the
// board that the game cannot take. Each stops the start at its line, so that nothing reaches a shop that its
// buyer cannot be given.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

struct ServerConfig;
class ConfigSection;

// The game's tables among the baked assets, or null where they are not there (the start then says so once,
// and what needs them is not checked).
JsonValue BakedTables();

// The ids of every item of the tables' catalogues (rods, reels, lines, lures and the rest), those of gold,
// jewels, energy and experience among them: what a pack, a code or a reward may give.
std::set<std::string> ItemIdsOf(const JsonValue& tables);

// The rods and reels of the tables, each with the most upgrades that it takes (its MaxUpgNum).
std::map<std::string, int> MostUpgradesOf(const JsonValue& tables);

// The stages of the game's upgrade table, 1, 2, 3 ... with none missing, as the game counts them: the most
// upgrades that the game gives a rod or a reel of a gift code. 0 without the tables.
int HighestUpgradeOf(const JsonValue& tables);

// Stops the start at a code's item `at` that has no id or no count above 0 (its `countKey`), or whose id (its
// `idKey`) no table holds, where the tables are at hand (`items` is empty without them).
void CheckAGivenItem(const ConfigSection& settings, const std::string& at, std::string_view idKey,
                     const std::string& id, std::string_view countKey, int64_t count,
                     const std::set<std::string>& items);

// Why the start refuses a value that the game's record of a reply cannot read, where the game would read
// nothing of the reply (`reply`, "activity reply" or "board"): "is 2.5, which the game cannot read (...):
// ...".
std::string UnreadableByTheGame(const JsonValue& value, std::string_view why, std::string_view reply);

// Throws ConfigError at the line of the first value that no sale can take.
void CheckSales(const ServerConfig& config, const JsonValue& tables);

}  // namespace nv::standin
