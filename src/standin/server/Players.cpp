#include "standin/server/Players.h"

#include "engine/core/DateTime.h"
#include "standin/server/Database.h"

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

}  // namespace

void EnterPlayer(Database& database, int64_t uid, const std::string& device, const std::string& place) {
    const int64_t now = DateTime::UtcNow().Ticks();
    // A day's registrations are kept, each with its place; their bounds count them.
    database.Run("DELETE FROM registrations WHERE at <= ? OR at > ?", now - TimeSpan::kTicksPerDay, now);
    database.Run("INSERT INTO registrations VALUES (?, ?)", place, now);
    Enter(database, uid, device, place, now);
}

// The player comes back without its device, which registration alone is told: the socket's gift uses of
// that device count at their place, as any other device's.
bool IsPlayer(Database& database, int64_t uid, const std::string& place) {
    if (IsHeld(database, uid)) return true;
    if (!GaveWay(database, uid)) return false;
    EnterPlayer(database, uid, "", place);
    return true;
}

// A place of its own, which holds only this player: it holds a paid order, and so stays.
void BringBackPayer(Database& database, int64_t uid) {
    if (!IsHeld(database, uid) && GaveWay(database, uid))
        Enter(database, uid, "", "paid " + std::to_string(uid), DateTime::UtcNow().Ticks());
}

}  // namespace nv::standin
