// The registered players, as every service that serves a player asks of them. Registration gives each id
// once, from a counter that never goes back (`player_ids`), so an id below the counter that no player holds
// now is that of a player that gave way (one on whom nothing rested, when the players or its place's were
// full); it is still that player's, whose game keeps it, and the player comes back under it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace nv::standin {

class Database;

// The ids that registration gives: above the seeded players' and within the game's whole numbers.
inline constexpr int64_t kLastUnusedUid = 100000;
inline constexpr int64_t kLastUid = std::numeric_limits<int32_t>::max();

// Enters the player `uid` of `device` as registered at `place` now, counted and bounded as a registration of
// that place is: the day's registrations of the place and of all, the players of the place and the table's
// total (where one on whom nothing rests gives way). Throws BoundError past a bound, and nothing is kept.
void EnterPlayer(Database& database, int64_t uid, const std::string& device, const std::string& place);

// Whether `uid` names a registered player. A player that gave way comes back under its id, at the place it
// registered from (kept for it as it gave way; `place` where none was kept), counted and bounded as a
// registration of `place`, the request's, so that a stranger who names old ids gets no more than one who
// registers: BoundError past a bound. An id that registration never gave is no player's.
bool IsPlayer(Database& database, int64_t uid, const std::string& place);

// Brings back the player of an order whose money the channel has taken, as its signed notice says, if it
// gave way: before its order is settled, so that its game gets the goods. It counts among no place's
// registrations nor players, so that no crowd at a place keeps the goods from it; BoundError where the
// players have no room. A player that is there, or an id never given, is left as it is.
void BringBackPayer(Database& database, int64_t uid);

// Whether registration gave `uid`: its player is here, or gave way and comes back as BringBackPayer brings
// it.
bool WasRegistered(Database& database, int64_t uid);

}  // namespace nv::standin
