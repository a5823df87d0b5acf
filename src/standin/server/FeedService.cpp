/*
 * Answers the game's requests for activities, the board and its pictures from the configuration,
 * and keeps players' short notices in a database table. The constructor makes that table and
 * checks the timed events and the announcements before a request is answered. The board is put
 * together anew for each request, since the events running change with the clock. Notices are
 * trimmed by count as they are posted and filtered by age as they are read.
 */
#include "standin/server/FeedService.h"

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/EventCalendar.h"
#include "standin/server/Request.h"
#include "standin/server/ServerConfig.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals&) {
    // A UTF-8 character takes at most four bytes, so the 200 characters that PostNotice lets
    // through fit in 800.
    return std::vector<TableBound>{
        {.table = "notices", .texts = {{"n", 4 * 200}}, .total = 100'001},
    };
});

constexpr int kLongestNotice = 200;  // characters

// The activity list spells its key with a capital.
struct FeedRequest {
    std::string code;
    std::string Code;
    JSON_FIELDS(code, Code)
};

struct Notice {
    int uid = 0;
    std::string N;
    int NType = 0;
    int NAction = 0;
    int NValue = 0;
    JSON_FIELDS(uid, N, NType, NAction, NValue)
};

}  // namespace

FeedService::FeedService(Database& database, const ServerConfig& config)
    : m_database(database), m_config(config) {
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS notices (id INTEGER PRIMARY KEY, posted INTEGER, uid INTEGER,"
        " n TEXT, nType INTEGER, nAction INTEGER, nValue INTEGER)");
    // A rule that cannot be read stops the start; a key of a rule that its reader does not take is named as
    // read by nothing.
    const JsonValue& rules = m_config.SectionNotedByItsReader("timedEvents");
    try {
        RunningEvents(rules, DateTime::Now());
    } catch (const std::exception& error) {
        // "timedEvents[2]: ...", at the rule's line.
        const std::string_view what = error.what();
        // For "timedEvents[2]: bad day" the colon is at 14: the setting is "timedEvents[2]" and
        // the reason ": bad day". Without a colon the whole text is the setting, and substr(npos)
        // must not be reached, as it would throw.
        const std::size_t colon = what.find(':');
        m_config.Refuse(what.substr(0, colon), colon == std::string_view::npos ? "" : what.substr(colon));
    }
    if (const std::optional<BoardFault> fault = FaultOfRules(rules, m_config.board, DateTime::Now()))
        m_config.Refuse(fault->setting, fault->why);
    m_config.places->Read("timedEvents");
    for (const std::string& setting : SettingsReadOf(rules))
        m_config.places->Read(setting, /*whole=*/setting.ends_with(".announcement"));
    const JsonValue& announcements = m_config.board.value("announcements", JsonValue::array());
    // Null passes because Board turns it into an empty list.
    if (!announcements.is_array() && !announcements.is_null())
        m_config.Refuse("board.announcements", "must be a list");
}

JsonValue FeedService::Activities(std::string_view body) const {
    Require(ReadRequest<FeedRequest>(body).Code == "activitys", "Code is not activitys");
    return m_config.activities;
}

JsonValue FeedService::Board(std::string_view body) const {
    Require(ReadRequest<FeedRequest>(body).code == "announcements", "code is not announcements");
    // A copy, so that the events added below do not pile up in the configuration from one request
    // to the next.
    JsonValue board = m_config.board;
    JsonValue& announcements = board["announcements"];
    if (announcements.is_null()) announcements = JsonValue::array();
    for (JsonValue& running : RunningEvents(m_config.SectionNotedByItsReader("timedEvents"), DateTime::Now()))
        announcements.push_back(std::move(running));
    return board;
}

std::string FeedService::BoardPictures(std::string_view body) const {
    // Only the prefix is checked: every channel number gets the same archive.
    Require(body.starts_with("image"), "the request is 'image' and a channel number");
    return m_config.pictureArchive;
}

JsonValue FeedService::Notices(std::string_view body) {
    Require(ReadRequest<FeedRequest>(body).code == "PN0001", "code is not PN0001");
    // Ticks are compared in UTC, as PostNotice stores them, so a change of the local clock hides
    // no notice.
    return m_database.Run("SELECT n, uid, nType, nAction, nValue FROM notices WHERE posted > ? ORDER BY id",
                          DateTime::UtcNow().AddMinutes(-m_config.noticeMinutes).Ticks());
}

std::string FeedService::PostNotice(std::string_view body) {
    const Notice notice = ReadRequest<Notice>(body);
    Require(!notice.N.empty() && CharCount(notice.N) <= kLongestNotice, "N is empty or too long");
    // The values go by position, so they must keep the column order of the CREATE TABLE; the NULL
    // lets SQLite give the next id.
    m_database.Run("INSERT INTO notices VALUES (NULL, ?, ?, ?, ?, ?, ?)", DateTime::UtcNow().Ticks(),
                   notice.uid, notice.N, notice.NType, notice.NAction, notice.NValue);
    // Must directly follow the insert, whose id it counts back from: with a noticeCount of 100 and
    // a new id of 250, ids up to 150 go and 151 to 250 stay.
    m_database.Run("DELETE FROM notices WHERE id <= last_insert_rowid() - ?", m_config.noticeCount);
    return "ok";
}

}  // namespace nv::standin
