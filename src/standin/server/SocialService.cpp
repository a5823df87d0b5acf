// The friend service: who is whose friend, who has asked whom, and the energy that friends give each other
// once a day. Every request is answered with the caller's whole list. A refusal keeps nothing of the request
// and says why in its JudgeState; no request gets an HTTP error, which the game would take for the network
// gone.

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/Log.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"
#include "standin/server/PlayerBook.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    // The totals grow with the number of players: at 500 players, asks and gifts are each bounded
    // at 5000 rows and welcomed at 1000. The key columns repeat the primary keys of the tables
    // made in the constructor, so change both together.
    return std::vector<TableBound>{
        {.table = "asks",
         .key = {"asker", "asked"},
         .owner = "asker",
         .ownerName = "player",
         .perOwner = 1000,
         .total = 10 * totals.players},
        {.table = "gifts",
         .key = {"giver", "taker", "day"},
         .total = 10 * totals.players},  // today's and yesterday's
        {.table = "welcomed",
         .key = {"uid"},
         .owner = "uid",
         .ownerName = "player",
         .total = 2 * totals.players,
         .forEachPlayer = 2},
    };
});

constexpr int kMostCount = 1000;  // of any daily or friend limit, as the bounds of the tables allow

// The states of a reply, as the game shows them.
enum Judge {
    // These numbers go out unchanged as JudgeState, so they are part of the protocol and cannot be
    // renumbered here alone.
    kSuccess = 1,
    kAlreadyGiven = 3,
    kCannotCollect = 4,
    kOwnListFull = 5,
    kNoSuchPlayer = 6,
    kTheirListFull = 7,
    kApplyFailed = 8,
    kSelf = 20,
    kOwnFull = 21,
    kTheirFull = 22,
    kAlreadyFriends = 23,
    kTheyAsked = 24,
    kUnknown = 25,
    kGiftLimit = 31,
    kNotGiven = 32,
    kCollectLimit = 33,
    kGiftFailed = 39,
    kBadCard = 98,
    kUnreadable = 99,
};

// The relations of a listed player, and their energy states.
enum Relation { kAsksMe = 2, kFriend = 5, kOffered = 11, kAskedByMe = 12 };
// GetEnergy carries kNone, kCollectable or kCollected; SendEnergy carries kNone or kGiven.
enum Energy { kNone = 0, kGiven = 1, kCollectable = 2, kCollected = 3 };

// Target holds the other players' uids as the keys of an object; its values are not read. It is
// optional because a login needs none, while every other code is refused without it.
struct Request {
    int UID = 0;
    PlayerCard PlayerInfo;
    std::optional<std::map<std::string, int>> Target;
    JSON_FIELDS(UID, PlayerInfo, Target)
};

// Thrown by the actions to leave a request at whatever depth it fails; Answer catches it, undoes
// the request and sends the state.
struct Refusal {
    int state;
};

