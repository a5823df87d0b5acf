#include "standin/server/Players.h"

#include "engine/core/DateTime.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"

namespace nv::standin {
namespace {

bool IsHeld(Database& database, int64_t uid) {
    return uid > 0 && !database.Run("SELECT uid FROM players WHERE uid = ?", uid).empty();
}

// An id that registration gave and whose player is gone: above the seeded ones, below the next id to give.
bool GaveWay(Database& database, int64_t uid) {
    if (uid <= kLastUnusedUid || uid > kLastUid ||
        database.Run("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'player_ids'").empty())
        return false;
    const auto next = database.Run("SELECT next FROM player_ids");
    return !next.empty() && uid < next.front().at("next").get<int64_t>();
}

// Now, as `at` holds it: the newest of its place, so that the player who comes back is the last of its
// place to give way again.
void Enter(Database& database, int64_t uid, const std::string& device, const std::string& place,
           int64_t now) {
    database.Run("INSERT INTO players (uid, device, since, source, at) VALUES (?, ?, ?, ?, ?)", uid, device,
                 DateTime::Now().ToString(), place, now / TimeSpan::kTicksPerSecond);
}

// A day's registrations are kept, each with its place, its household, its site and its provider; their bounds
// count them.
void Register(Database& database, const std::string& place, int64_t now) {
    database.Run("DELETE FROM registrations WHERE at <= ? OR at > ?", now - TimeSpan::kTicksPerDay, now);
    const Households households = HouseholdsOf(place);
    database.Run("INSERT INTO registrations (source, at, household, site, provider) VALUES (?, ?, ?, ?, ?)",
                 place, now, households.home, households.site, households.provider);
}

// Where the player that gave way registered from, as it left it; "" for none kept (one that gave way on an
// older server, or whose id is among the oldest of many that went).
std::string HomeOf(Database& database, int64_t uid) {
    const auto home = database.Run("SELECT source FROM player_homes WHERE uid = ?", uid);
    return home.empty() ? std::string() : home.front().value("source", "");
}

}  // namespace

void EnterPlayer(Database& database, int64_t uid, const std::string& device, const std::string& place) {
    const int64_t now = DateTime::UtcNow().Ticks();
    Register(database, place, now);
    database.Run("DELETE FROM player_homes WHERE uid = ?", uid);  // of nobody else
    Enter(database, uid, device, place, now);
}

// The player comes back at its own place, counted as a registration of the place that named it: its own
// place's players hold it, and its receipts from there are its own, whoever brought it back. It comes back
// without its device, which registration alone is told: the socket's gift uses of that device count at
// their place, as any other device's.
bool IsPlayer(Database& database, int64_t uid, const std::string& place) {
    if (IsHeld(database, uid)) return true;
    if (!GaveWay(database, uid)) return false;
    const int64_t now = DateTime::UtcNow().Ticks();
    const std::string home = HomeOf(database, uid);
    Register(database, place, now);
    Enter(database, uid, "", home.empty() ? place : home, now);
    database.Run("DELETE FROM player_homes WHERE uid = ?", uid);
    return true;
}

bool WasRegistered(Database& database, int64_t uid) {
    return IsHeld(database, uid) || GaveWay(database, uid);
}

// A place of its own, which holds only this player: it holds a paid order, and so stays. Where it registered
// from is kept, for its receipts.
void BringBackPayer(Database& database, int64_t uid) {
    if (!IsHeld(database, uid) && GaveWay(database, uid))
        Enter(database, uid, "", "paid " + std::to_string(uid), DateTime::UtcNow().Ticks());
}

}  // namespace nv::standin
