/*
 * Keeps players' cards and friendships in two database tables, and holds the server's own seeded
 * players in memory too. Construction makes the tables before it loads the seeds, because each
 * seed is also written as a card row. After that Card answers alike for seeded and registered
 * players, while Seeded finds only those read from the file. Refresh writes the cards that
 * requests bring and turns away ids of the seeded range, so no request overwrites a seed's card.
 */
#include "standin/server/PlayerBook.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/Players.h"
#include "standin/server/ServerConfig.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    // The totals grow with the operator's number of players, while perOwner stays fixed: 500
    // players give 1000 rows of cards and 5000 of friends, with 1000 for one `a`.
    return std::vector<TableBound>{
        {.table = "cards",
         .texts = {{"name", longest::kName}, {"avatar", 64}},
         .key = {"uid"},
         .owner = "uid",
         .ownerName = "player",
         .total = 2 * totals.players,
         .forEachPlayer = 2},
        {.table = "friends",
         .key = {"a", "b"},
         .owner = "a",
         .ownerName = "player",
         .perOwner = 1000,
         .total = 10 * totals.players},
    };
});

constexpr int kLongestName = 24;  // characters
constexpr int kLongestAvatar = 16;

struct SeedRecord {
    int uid = 0;
    std::string name;
    std::string avatar;
    int level = 1;
    int book = 0;
    std::string role;
    bool accepts = true;
    bool givesEnergy = false;
    std::map<std::string, double> bests;
    double factor = 0;
    JSON_FIELDS(uid, name, avatar, level, book, role, accepts, givesEnergy, bests, factor)
};

struct SeedFile {
    std::vector<SeedRecord> players;
    JSON_FIELDS(players)
};

// The match is exact and has no fallback: an empty or misspelt role throws, which ends the loading
// of the seeds.
SeededPlayer::Role RoleOf(const std::string& role, const std::string& file) {
    if (role == "friend") return SeededPlayer::Role::Friend;
    if (role == "asker") return SeededPlayer::Role::Asker;
    if (role == "offered") return SeededPlayer::Role::Offered;
    if (role == "byId") return SeededPlayer::Role::ById;
    throw ConfigError(file + ": no role \"" + role + "\"");
}

}  // namespace

PlayerBook::PlayerBook(Database& database, const ServerConfig& config) : m_database(database) {
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS cards (uid INTEGER PRIMARY KEY, name TEXT, avatar TEXT, level INTEGER, "
        "bookc INTEGER, seeded INTEGER)");
    m_database.Run("CREATE TABLE IF NOT EXISTS friends (a INTEGER, b INTEGER, PRIMARY KEY (a, b))");
    LoadSeeds(config);
}

void PlayerBook::LoadSeeds(const ServerConfig& config) {
    const std::string name = config.SettingsOf("social").Text("players", "");
    if (name.empty()) return;
    const std::filesystem::path file = config.folder / name;
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw ConfigError(config.file.string() + ": social.players: cannot read " + file.string());
    SeedFile seeds;
    const JsonValue json = ServerConfig::ParseFile(file, *text);
    try {
        // A failure here knows nothing of the file, so it is thrown again as a ConfigError with
        // the path in front.
        FromJson(json, seeds);
    } catch (const std::exception& error) {
        throw ConfigError(file.string() + ": " + error.what());
    }
    for (const SeedRecord& seed : seeds.players) {
        // Refresh tells seeds from registered players by this same limit, so a seed above it could
        // have its card replaced by a request.
        if (seed.uid < 1 || seed.uid > kLastSeededUid)
            throw ConfigError(file.string() + ": the id of " + seed.name + " is not from 1 to 100000");
        SeededPlayer& player = m_seeds.emplace_back();
        player.card = {seed.uid, seed.name, seed.avatar, seed.level, seed.book};
        player.role = RoleOf(seed.role, file.string());
        player.accepts = seed.accepts;
        player.givesEnergy = seed.givesEnergy;
        player.bests = seed.bests;
        player.factor = seed.factor;
        // Each service makes its own book over the same tables, so the second finds these rows
        // already there; a plain INSERT would fail on the primary key.
        m_database.Run("INSERT OR REPLACE INTO cards VALUES (?, ?, ?, ?, ?, 1)", seed.uid, seed.name,
                       seed.avatar, seed.level, seed.book);
    }
}

bool PlayerBook::Refresh(int uid, const PlayerCard& card, const std::string& place) {
    if (uid <= kLastSeededUid || card.UID != uid) return false;
    // Asked only after the checks on the ids, because it can write: a player that gave way is
    // entered again here, and a bound that is passed throws BoundError.
    if (!IsPlayer(m_database, uid, place)) return false;
    // A first card is inserted with seeded 0; a later one changes the four card columns and leaves
    // `seeded` alone. A name of 30 characters is kept as its first 24.
    m_database.Run(
        "INSERT INTO cards VALUES (?, ?, ?, ?, ?, 0) ON CONFLICT (uid) DO UPDATE SET name = excluded.name, "
        "avatar = excluded.avatar, level = excluded.level, bookc = excluded.bookc",
        uid, Substring(card.Name, 0, kLongestName), Substring(card.Avatar, 0, kLongestAvatar), card.Level,
        card.BookC);
    return true;
}

std::optional<PlayerCard> PlayerBook::Card(int uid) const {
    const auto rows = m_database.Run("SELECT * FROM cards WHERE uid = ?", uid);
    if (rows.empty()) return std::nullopt;
    const JsonValue& row = rows.front();
    return PlayerCard{uid, row.value("name", ""), row.value("avatar", ""), row.value("level", 0),
                      row.value("bookc", 0)};
}

const SeededPlayer* PlayerBook::Seeded(int uid) const {
    // The pointer leads into m_seeds, which is filled only during construction, so it holds as
    // long as the book stays in place.
    const auto found =
        std::ranges::find(m_seeds, uid, [](const SeededPlayer& seed) { return seed.card.UID; });
    return found == m_seeds.end() ? nullptr : &*found;
}

std::vector<int> PlayerBook::Friends(int uid) const {
    std::vector<int> friends;
    // Rows are read from the side of `a` alone: (5, 9) makes 9 a friend of 5, and 5 a friend of 9
    // only if (9, 5) is there too.
    for (const JsonValue& row : m_database.Run("SELECT b FROM friends WHERE a = ? ORDER BY b", uid))
        friends.push_back(row.at("b").get<int>());
    return friends;
}

int PlayerBook::Day() {
    // 2000-01-01 is day 0 and 2001-01-01 is day 366, as 2000 was a leap year.
    return (DateTime::Today() - DateTime(2000, 1, 1)).Days();
}

std::string PlayerBook::Today() {
    return DateTime::Now().ToString("yyyy-MM-dd");
}

}  // namespace nv::standin
