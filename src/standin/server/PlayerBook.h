#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

class Database;
struct ServerConfig;

// The card that the friend and ranking requests carry, and that their replies show of every player.
struct PlayerCard {
    int UID = 0;
    std::string Name;
    std::string Avatar;
    int Level = 0;
    int BookC = 0;
    JSON_FIELDS(UID, Name, Avatar, Level, BookC)
};

// A player of the server's own, from the file that the section "social" names. Their ids lie below those that
// registration gives, so no device can become one.
struct SeededPlayer {
    enum class Role { Friend, Asker, Offered, ById };

    PlayerCard card;
    Role role = Role::Offered;
    bool accepts = true;                  // takes a request at once
    bool givesEnergy = false;             // every day, to each friend
    std::map<std::string, double> bests;  // by species, in kg
    double factor = 0;  // of the first weight landed of any other species, for its best; 0 for none
};

// The players that the friend and ranking services know: the registered ones, by the card of their latest
// request, and the seeded ones. Both services make one; its tables are shared.
class PlayerBook {
public:
    static constexpr int kLastSeededUid = 100000;  // registration gives the ids above

    PlayerBook(Database& database, const ServerConfig& config);

    // Takes the caller's card, cut to size, if it is the card of a registered player (one that gave way
    // comes back at `place`, where the request came from). False otherwise.
    bool Refresh(int uid, const PlayerCard& card, const std::string& place);
    std::optional<PlayerCard> Card(int uid) const;
    const SeededPlayer* Seeded(int uid) const;
    const std::vector<SeededPlayer>& Seeds() const { return m_seeds; }
    std::vector<int> Friends(int uid) const;

    // The server's day, for the daily rules: days since 2000-01-01.
    static int Day();
    static std::string Today();  // "yyyy-MM-dd"

private:
    void LoadSeeds(const ServerConfig& config);

    Database& m_database;
    std::vector<SeededPlayer> m_seeds;
};

}  // namespace nv::standin
