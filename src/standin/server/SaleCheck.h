// What the configuration sells and gives, held to what a sale can take and to what the game's tables hold:
// a price that no payment or jewel trade can charge, a count below none, a reward of a kind that the game
// does not grant, an item or a product that its tables lack, a period that ends before it starts. Each stops
// the start at its line, so that nothing reaches a shop that its buyer cannot be given.
#pragma once

#include <set>
#include <string>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

struct ServerConfig;

// The game's tables among the baked assets, or null where they are not there (the start then says so once,
// and what needs them is not checked).
JsonValue BakedTables();

// The ids of every item of the tables' catalogues (rods, reels, lines, lures and the rest), those of gold,
// jewels, energy and experience among them: what a pack, a code or a reward may give.
std::set<std::string> ItemIdsOf(const JsonValue& tables);

// Throws ConfigError at the line of the first value that no sale can take.
void CheckSales(const ServerConfig& config, const JsonValue& tables);

}  // namespace nv::standin
