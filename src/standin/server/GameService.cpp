#include "standin/server/GameService.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/DateTime.h"
#include "standin/server/Database.h"
#include "standin/server/Request.h"

namespace nv::standin {
namespace {

constexpr int kLastUnusedUid = 100000;
constexpr int64_t kLastUid = std::numeric_limits<int32_t>::max();
constexpr int kReportsKept = 2000;

constexpr std::array kReportCodes{"ex",
                                  "giftUp",
                                  "levelup",
                                  "recordstepbystep",
                                  "dailyqueststatistic",
                                  "lotterytable",
                                  "defeattable",
                                  "chargingtable",
                                  "evt",
                                  "equip",
                                  "refit",
                                  "money",
                                  "fr",
                                  "pay",
                                  "login",
                                  "logout",
                                  "coupondrop",
                                  "couponuse"};

struct Registration {
    std::string IMEI;
    JSON_FIELDS(IMEI)
};

}  // namespace

GameService::GameService(Database& database) : m_database(database) {
    m_database.Run("CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, device TEXT, since TEXT)");
    m_database.Run("CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, code TEXT, payload TEXT)");
}

std::string GameService::Answer(std::string_view body) {
    const size_t equals = body.find('=');
    Require(equals != std::string_view::npos, "a request is its code, '=' and JSON");
    const std::string code(body.substr(0, equals));
    const std::string_view payload = body.substr(equals + 1);

    if (code == "gettime") return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
    if (code == "regv2") return Register(payload);
    Require(std::ranges::count(kReportCodes, code) > 0, "unknown request code");
    KeepReport(code, payload);
    return "ok";
}

// A device that registers again has lost its data, and is a new player. Ids are the game's whole numbers:
// one above the highest given, or, once that would pass the last, the lowest free one. A database of an
// older server may hold ids beyond the last, which nobody can use; they move nothing.
std::string GameService::Register(std::string_view payload) {
    const std::string device = ReadRequest<Registration>(payload).IMEI;
    const auto highest =
        m_database.Run("SELECT ifnull(max(uid), ?) + 1 AS next FROM players WHERE uid > ? AND uid < ?",
                       kLastUnusedUid, kLastUnusedUid, kLastUid);
    int64_t next = highest.at(0).at("next");
    if (!m_database.Run("SELECT uid FROM players WHERE uid = ?", next).empty()) {
        const auto free = m_database.Run(
            "SELECT ifnull(min(uid), ?) + 1 AS next FROM players p WHERE uid >= ? AND uid < ? AND NOT EXISTS "
            "(SELECT 1 FROM players q WHERE q.uid = p.uid + 1)",
            kLastUnusedUid, kLastUnusedUid, kLastUid);
        next = free.at(0).at("next");
        Require(next <= kLastUid, "no player id is left");
    }
    m_database.Run("INSERT INTO players VALUES (?, ?, ?)", next, device, DateTime::Now().ToString());
    return std::to_string(next);
}

void GameService::KeepReport(const std::string& code, std::string_view payload) {
    Require(ParseJson(payload).is_object(), "a report is a JSON object");
    m_database.Run("INSERT INTO reports (code, payload) VALUES (?, ?)", code, payload);
    m_database.Run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?", kReportsKept);
}

}  // namespace nv::standin