// Answer is the one way in: it refreshes the caller's card, seeds a new player, runs the action
// for each target inside a savepoint, and lets Reply build the list from the database. Requests
// and gifts are kept in tables and not in the object, so a reply after a rollback shows them as
// they were before the request.
class SocialService : public Service {
public:
    explicit SocialService(ServiceContext& context)
        : m_database(context.database), m_players(context.database, context.config) {
        const ConfigSection settings = context.config.SettingsOf("social");
        // The members already hold their declared defaults here, so each one is passed as the
        // fallback for its own setting.
        m_maxFriends = settings.Int("maxFriends", m_maxFriends, 0, kMostCount);
        m_dailyGifts = settings.Int("dailyGifts", m_dailyGifts, 0, kMostCount);
        m_dailyCollects = settings.Int("dailyCollects", m_dailyCollects, 0, kMostCount);
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS asks (asker INTEGER, asked INTEGER, PRIMARY KEY (asker, asked))");
        // The day is part of the key, so a giver can have one gift per taker and day, and a new
        // day starts afresh without any reset.
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS gifts (giver INTEGER, taker INTEGER, day INTEGER, collected INTEGER, "
            "PRIMARY KEY (giver, taker, day))");
        m_database.Run("CREATE TABLE IF NOT EXISTS welcomed (uid INTEGER PRIMARY KEY)");
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/social", [this](const Call& call) { return Answer(call.body, PlaceOf(call.peer)); });
    }

private:
    // The body is a code, "=", and JSON: apply={"UID":7,"Target":{"12":0}} makes player 7 apply to
    // player 12. Only the first "=" divides, so later ones stay in the JSON.
    JsonValue Answer(std::string_view body, const std::string& place) {
        const size_t equals = body.find('=');
        if (equals == std::string_view::npos) return Reply(0, kUnreadable);
        const std::string code(body.substr(0, equals));
        Request request;
        try {
            FromJson(ParseJson(body.substr(equals + 1)), request);
        } catch (const JsonRecordError&) {
            // The caller's uid is not known yet, so the reply goes out for uid 0.
            return Reply(0, kUnreadable);
        }
        const int me = request.UID;
        // The card refresh and the welcome come before the savepoint, so a refused action rolls
        // back neither. The welcome must also come before a login's reply, or a new player's first
        // list would lack the seeded friends.
        if (!m_players.Refresh(me, request.PlayerInfo, place)) return Reply(me, kBadCard);
        Welcome(me);

        if (code == "login") return Reply(me, kSuccess);
        // Nested in the transaction that the server holds for the request. It makes several
        // targets all or nothing: if the third one is refused, what the first two changed is
        // undone as well.
        m_database.Run("SAVEPOINT request");
        try {
            if (!request.Target) throw Refusal{kUnreadable};
            // The map is walked in the text order of its keys, so "10" comes before "9". An empty
            // Target runs no action and gets kSuccess.
            for (const auto& [key, unused] : *request.Target) Do(code, me, TargetId(key));
        } catch (const Refusal& refusal) {
            m_database.Run("ROLLBACK TO request");
            // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE is what ends
            // it.
            m_database.Run("RELEASE request");
            m_refused.Say(fmt::format("{} from {} with {}", Shown(code), me, refusal.state));
            return Reply(me, refusal.state);
        }
        m_database.Run("RELEASE request");
        return Reply(me, kSuccess);
    }

