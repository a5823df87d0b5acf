// The rankings of the heaviest catch of each species: the world's and the friends'. A catch heavier than the
// angler's best is recorded before the answer. Places go by weight, then by the earlier date, then by the
// lower id. A request that cannot be taken is answered with null, which the game shows as no ranking.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"
#include "standin/server/PlayerBook.h"
#include "standin/server/Players.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    // A species id may have 32 characters (kLongestFishId), and UTF-8 takes up to four bytes for
    // each, hence 4 * 32. The two figures must change together.
    return std::vector<TableBound>{
        {.table = "bests",
         .texts = {{"fish", 4 * 32}, {"date", longest::kStamp}},
         .key = {"uid", "fish"},
         .owner = "uid",
         .ownerName = "player",
         .perOwner = 500,
         .total = 20 * totals.players,
         .ownersFrom = kLastUnusedUid + 1},
    };
});

// Whole units keep the comparisons and the order in SQL exact: 1.23456 kg is stored as 12346. Rows
// already stored would be misread under another figure.
constexpr double kUnitsPerKg = 10000;  // weights are kept in whole tenths of a gram
constexpr double kHeaviest = 10000;    // kg; anything heavier is no catch
constexpr int kLongestFishId = 32;
constexpr int kMostPlaces = 100;  // of the top, and around the player's own

// One row of a ranking, and also the catch as a client sends it. The member names are the JSON
// keys. An entry made of a card alone keeps weight 0 and place 0, which Self relies on.
struct Entry {
    PlayerCard PlayerInfo;
    float Weight = 0;
    int RankIdx = 0;
    std::string Date;
    JSON_FIELDS(PlayerInfo, Weight, RankIdx, Date)
};

// World takes only the card and the weight from RankInfo; the date recorded is this server's own.
struct CatchRequest {
    std::string FishID;
    int UID = 0;
    Entry RankInfo;
    bool Best = false;
    JSON_FIELDS(FishID, UID, RankInfo, Best)
};

struct BookRequest {
    int UID = 0;
    std::string FishID;
    JSON_FIELDS(UID, FishID)
};

struct Best {
    int uid = 0;
    int64_t weight = 0;
    std::string date;
};

class RankService : public Service {
public:
    explicit RankService(ServiceContext& context)
        : m_database(context.database), m_players(context.database, context.config) {
        const ConfigSection settings = context.config.SettingsOf("rank");
        m_top = settings.Int("top", m_top, 1, kMostPlaces);
        m_near = settings.Int("near", m_near, 0, kMostPlaces);
        // The key of player and species allows one row for each pair, and both the upsert in World
        // and the OR IGNORE in GiveSeedsTheirBests depend on it.
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS bests (uid INTEGER, fish TEXT, weight INTEGER, date TEXT, "
            "PRIMARY KEY (uid, fish))");
        // OR REPLACE writes the configured bests anew at every start, so a changed setting takes
        // effect and overrides a best that came from a factor.
        for (const SeededPlayer& seed : m_players.Seeds()) {
            for (const auto& [fish, kg] : seed.bests)
                m_database.Run("INSERT OR REPLACE INTO bests VALUES (?, ?, ?, ?)", seed.card.UID, fish,
                               Units(kg), "2026-12-01");
        }
    }

    void AddRoutes(Routes& routes) override {
        routes.Text("/rank", "application/json",
                    [this](const Call& call) { return Answer(call.body, PlaceOf(call.peer)); });
    }

private:
    static int64_t Units(double kg) { return std::llround(kg * kUnitsPerKg); }

    // `from` is the place that the request came from.
    std::string Answer(std::string_view body, const std::string& from) {
        // The body is a code, an equals sign and JSON, as in "world={...}". Only the first sign
        // divides them, so later ones stay in the JSON.
        const size_t equals = body.find('=');
        const std::string_view code = body.substr(0, equals);
        try {
            // This must come before the substr below: npos + 1 wraps to 0, and the whole body
            // would be parsed as JSON.
            if (equals == std::string_view::npos) throw JsonRecordError("no code");
            const JsonValue payload = ParseJson(body.substr(equals + 1));
            // Stays empty for an unknown code and for a request that World or Book turns down;
            // both fall through to "null" without a word in the log.
            std::optional<JsonValue> reply;
            if (code == "world") reply = World(ReadRequest<CatchRequest>(payload), from);
            if (code == "book") reply = Book(ReadRequest<BookRequest>(payload));
            if (reply) return PrintJson(*reply);
        } catch (const JsonRecordError& error) {
            m_refused.Say(Shown(error.what()));
        }
        return "null";
    }

    template <class Record>
    static Record ReadRequest(const JsonValue& payload) {
        // Both requests have a FishID, so one check serves them. The length is counted in
        // characters, not bytes.
        Record record;
        FromJson(payload, record);
        if (record.FishID.empty() || CharCount(record.FishID) > kLongestFishId)
            throw JsonRecordError("no species");
        return record;
    }

