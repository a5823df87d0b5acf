// The fishing competition: sessions of the day for each of three tiers, from the "competition" section of the
// configuration. A player registers in a running session, fishes for a window of minutes, and is ranked by
// the weight of the tier's fish that the fight records show landed inside the window. A few dozen rivals,
// drawn from a seed, fish alongside and are never rewarded. Replies are the protocol's own texts, all with
// status 200; only an unreadable body gets 400.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/GameService.h"
#include "standin/server/Place.h"
#include "standin/server/Players.h"
#include "standin/server/Request.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    // Clean cuts a name or a head to kLongestName characters, and one character of UTF-8 takes up
    // to four bytes, so each is bounded at 4 * 32 bytes. The two figures must change together.
    return std::vector<TableBound>{
        // The competition: two days are kept.
        {.table = "competition_entries",
         .texts = {{"day", longest::kStamp},
                   {"game", longest::kCode},
                   {"start", longest::kStamp},
                   {"finish", longest::kStamp},
                   {"name", 4 * 32},
                   {"head", 4 * 32}},
         .key = {"day", "game", "uid"},
         .owner = "uid",
         .ownerName = "player",
         .perOwnerADay = 24,
         .total = 5 * totals.players},
    };
});

// Tiers count from 0 in a game's name and in requests, while EntryInfo sends GameType as the tier
// plus one.
constexpr int kTiers = 3;
constexpr int kSessions = 4;
constexpr size_t kBands = 6;  // of places, each with its prize
constexpr std::array kIcons{"goldIcon", "jewelIcon", "AllIcon"};
constexpr int kPageRows = 20;
constexpr int kNeighbours = 10;
// Today and the day before. Answer deletes the days before now plus (1 - 2) days: on 2024-05-10
// the rows of 2024-05-09 stay and those of 2024-05-08 go. DayFor and EntryInfo look back one day,
// so a smaller number would empty their view of yesterday.
constexpr int kDaysKept = 2;
constexpr int kMostCount = 100000;  // minutes, seconds or rivals
// Rivals take the ids from here up: with 30 of them, 900001 to 900030. Standings are searched by
// id alone, so this range has to stay apart from the ids of players.
constexpr int kFirstRivalUid = 900001;
constexpr int kLongestName = 32;  // characters of a name or a head; the game's names are shorter
// Each field has a fixed width and the largest unit comes first, so times in this form compare as
// text in the order of time. Standings leans on that when it compares when scores were reached.
constexpr const char* kClock = "yyyy-MM-dd HH:mm:ss";
constexpr std::array kRegions{"HuaDong", "HuaNan", "HuaZhong", "HuaBei", "XiBu", "DongBei"};

struct Session {
    // The number counts from 1, but the session in a game's name counts from 0. SessionOf is where
    // the two meet.
    int number = 0;  // 1 to 4
    std::string start;
    std::string end;
    JSON_FIELDS(number, start, end)
};

struct Tier {
    std::string name;  // a text key of the game's
    std::string icon;  // goldIcon, jewelIcon or AllIcon
    std::vector<std::string> fish;
    std::vector<std::string> rewards;  // six bands: a count, or jewels_gold
    JSON_FIELDS(name, icon, fish, rewards)
};

struct Settings {
    std::string location = "广东省深圳市";
    std::vector<Session> sessions;
    std::vector<Tier> tiers;
    int windowMinutes = 15;
    // Added to the end of a player's window only when catches are counted. The finish stored and
    // the GameOver sent don't include it.
    int graceSeconds = 30;
    // Counted from the end of the session, not of the player's window: a session that ends at
    // 13:00 with a delay of 30 has its rewards due from 13:30.
    int rewardDelayMinutes = 30;
    int rivals = 0;
    int rivalSeed = 1;
    JSON_FIELDS(location, sessions, tiers, windowMinutes, graceSeconds, rewardDelayMinutes, rivals, rivalSeed)
};

// The bodies, as the game sends them.
struct EntryAsk {
    std::string UserID;
    std::string GameName;  // the tier
    JSON_FIELDS(UserID, GameName)
};

struct RankAsk {
    int ListLimitMin = 0;
    std::string GameName;
    bool IsToday = true;
    std::string UserID;
    bool IsGoScene = false;
    JSON_FIELDS(ListLimitMin, GameName, IsToday, UserID, IsGoScene)
};

