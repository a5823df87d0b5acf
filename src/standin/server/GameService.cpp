#include "standin/server/GameService.h"

#include <algorithm>
#include <array>

#include "engine/core/DateTime.h"
#include "standin/server/Database.h"
#include "standin/server/Request.h"

namespace nv::standin {
namespace {

constexpr int kLastUnusedUid = 100000;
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

// A device that registers again has lost its data, and is a new player.
std::string GameService::Register(std::string_view payload) {
    const auto rows = m_database.Run(
        "INSERT INTO players SELECT max(ifnull(max(uid), ?), ?) + 1, ?, ? FROM players RETURNING uid",
        kLastUnusedUid, kLastUnusedUid, ReadRequest<Registration>(payload).IMEI, DateTime::Now().ToString());
    return rows.at(0).at("uid").dump();
}

void GameService::KeepReport(const std::string& code, std::string_view payload) {
    Require(ParseJson(payload).is_object(), "a report is a JSON object");
    m_database.Run("INSERT INTO reports (code, payload) VALUES (?, ?)", code, payload);
    m_database.Run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?", kReportsKept);
}

}  // namespace nv::standin