    std::optional<JsonValue> World(const CatchRequest& request, const std::string& from) {
        const double kg = request.RankInfo.Weight;
        // Refresh is called first, so it has run even when the weight is then refused. The
        // finiteness test is needed because NaN would pass both comparisons.
        if (!m_players.Refresh(request.UID, request.RankInfo.PlayerInfo, from) || !std::isfinite(kg) ||
            kg <= 0 || kg > kHeaviest)
            return std::nullopt;
        const std::string& fish = request.FishID;
        // Taken before anything is written, since the new catch may move the player; 0 means no
        // earlier catch of this species.
        const int before = Place(Ranking(fish), request.UID);

        GiveSeedsTheirBests(fish, kg);
        // Only a strictly heavier catch replaces the row. An equal one keeps the earlier date, and
        // with it the better place among equals.
        m_database.Run(
            "INSERT INTO bests VALUES (?, ?, ?, ?) ON CONFLICT (uid, fish) DO UPDATE SET weight = "
            "excluded.weight, "
            "date = excluded.date WHERE excluded.weight > bests.weight",
            request.UID, fish, Units(kg), PlayerBook::Today());

        // Read again, so that the reply holds both the seeds' new rows and this catch.
        const std::vector<Best> ranking = Ranking(fish);
        const int place = Place(ranking, request.UID);
        // True only on entering the top. With a top of 3, going from place 5 to 2 counts, as does
        // a first catch that lands at 3, but going from 3 to 1 does not.
        const bool intoTheTop = place >= 1 && place <= m_top && (before == 0 || before > m_top);
        JsonValue reply{{"S", intoTheTop ? 1 : 0},
                        {"UpTop", place >= 1 && place <= m_top},
                        {"Self", Self(ranking, request.UID)},
                        {"WTop", Top(ranking)},
                        {"WNear", Near(ranking, place)},
                        {"F", Friends(fish, request.UID)}};
        return reply;
    }

    std::optional<JsonValue> Book(const BookRequest& request) {
        // Looking records nothing, so the player must have a card already, and a seeded player's
        // id is turned down.
        if (!m_players.Card(request.UID) || request.UID <= PlayerBook::kLastSeededUid) return std::nullopt;
        const std::vector<Best> ranking = Ranking(request.FishID);
        JsonValue reply{{"Self", Self(ranking, request.UID)},
                        {"WTop", Top(ranking)},
                        {"F", Friends(request.FishID, request.UID)}};
        return reply;
    }

    // The first landing of a species gives each seeded player with a factor its best of it.
    void GiveSeedsTheirBests(const std::string& fish, double kg) {
        for (const SeededPlayer& seed : m_players.Seeds()) {
            if (seed.factor <= 0) continue;
            // Runs at every catch, but OR IGNORE leaves a best that is there. With a factor of
            // 1.5, a first catch of 2 kg gives the seed 3 kg, stored as 30000.
            m_database.Run("INSERT OR IGNORE INTO bests VALUES (?, ?, ?, ?)", seed.card.UID, fish,
                           Units(kg * seed.factor), PlayerBook::Today());
        }
    }

    // The position in the result is the place, less one. Dates are compared as text, so they must
    // be written year first, as the seeds' are.
    std::vector<Best> Ranking(const std::string& fish) const {
        std::vector<Best> ranking;
        for (const JsonValue& row : m_database.Run(
                 "SELECT uid, weight, date FROM bests WHERE fish = ? ORDER BY weight DESC, date, uid",
                 fish)) {
            ranking.push_back(
                {row.at("uid").get<int>(), row.at("weight").get<int64_t>(), row.value("date", "")});
        }
        return ranking;
    }

    // Places count from 1, so callers must rule out 0 before they index with place - 1.
    static int Place(const std::vector<Best>& ranking, int uid) {
        const auto found = std::ranges::find(ranking, uid, &Best::uid);
        return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
    }

    // Turns the stored units back into kilograms. A player without a card is still listed, by its
    // uid alone, so that no place is missing from the rows.
    JsonValue Row(const Best& best, int place) const {
        const Entry entry{m_players.Card(best.uid).value_or(PlayerCard{.UID = best.uid}),
                          static_cast<float>(best.weight / kUnitsPerKg), place, best.date};
        return ToJson(entry);
    }

    // Without a catch of the species: no weight and no place.
    JsonValue Self(const std::vector<Best>& ranking, int uid) const {
        const int place = Place(ranking, uid);
        if (place == 0) return ToJson(Entry{m_players.Card(uid).value_or(PlayerCard{.UID = uid})});
        return Row(ranking[place - 1], place);
    }

    JsonValue Top(const std::vector<Best>& ranking) const {
        JsonValue rows = JsonValue::array();
        for (int i = 0; i < std::min<int>(m_top, static_cast<int>(ranking.size())); ++i)
            rows.push_back(Row(ranking[i], i + 1));
        return rows;
    }

    // Those just above and below a place outside the top, without the player.
    JsonValue Near(const std::vector<Best>& ranking, int place) const {
        JsonValue rows = JsonValue::array();
        // Also covers place 0, a player without a catch.
        if (place <= m_top) return rows;
        const int last = std::min<int>(place + m_near, static_cast<int>(ranking.size()));
        // Starts below the top so that no row is sent twice. With a top of 3, a near of 2 and
        // place 5 among 6, p runs from 4 to 6, and the rows are 4 and 6.
        for (int p = std::max(m_top + 1, place - m_near); p <= last; ++p) {
            if (p != place) rows.push_back(Row(ranking[p - 1], p));
        }
        return rows;
    }

    // The friends' bests, heaviest first, without the player.
    JsonValue Friends(const std::string& fish, int uid) const {
        const std::vector<int> friends = m_players.Friends(uid);
        JsonValue rows = JsonValue::array();
        int place = 0;
        for (const Best& best : Ranking(fish)) {
            // Places are counted among the friends alone: those at 4 and 9 in the world become 1
            // and 2.
            if (std::ranges::count(friends, best.uid) > 0) rows.push_back(Row(best, ++place));
        }
        return rows;
    }

    Database& m_database;
    CrowdWarning m_refused{"server: a ranking request refused", Log::Level::Info};  // once in a while
    PlayerBook m_players;
    // These values also serve as the defaults when the settings are read in the constructor.
    int m_top = 3;
    int m_near = 2;
};

const ServiceRegistration kRegistration{
    "rank", [](ServiceContext& context) { return std::make_unique<RankService>(context); }};

}  // namespace
}  // namespace nv::standin