// Upload takes only the id, the name and the head from this. The score and rank that a client
// sends are left aside, since Standings works both out from the fight records.
struct Row {
    std::string UserID;
    std::string UserHead;
    std::string UserScore;
    int UserRankScore = 0;
    std::string UserName;
    std::string GameName;
    JSON_FIELDS(UserID, UserHead, UserScore, UserRankScore, UserName, GameName)
};

struct UploadAsk {
    std::string GameName;
    std::optional<std::string> GamePlace;
    Row GameUserInfo;
    JSON_FIELDS(GameName, GamePlace, GameUserInfo)
};

// A competition: its region, tier and session of one day.
struct Game {
    std::string region;
    int tier = 0;
    int session = 0;  // 0 to 3
    // This is the form stored in the table's game column. HuaNan_1_2 is the second tier and the
    // session numbered 3, since both indexes count from 0.
    std::string Name() const { return region + "_" + std::to_string(tier) + "_" + std::to_string(session); }
};

// Splits region_tier_session at its first two underscores. std::stoi stops at the first character
// that is no digit, so several texts can read as one game; queries and replies therefore use
// Name() and not the text that came.
std::optional<Game> ReadGame(const std::string& name) {
    const size_t first = name.find('_');
    const size_t second = name.find('_', first + 1);
    if (first == std::string::npos || second == std::string::npos) return std::nullopt;
    Game game{name.substr(0, first), 0, 0};
    try {
        game.tier = std::stoi(name.substr(first + 1, second - first - 1));
        game.session = std::stoi(name.substr(second + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A session is only refused below 0 here. One that isn't configured is met later: SessionOf
    // gives null, and then RunningDay has no day and Standings is empty.
    if (std::ranges::count(kRegions, game.region) == 0 || game.tier < 0 || game.tier >= kTiers ||
        game.session < 0)
        return std::nullopt;
    return game;
}

// Names travel between the separators of the rows, and are kept no longer than a game's own.
std::string Clean(std::string text) {
    // Each of these has a meaning in a reply: # parts the fields of a row, * the rows, a comma
    // sets the player's own result before them, an underscore joins weight and place, and quotes
    // enclose the whole. One left in a name would shift what the reader splits.
    std::erase_if(text, [](char c) { return c == '#' || c == '*' || c == ',' || c == '"' || c == '_'; });
    text = Substring(text, 0, kLongestName);
    // An empty field becomes a dash, so no name or head in a row is blank, even one made only of
    // separators.
    return text.empty() ? "-" : text;
}

std::string Weight(double kilograms) {
    return fmt::format("{:.2f}", kilograms);
}

// Draws of a rival, the same on every start.
double Draw(int seed, int64_t a, int64_t b, int salt) {
    // Mixes the seed and three numbers into 64 bits with unsigned arithmetic, which wraps by
    // definition. Nothing is remembered between calls, so the same arguments give the same draw
    // whatever the order of requests.
    uint64_t x =
        static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15u ^ static_cast<uint64_t>(a) * 0xC2B2AE3D27D4EB4Fu ^
        static_cast<uint64_t>(b) * 0x165667B19E3779F9u ^ static_cast<uint64_t>(salt) * 0x27D4EB2F165667C5u;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdu;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53u;
    x ^= x >> 33;
    // The top 53 bits fit a double exactly, and dividing by 2 to the 53rd gives a value from 0 up
    // to but never reaching 1. That keeps a draw times an array's size, cut to a whole number, a
    // valid index.
    return static_cast<double>(x >> 11) / static_cast<double>(1ull << 53);
}

// A draw picks one word from each list, 12 by 8, and the rival's number is put after them, so two
// rivals with the same words still differ. Changing the length of a list renames rivals under the
// same seed.
constexpr std::array kRivalFirst{"Lake",  "River", "Brook",  "Reed", "Pike",  "Carp",
                                 "Storm", "Misty", "Silver", "Old",  "Lucky", "Quiet"};
constexpr std::array kRivalSecond{"Angler", "Caster", "Hook", "Line", "Reel", "Fin", "Float", "Net"};

// "HH:mm" as minutes since midnight; nothing for any other text.
std::optional<int> MinuteOfDay(const std::string& clock) {
    // The length is tested first, so reading the third character can't run past the end. Once the
    // other four are known to be digits, std::stoi can't throw. "09:30" gives 570, while "9:30"
    // gives nothing.
    const bool isClock = clock.size() == 5 && clock[2] == ':' &&
                         std::ranges::all_of(clock.substr(0, 2) + clock.substr(3),
                                             [](char c) { return c >= '0' && c <= '9'; });
    if (!isClock) return std::nullopt;
    const int hours = std::stoi(clock.substr(0, 2));
    const int minutes = std::stoi(clock.substr(3));
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

bool IsCount(const std::string& text) {
    // Nine digits at most keeps the number at 999999999 or less, which fits a 32-bit int.
    return !text.empty() && text.size() <= 9 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A prize of a tier of this icon: jewels "_" gold for AllIcon, else one count.
bool IsPrize(const std::string& icon, const std::string& prize) {
    // For AllIcon, "20_500" passes as 20 jewels and 500 gold. "20" has no underscore and "20_" has
    // an empty count, so both fail, as does "1_2_3", whose second part is no count.
    if (icon != "AllIcon") return IsCount(prize);
    const size_t underscore = prize.find('_');
    return underscore != std::string::npos && IsCount(prize.substr(0, underscore)) &&
           IsCount(prize.substr(underscore + 1));
}

// Each setting that a request would otherwise meet only later, when it could not be served: the start stops
// with the file and the key.
void Check(const ConfigSection& settings, const Settings& read, const JsonValue& tables) {
    // Holds the session numbers met so far. Inserting one fails if it is there already, which is
    // how a repeated number is refused.
    std::set<int> numbers;
    for (std::size_t i = 0; i < read.sessions.size(); ++i) {
        const Session& session = read.sessions[i];
        const std::optional<int> start = MinuteOfDay(session.start);
        const std::optional<int> end = MinuteOfDay(session.end);
        // The order matters: start and end are tested for a value before they are compared. Hours
        // later dereferences both without a test, and Standings divides by the session's length,
        // so both rest on this check.
        if (session.number < 1 || session.number > kSessions || !numbers.insert(session.number).second ||
            !start || !end || *end <= *start)
            settings.RefuseAt(
                fmt::format("sessions[{}]", i),
                "must be one of a list of sessions, each with a number of its own from 1 to 4, and a "
                "start and an end \"HH:mm\" of one day, the end after the start");
    }
    // Sessions need tiers, and a tiers key that is given may not be empty. With neither, the
    // competition is simply not set up and BaseInfo answers with its blank text.
    if ((!read.sessions.empty() || settings.Has("tiers")) &&
        (read.tiers.empty() || read.tiers.size() > static_cast<size_t>(kTiers)))
        settings.Refuse("tiers", "a list of 1 to 3 tiers");
    // The fish that score are the game's, by the ids of its table of fish; without the tables, which the
    // start says, they are not known.
    std::set<std::string> fish;
    for (const JsonValue& row :
         tables.is_object() ? tables.value("FishData", JsonValue::array()) : JsonValue::array()) {
        if (row.is_object() && row.value("t2", JsonValue()).is_string())
            fish.insert(row.at("t2").get<std::string>());
    }
    for (std::size_t i = 0; i < read.tiers.size(); ++i) {
        const Tier& tier = read.tiers[i];
        const bool isIcon = std::ranges::count(kIcons, tier.icon) > 0;
        if (!isIcon || tier.fish.empty() || tier.rewards.size() != kBands ||
            !std::ranges::all_of(tier.rewards,
                                 [&](const std::string& prize) { return IsPrize(tier.icon, prize); }))
            settings.RefuseAt(
                fmt::format("tiers[{}]", i),
                "must be one of a list of tiers, each with an icon goldIcon, jewelIcon or AllIcon, the "
                "fish that score and six prizes: counts, or jewels_gold for AllIcon");
        for (std::size_t j = 0; j < tier.fish.size(); ++j) {
            // An empty set means that no fish are known, so the names pass unchecked rather than
            // all being refused.
            if (!fish.empty() && !fish.contains(tier.fish[j]))
                settings.RefuseAt(fmt::format("tiers[{}].fish[{}]", i, j),
                                  fmt::format("is {}, which no table of the game's holds", tier.fish[j]));
        }
    }
}

// One competitor, player or rival. Standings fills these for each request and stores none; place
// stays 0 until the list has been sorted.
struct Standing {
    int64_t uid = 0;
    std::string name;
    std::string head;
    double score = 0;
    std::string reached;  // when the score was reached
    int place = 0;
};

class CompetitionService : public Service {
public:
    explicit CompetitionService(ServiceContext& context) : m_database(context.database) {
        const ConfigSection settings = context.config.SettingsOf("competition");
        m_settings = settings.Read<Settings>();
        // The values were already read into m_settings, so these calls matter only for their
        // bounds and their results are dropped. The limits also keep the ids of rivals and the
        // sums of minutes well within an int.
        for (const char* key : {"windowMinutes", "graceSeconds", "rewardDelayMinutes", "rivals"})
            settings.Int(key, 0, 0, kMostCount);
        Check(settings, m_settings, context.tables);
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS competition_entries (day TEXT, game TEXT, uid INTEGER, start TEXT,"
            " finish TEXT, name TEXT, head TEXT, PRIMARY KEY (day, game, uid))");
    }

    void AddRoutes(Routes& routes) override {
        // PlaceOf is written with its namespace because the class has a member of that name, which
        // ranks a player and would hide the function that takes the peer.
        routes.Text("/competition", "text/plain; charset=utf-8",
                    [this](const Call& call) { return Answer(call.body, standin::PlaceOf(call.peer)); });
    }

private:
    // `place` is where the request came from, where a player that gave way comes back.
    std::string Answer(std::string_view body, const std::string& place) {
        // Only the first equals sign divides the body, as in getTitle={...}, so one inside the
        // JSON does no harm.
        const size_t equals = body.find('=');
        Require(equals != std::string_view::npos, "a request is its code, '=' and JSON");
        const std::string code(body.substr(0, equals));
        const std::string_view payload = body.substr(equals + 1);
        // The clock is read once and handed on, so the purge, the choice of day and the standings
        // of one request agree even at midnight or at a session's edge.
        const DateTime now = DateTime::Now();
        m_database.Run("DELETE FROM competition_entries WHERE day < ?",
                       now.Date().AddDays(1 - kDaysKept).ToString("yyyy-MM-dd"));
        if (code == "getUserInfo") return EntryInfo(ReadRequest<EntryAsk>(payload), now);
        if (code == "getTitle") return Ranking(ReadRequest<RankAsk>(payload), now);
        if (code == "UserZhuce") return Register(ReadRequest<RankAsk>(payload), now, place);
        if (code == "upInfoAll" || code == "upInfoMy" || code == "getMyRank")
            return Upload(ReadRequest<UploadAsk>(payload), now, code);
        if (code == "getBaseInfo") return BaseInfo(now);
        Require(false, "unknown competition code");
        return {};
    }

    std::string RegionOf() const {
        static const std::vector<std::pair<std::string, std::string>> kProvinces{
            {"北京", "HuaBei"},   {"天津", "HuaBei"},  {"河北", "HuaBei"},  {"山西", "HuaBei"},
            {"内蒙古", "HuaBei"}, {"广东", "HuaNan"},  {"广西", "HuaNan"},  {"海南", "HuaNan"},
            {"台湾", "HuaNan"},   {"香港", "HuaNan"},  {"澳门", "HuaNan"},  {"山东", "HuaDong"},
            {"江苏", "HuaDong"},  {"安徽", "HuaDong"}, {"浙江", "HuaDong"}, {"福建", "HuaDong"},
            {"上海", "HuaDong"},  {"辽宁", "DongBei"}, {"吉林", "DongBei"}, {"黑龙江", "DongBei"},
            {"四川", "XiBu"},     {"云南", "XiBu"},    {"贵州", "XiBu"},    {"西藏", "XiBu"},
            {"重庆", "XiBu"},     {"宁夏", "XiBu"},    {"新疆", "XiBu"},    {"青海", "XiBu"},
            {"陕西", "XiBu"},     {"甘肃", "XiBu"}};
        // The location is matched by how it starts: the default begins with 广东 and so gives
        // HuaNan. A location that starts with none of the provinces listed gets HuaZhong.
        for (const auto& [province, region] : kProvinces) {
            if (m_settings.location.starts_with(province)) return region;
        }
        return "HuaZhong";
    }

    // A session's start and end on a day. The start has checked that it ends after it starts, on the same
    // day: the game takes both hours to be of its clock's day.
    static std::pair<DateTime, DateTime> Hours(const Session& session, DateTime day) {
        return {day.AddMinutes(*MinuteOfDay(session.start)), day.AddMinutes(*MinuteOfDay(session.end))};
    }

    const Session* SessionOf(int index) const {
        for (const Session& session : m_settings.sessions) {
            if (session.number - 1 == index) return &session;
        }
        return nullptr;
    }

    // The day whose session runs or ran last: today's, or yesterday's.
    static std::string Day(DateTime day) { return day.ToString("yyyy-MM-dd"); }

    std::string EntryInfo(const EntryAsk& ask, DateTime now) {
        int tier = 0;
        try {
            tier = std::stoi(ask.GameName);
        } catch (const std::exception&) {
            Require(false, "GameName is the tier");
        }
        Require(tier >= 0 && tier < kTiers, "GameName is the tier, 0 to 2");
        const std::string region = RegionOf();
        JsonValue sessions = JsonValue::array();
        // Null when the tier is within 0 to 2 but fewer are configured. The list of sessions is
        // then empty, while the player's registrations are still sent.
        const Tier* rules =
            tier < static_cast<int>(m_settings.tiers.size()) ? &m_settings.tiers[tier] : nullptr;
        for (const char* mark : {"y", "t"}) {
            const DateTime day = now.Date().AddDays(*mark == 'y' ? -1 : 0);
            for (const Session& session : m_settings.sessions) {
                if (!rules) break;
                const auto [start, end] = Hours(session, day);
                // 1 before the session, 0 while it runs, -1 once it is over. The end itself counts
                // as over, as in RunningDay, so a session shown as running is one that Register
                // accepts.
                const int state = now < start ? 1 : now < end ? 0 : -1;
                sessions.push_back({{"DateTime", mark},
                                    {"Session", session.number},
                                    {"StartTime", session.start},
                                    {"EndTime", session.end},
                                    {"GameIcon", rules->icon},
                                    {"GameName", rules->name},
                                    {"GameState", state},
                                    {"GameType", tier + 1},
                                    {"GetRewardTime", std::to_string(m_settings.rewardDelayMinutes)},
                                    {"GameRewardList", rules->rewards}});
            }
        }

        // The player's registrations of these two days.
        JsonValue registrations = JsonValue::array();
        int canGo = 0;
        const auto rows = m_database.Run(
            "SELECT day, game, start, finish FROM competition_entries WHERE uid = ? ORDER BY day, start",
            UidOf(ask.UserID));
        for (const JsonValue& row : rows) {
            const std::optional<Game> game = ReadGame(row.at("game").get<std::string>());
            const Session* session = game ? SessionOf(game->session) : nullptr;
            // A row whose session has since left the configuration is passed over, because its
            // hours are no longer known.
            if (!game || !session) continue;
            const DateTime day = *DateTime::Parse(row.at("day").get<std::string>() + " 00:00:00");
            const auto [start, end] = Hours(*session, day);
            const DateTime finish = *DateTime::Parse(row.at("finish").get<std::string>());
            // This looks at the end of the session, not of the player's window: with a session
            // until 13:00, a window that closed at 12:25 still gives 2 until 13:00.
            if (now < end && game->tier != tier) canGo = 2;  // fishing in another tier's session
            // Each call builds the full standings again, so this reply reads the fight records
            // once for each registration of the player.
            const int place = PlaceOf(*game, row.at("day").get<std::string>(), UidOf(ask.UserID), now);
            const bool due = now >= end.AddMinutes(m_settings.rewardDelayMinutes) && place >= 1;
            registrations.push_back({{"UserID", ask.UserID},
                                     {"GameName", game->Name()},
                                     {"StartTime", row.at("start").get<std::string>()},
                                     {"GameIP", nullptr},
                                     {"CanReward", due},
                                     {"UserRankScore", place},
                                     {"IsReward", due},
                                     {"GameOver", now >= finish || now >= end}});
        }
        return PrintJson({{"UserIP", m_settings.location},
                          {"GameEntryInfos", sessions},
                          {"GamePlace", region},
                          {"GameTime", now.ToString(kClock)},
                          {"GameStartTime", nullptr},
                          {"GameUserInfoM", registrations},
                          {"CanGoIt", canGo}});
    }

    static int64_t UidOf(const std::string& text) {
        try {
            return std::stoll(text);
        } catch (const std::exception&) {
            // Register refuses negative ids, so -1 is in no row and in no standing: an unreadable
            // id behaves as a player who isn't registered.
            return -1;
        }
    }

    // The day of a competition whose session runs now: today.
    std::optional<std::string> RunningDay(const Game& game, DateTime now) const {
        const Session* session = SessionOf(game.session);
        if (!session) return std::nullopt;
        const auto [start, end] = Hours(*session, now.Date());
        if (now >= start && now < end) return Day(now.Date());
        return std::nullopt;
    }

    // The first registration in a running session opens the player's window; a repeated one keeps it.
    std::string Register(const RankAsk& ask, DateTime now, const std::string& place) {
        const std::optional<Game> game = ReadGame(ask.GameName);
        const int64_t uid = UidOf(ask.UserID);
        if (!game || uid < 0 || !IsPlayer(m_database, uid, place)) return "fail";
        const std::optional<std::string> day = RunningDay(*game, now);
        if (!day) return "fail";
        const auto [start, end] = Hours(*SessionOf(game->session), *DateTime::Parse(*day + " 00:00:00"));
        // The window never outlasts the session. With 15 minutes and an end at 13:00, registering
        // at 12:10 gives 12:25, and at 12:50 gives 13:00.
        const DateTime finish = std::min(now.AddMinutes(m_settings.windowMinutes), end);
        // The key is day, game and player, so a second registration is ignored and still answered
        // with ok. Otherwise a player could restart the window. The name and head are placeholders
        // until Upload brings the player's own.
        m_database.Run("INSERT OR IGNORE INTO competition_entries VALUES (?, ?, ?, ?, ?, ?, ?)", *day,
                       game->Name(), uid, now.ToString(kClock), finish.ToString(kClock),
                       "Player" + std::to_string(uid), "001");
        return "ok";
    }

    // Every standing of a competition, best first; a tie goes to who reached it first, then to the lower id.
    std::vector<Standing> Standings(const Game& game, const std::string& day, DateTime now) {
        // Nothing here is cached: the entries give the competitors and their windows, the fight
        // records give the players' scores, and the rivals are computed from the seed and the
        // time.
        std::vector<Standing> standings;
        const Tier* rules =
            game.tier < static_cast<int>(m_settings.tiers.size()) ? &m_settings.tiers[game.tier] : nullptr;
        const Session* session = SessionOf(game.session);
        if (!rules || !session) return standings;
        const std::set<std::string> fish(rules->fish.begin(), rules->fish.end());
        const auto [sessionStart, sessionEnd] = Hours(*session, *DateTime::Parse(day + " 00:00:00"));

        // The fight records, each once however often it was sent.
        std::map<int64_t, std::set<std::string>> counted;
        std::map<int64_t, std::pair<double, std::string>> landed;
        const auto entries = m_database.Run(
            "SELECT uid, start, finish, name, head FROM competition_entries WHERE day = ? AND game = ?", day,
            game.Name());
        std::map<int64_t, std::pair<DateTime, DateTime>> windows;
        for (const JsonValue& entry : entries) {
            const int64_t uid = entry.at("uid").get<int64_t>();
            // The grace lengthens only the end: a finish of 12:25:00 with 30 seconds takes catches
            // up to and including 12:25:30.
            windows[uid] = {
                *DateTime::Parse(entry.at("start").get<std::string>()),
                DateTime::Parse(entry.at("finish").get<std::string>())->AddSeconds(m_settings.graceSeconds)};
            // Each registered player stands here even without a catch, with a score of 0 reached
            // at registration. Among those with nothing landed, whoever registered first is ahead.
            standings.push_back({uid, entry.at("name").get<std::string>(),
                                 entry.at("head").get<std::string>(), 0, entry.at("start").get<std::string>(),
                                 0});
        }
        // A record that an older server took without reading its shape spoils itself alone.
        for (const JsonValue& row : m_database.Run("SELECT payload FROM reports WHERE code = 'fr'")) {
            FightReport report;
            try {
                report = FightReport::Read(row.at("payload").get<std::string>());
            } catch (const JsonRecordError&) {
                continue;
            }
            const int64_t uid = report.PlayerBase.UID;
            const auto window = windows.find(uid);
            if (window == windows.end()) continue;
            for (const FightReport::Fight& fight : report.List) {
                if (!fight.IsWin) continue;
                const std::string& id = fight.FishID;
                const std::string& when = fight.GotchTime;
                const std::optional<DateTime> at = DateTime::Parse(when);
                // A time that doesn't parse is dropped before it is dereferenced, and both ends of
                // the window count as inside.
                if (!fish.contains(id) || !at || *at < window->second.first || *at > window->second.second)
                    continue;
                const double weight = fight.Weight;
                // Fish, time and weight to two decimals make up a catch's identity for one player,
                // so a report sent again adds nothing. Two catches alike in all three count as
                // one.
                if (!counted[uid].insert(id + "|" + when + "|" + Weight(weight)).second) continue;
                auto& [score, reached] = landed[uid];
                score += weight;
                // The latest catch that counted is when the total was reached, in whatever order
                // the reports were stored.
                reached = std::max(reached, when);
            }
        }
        for (Standing& standing : standings) {
            if (const auto found = landed.find(standing.uid); found != landed.end()) {
                standing.score = found->second.first;
                standing.reached = found->second.second;
            }
        }
        // The rivals fish through the session, as far as it has gone.
        const double share = std::clamp(
            (now - sessionStart).TotalSeconds() / (sessionEnd - sessionStart).TotalSeconds(), 0.0, 1.0);
        const int64_t dayNumber = sessionStart.Ticks() / TimeSpan::kTicksPerDay;
        for (int rival = 0; rival < m_settings.rivals; ++rival) {
            // Tier times 4 plus session lies between 0 and 11, below the 16 that the day is
            // multiplied by, so no two competitions of a region share a salt. The region is not
            // part of it: the rivals do the same in each.
            const int64_t salt = dayNumber * 16 + game.tier * 4 + game.session;
            // The last argument of Draw keeps a rival's draws apart. The best lies from 1 to under
            // 13 in the first tier, under 25 in the second and under 37 in the third.
            const double best = 1 + Draw(m_settings.rivalSeed, salt, rival, 1) * 12 * (game.tier + 1);
            // The words are drawn without the salt, so a rival keeps its name across days, tiers
            // and sessions while its result changes.
            const std::string name = std::string(kRivalFirst[static_cast<size_t>(
                                         Draw(m_settings.rivalSeed, rival, 0, 2) * kRivalFirst.size())]) +
                                     kRivalSecond[static_cast<size_t>(
                                         Draw(m_settings.rivalSeed, rival, 0, 3) * kRivalSecond.size())] +
                                     std::to_string(rival + 1);
            // Falls between half and all of the time gone by: 30 minutes in, from 15 to just under
            // 30 minutes after the start, so never in the future.
            const DateTime reached =
                sessionStart.AddSeconds((sessionEnd - sessionStart).TotalSeconds() * share *
                                        (0.5 + Draw(m_settings.rivalSeed, salt, rival, 4) / 2));
            standings.push_back({kFirstRivalUid + rival, name, fmt::format("{:03}", 1 + rival % 8),
                                 best * share, reached.ToString(kClock), 0});
        }
        std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
            // Scores are compared unrounded, so 12.344 goes before 12.341 although both are shown
            // as 12.34. Ending on the id leaves no two competitors equal, which keeps pages steady
            // between requests.
            if (a.score != b.score) return a.score > b.score;
            if (a.reached != b.reached) return a.reached < b.reached;
            return a.uid < b.uid;
        });
        for (size_t i = 0; i < standings.size(); ++i) standings[i].place = static_cast<int>(i) + 1;
        return standings;
    }

    int PlaceOf(const Game& game, const std::string& day, int64_t uid, DateTime now) {
        for (const Standing& standing : Standings(game, day, now)) {
            if (standing.uid == uid) return standing.place;
        }
        // 0 means no place, which EntryInfo relies on to hold back a reward.
        return 0;
    }

    static std::string Rows(const std::vector<Standing>& standings, size_t from, size_t count,
                            const Game& game) {
        std::string text;
        // A start past the last standing gives an empty text rather than an error. A row reads
        // like 42#001#HuaNan_1_2#Player42#12.50#3, with the place last.
        for (size_t i = from; i < standings.size() && i < from + count; ++i) {
            const Standing& s = standings[i];
            if (!text.empty()) text += '*';
            text += fmt::format("{}#{}#{}#{}#{}#{}", s.uid, Clean(s.head), game.Name(), Clean(s.name),
                                Weight(s.score), s.place);
        }
        return text;
    }

    // The day of the competition that the game means: today's, or the one before.
    std::string DayFor(const Game& game, bool today, DateTime now) const {
        if (const std::optional<std::string> running = RunningDay(game, now); running && today)
            return *running;
        return Day(now.Date().AddDays(today ? 0 : -1));
    }

    std::string Ranking(const RankAsk& ask, DateTime now) {
        const std::optional<Game> game = ReadGame(ask.GameName);
        if (!game) return "noneUser";
        const std::vector<Standing> standings = Standings(*game, DayFor(*game, ask.IsToday, now), now);
        // Counts the rows to skip, so 20 begins at place 21. A negative one becomes 0 before the
        // cast, which would otherwise turn it into a huge number.
        const size_t from = static_cast<size_t>(std::max(0, ask.ListLimitMin));
        const std::string rows = Rows(standings, from, kPageRows, *game);
        const int64_t uid = UidOf(ask.UserID);
        const auto own = std::ranges::find(standings, uid, &Standing::uid);
        // Someone who isn't registered gets the rows alone. A player in third with 12.50 gets
        // 12.50_3 and a comma before them, even when the page doesn't show that row.
        if (own == standings.end()) return "\"" + rows + "\"";
        return fmt::format("\"{}_{},{}\"", Weight(own->score), own->place, rows);
    }

    std::string Upload(const UploadAsk& ask, DateTime now, const std::string& code) {
        const std::optional<Game> game = ReadGame(ask.GameName);
        const int64_t uid = UidOf(ask.GameUserInfo.UserID);
        const std::string failure = code == "getMyRank" ? "GetInfoFail" : "upInfofail";
        if (!game || uid < 0) return failure;
        const std::string day = DayFor(*game, true, now);
        // getMyRank only reads. The other two codes store the name and head before the standings
        // are built, so their reply already shows them; without a registration the update touches
        // no row.
        if (code != "getMyRank") {
            m_database.Run(
                "UPDATE competition_entries SET name = ?, head = ? WHERE day = ? AND game = ? AND uid = ?",
                Clean(ask.GameUserInfo.UserName), Clean(ask.GameUserInfo.UserHead), day, game->Name(), uid);
        }
        const std::vector<Standing> standings = Standings(*game, day, now);
        const auto own = std::ranges::find(standings, uid, &Standing::uid);
        if (own == standings.end()) return "\"" + failure + "\"";
        if (code == "upInfoAll") return "\"" + Rows(standings, 0, kPageRows, *game) + "\"";
        const size_t at = static_cast<size_t>(own - standings.begin());
        // Tested before subtracting, as an unsigned index would wrap below 0. At index 25 the rows
        // are places 16 to 36 with the player, at 26, in the middle; at index 4 they are places 1
        // to 21.
        const size_t from = at > kNeighbours ? at - kNeighbours : 0;
        return "\"" + Rows(standings, from, 2 * kNeighbours + 1, *game) + "\"";
    }

    std::string BaseInfo(DateTime) const {
        // Also guards the front() and back() calls below, which need at least one session and one
        // tier.
        if (m_settings.sessions.empty() || m_settings.tiers.empty())
            return "\"-------*-------*jewelIcon*---\"";
        std::string prizes;
        for (const Tier& tier : m_settings.tiers) {
            if (!prizes.empty()) prizes += '-';
            prizes += tier.rewards.empty() ? "---" : tier.rewards.front();
        }
        // Takes the start of the first session listed and the end of the last, so the
        // configuration has to list them in the order of the day. Only the first tier's icon is
        // sent, with each tier's top prize, as in 12:00*22:00*goldIcon*500-20.
        return fmt::format("\"{}*{}*{}*{}\"", m_settings.sessions.front().start,
                           m_settings.sessions.back().end, m_settings.tiers.front().icon, prizes);
    }

    Database& m_database;
    // Filled and checked in the constructor and not changed afterwards. The pointers to tiers and
    // sessions that the methods take from it stay valid because of that.
    Settings m_settings;
};

const ServiceRegistration kRegistration{
    "competition", [](ServiceContext& context) { return std::make_unique<CompetitionService>(context); }};

}  // namespace
}  // namespace nv::standin