    // Takes a key only if the whole of it is a positive int: "12" gives 12, while "", "12x", "-3"
    // and a number too large for an int all give 0, which stands for no player.
    static int TargetId(const std::string& key) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        return error == std::errc() && end == key.data() + key.size() && id > 0 ? id : 0;
    }

    void Do(const std::string& code, int me, int other) {
        if (code == "apply") return Apply(me, other);
        // The code is matched in exactly this spelling; with another one the request would fall
        // through to kUnreadable.
        if (code == "accpet") return Accept(me, other);
        if (code == "remove") return Remove(me, other);
        if (code == "sendEnergy") return Give(me, other);
        if (code == "getEnergy") return Collect(me, other);
        throw Refusal{kUnreadable};
    }

    // ---- Relations

    // A player seen for the first time gets the seeded friends, and the seeded request.
    void Welcome(int me) {
        // Runs on every request with a good card, so the row in welcomed is what keeps the seeding
        // to one time: a seeded friend whom the player removes later is not put back.
        if (!m_database.Run("SELECT uid FROM welcomed WHERE uid = ?", me).empty()) return;
        m_database.Run("INSERT INTO welcomed VALUES (?)", me);
        for (const SeededPlayer& seed : m_players.Seeds()) {
            // Befriend checks no limit, so seeded friends are added even where maxFriends is
            // smaller than their number.
            if (seed.role == SeededPlayer::Role::Friend) Befriend(me, seed.card.UID);
            if (seed.role == SeededPlayer::Role::Asker)
                m_database.Run("INSERT OR IGNORE INTO asks VALUES (?, ?)", seed.card.UID, me);
        }
    }

    // The checks run from the most specific reason to the general limits, and the first that fails
    // decides the state the player sees. Both friend lists must have room before a request is even
    // stored.
    void Apply(int me, int other) {
        if (other == me) throw Refusal{kSelf};
        if (other == 0 || !m_players.Card(other)) throw Refusal{kUnknown};
        if (AreFriends(me, other)) throw Refusal{kAlreadyFriends};
        // The other player's request is already waiting, so the caller has to accept that one; a
        // second row the other way round is not made.
        if (Asked(other, me)) throw Refusal{kTheyAsked};
        if (Asked(me, other)) throw Refusal{kApplyFailed};
        if (FriendCount(me) >= m_maxFriends) throw Refusal{kOwnFull};
        if (FriendCount(other) >= m_maxFriends) throw Refusal{kTheirFull};
        const SeededPlayer* seed = m_players.Seeded(other);
        // Such a seeded player answers at once: the friendship is made here and no request is
        // stored.
        if (seed && seed->accepts) return Befriend(me, other);
        // A plain INSERT is enough, since the check for an earlier request above has ruled out a
        // duplicate key.
        m_database.Run("INSERT INTO asks VALUES (?, ?)", me, other);
    }

    // The limits are checked again because either list may have filled since the request was made.
    // When one refuses, the request stays and can be accepted later.
    void Accept(int me, int asker) {
        if (asker == 0 || !Asked(asker, me)) throw Refusal{kNoSuchPlayer};
        if (FriendCount(me) >= m_maxFriends) throw Refusal{kOwnListFull};
        if (FriendCount(asker) >= m_maxFriends) throw Refusal{kTheirListFull};
        Befriend(me, asker);
    }

    // A friend is no longer one; a request is declined.
    void Remove(int me, int other) {
        // Only a request made to the caller counts here. One that the caller made is not looked
        // for, so trying to remove it ends in kNoSuchPlayer unless the two are friends.
        if (Asked(other, me)) {
            m_database.Run("DELETE FROM asks WHERE asker = ? AND asked = ?", other, me);
        } else if (AreFriends(me, other)) {
            m_database.Run("DELETE FROM friends WHERE (a = ? AND b = ?) OR (a = ? AND b = ?)", me, other,
                           other, me);
        } else {
            throw Refusal{kNoSuchPlayer};
        }
    }

    // Stores a friendship as two rows, (7, 12) and (12, 7), so that a query on one column finds it
    // from either side. Remove must delete both. The limits are the business of the calling
    // method.
    void Befriend(int one, int other) {
        m_database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?), (?, ?)", one, other, other, one);
        // Requests in both directions go, or a new friend would also be listed as still asking.
        m_database.Run("DELETE FROM asks WHERE (asker = ? AND asked = ?) OR (asker = ? AND asked = ?)", one,
                       other, other, one);
    }

    bool AreFriends(int one, int other) const {
        return !m_database.Run("SELECT a FROM friends WHERE a = ? AND b = ?", one, other).empty();
    }

    bool Asked(int asker, int asked) const {
        return !m_database.Run("SELECT asker FROM asks WHERE asker = ? AND asked = ?", asker, asked).empty();
    }

    int FriendCount(int uid) const { return static_cast<int>(m_players.Friends(uid).size()); }

    // ---- Energy

    // Only today's gifts count, and yesterday's stay for a game whose day has not turned yet.
    void ForgetOldGifts(int day) { m_database.Run("DELETE FROM gifts WHERE day < ?", day - 1); }

    // A repeated gift is reported as kAlreadyGiven even when the daily limit is reached too, since
    // that check comes first. With dailyGifts at 20, the twentieth gift sees a count of 19 and
    // passes, and the twenty-first sees 20 and is refused; a limit of 0 refuses them all.
    void Give(int me, int other) {
        if (!AreFriends(me, other)) throw Refusal{kGiftFailed};
        const int day = PlayerBook::Day();
        ForgetOldGifts(day);
        if (!m_database.Run("SELECT day FROM gifts WHERE giver = ? AND taker = ? AND day = ?", me, other, day)
                 .empty())
            throw Refusal{kAlreadyGiven};
        if (GiftsToday(me) >= m_dailyGifts) throw Refusal{kGiftLimit};
        m_database.Run("INSERT INTO gifts VALUES (?, ?, ?, 0)", me, other, day);
    }

    // The roles turn round here: the caller is the taker and `other` the giver, hence the swapped
    // arguments in the statement below.
    void Collect(int me, int other) {
        if (!AreFriends(me, other)) throw Refusal{kCannotCollect};
        const int day = PlayerBook::Day();
        ForgetOldGifts(day);
        const int state = Collectable(me, other);
        if (state == kCollected) throw Refusal{kCannotCollect};
        if (state != kCollectable) throw Refusal{kNotGiven};
        if (CollectsToday(me) >= m_dailyCollects) throw Refusal{kCollectLimit};
        // A gift from a real player already has its row, which is marked as collected. A seeded
        // player's energy has no row until now, so it is inserted as collected; without that,
        // Collectable would offer it again the same day.
        m_database.Run(
            "INSERT INTO gifts VALUES (?, ?, ?, 1) ON CONFLICT (giver, taker, day) DO UPDATE SET collected = "
            "1",
            other, me, day);
    }

    // What `me` may collect from `other` today.
    int Collectable(int me, int other) const {
        const auto rows =
            m_database.Run("SELECT collected FROM gifts WHERE giver = ? AND taker = ? AND day = ?", other, me,
                           PlayerBook::Day());
        // A row outranks the seed, so a seeded player's energy that was collected today reads as
        // kCollected and not as collectable once more.
        if (!rows.empty()) return rows.front().at("collected").get<int>() ? kCollected : kCollectable;
        const SeededPlayer* seed = m_players.Seeded(other);
        return seed && seed->givesEnergy ? kCollectable : kNone;
    }

    // Counts gifts whether or not they were collected. A count query returns one row even when
    // nothing matches, so at(0) finds it.
    int GiftsToday(int me) const {
        return m_database
            .Run("SELECT count(*) AS n FROM gifts WHERE giver = ? AND day = ?", me, PlayerBook::Day())
            .at(0)
            .at("n")
            .get<int>();
    }

    // Includes the energy of seeded players, as Collect leaves a collected row for that too.
    int CollectsToday(int me) const {
        return m_database
            .Run("SELECT count(*) AS n FROM gifts WHERE taker = ? AND day = ? AND collected = 1", me,
                 PlayerBook::Day())
            .at(0)
            .at("n")
            .get<int>();
    }

    // ---- The reply

    JsonValue Entry(int uid, int relation, int collect = kNone, int given = kNone) const {
        // A player whose card is not found is still listed, with a card that holds only the uid.
        const std::optional<PlayerCard> card = m_players.Card(uid);
        return {{"PlayerInfo", ToJson(card.value_or(PlayerCard{.UID = uid}))},
                {"GetEnergy", collect},
                {"SendEnergy", given},
                {"State", relation}};
    }

    // Friends first, then the requests to the player, then the players on offer.
    JsonValue Reply(int me, int state) const {
        JsonValue reply{
            {"UID", me}, {"MyFriends", nullptr}, {"EDay", PlayerBook::Day()}, {"JudgeState", state}};
        // Without a usable card there is no list: MyFriends stays null, and SendLeft and SendMax
        // are left out.
        if (state == kBadCard || !m_players.Card(me)) return reply;

        const int day = PlayerBook::Day();
        JsonValue list = JsonValue::array();
        for (const int other : m_players.Friends(me)) {
            // The caller's own gift to this friend today, the opposite direction to what
            // Collectable looks up.
            const bool given =
                !m_database
                     .Run("SELECT day FROM gifts WHERE giver = ? AND taker = ? AND day = ?", me, other, day)
                     .empty();
            list.push_back(Entry(other, kFriend, Collectable(me, other), given ? kGiven : kNone));
        }
        // Row ids grow as rows are added, so the oldest request comes first.
        for (const JsonValue& row :
             m_database.Run("SELECT asker FROM asks WHERE asked = ? ORDER BY rowid", me))
            list.push_back(Entry(row.at("asker").get<int>(), kAsksMe));
        for (const SeededPlayer& seed : m_players.Seeds()) {
            const int other = seed.card.UID;
            // Friends and askers were listed by the loops above; skipping them keeps a player from
            // appearing twice.
            if (seed.role != SeededPlayer::Role::Offered || AreFriends(me, other) || Asked(other, me))
                continue;
            list.push_back(Entry(other, Asked(me, other) ? kAskedByMe : kOffered));
        }
        reply["MyFriends"] = {{"Friends", std::move(list)}};
        // The limit can be lowered between two starts of the server: with 15 gifts given today and
        // a new limit of 10, this gives 0 and not -5.
        reply["SendLeft"] = std::max(0, m_dailyGifts - GiftsToday(me));
        reply["SendMax"] = m_dailyGifts;
        return reply;
    }

    CrowdWarning m_refused{"server: a friends' request refused", Log::Level::Info};  // once in a while
    Database& m_database;
    PlayerBook m_players;
    int m_maxFriends = 20;
    int m_dailyGifts = 20;
    int m_dailyCollects = 20;
};

// The name decides this service's place in the sorted order in which services are handed out.
const ServiceRegistration kRegistration{
    "social", [](ServiceContext& context) { return std::make_unique<SocialService>(context); }};

}  // namespace
}  // namespace nv::standin
