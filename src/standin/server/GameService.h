#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

class Database;

// A report of fights ("fr"), as far as the server reads it: whose fights, and the fish each landed.
struct FightReport {
    struct Base {
        int64_t UID = -1;
        JSON_FIELDS(UID)
    };
    struct Fight {
        std::string FishID;
        double Weight = 0;
        std::string GotchTime;
        bool IsWin = false;
        JSON_FIELDS(FishID, Weight, GotchTime, IsWin)
    };
    Base PlayerBase;
    std::vector<Fight> List;
    JSON_FIELDS(PlayerBase, List)

    // Throws JsonRecordError for a text of another shape.
    static FightReport Read(std::string_view text);
};

// The game server's small services, whose requests are a code, "=" and JSON: the time, registration and
// reports. It keeps the latest reports and makes nothing of them. What anyone can make it keep is bounded
// well beyond what a game sends: a report's size, the bytes of all reports, and the players that one source
// (the peer's address) may register a day.
class GameService {
public:
    static constexpr size_t kLongestReport = 256 * 1024;
    static constexpr int64_t kMostReportBytes = 32 * 1024 * 1024;
    static constexpr int kReportsKept = 2000;
    static constexpr int kRegistrationsADay = 50;

    explicit GameService(Database& database);

    // `source` is where the request came from, such as "127.0.0.1".
    std::string Answer(std::string_view body, const std::string& source = "");

private:
    std::string Register(std::string_view payload, const std::string& source);
    void KeepReport(const std::string& code, std::string_view payload);

    Database& m_database;
};

}  // namespace nv::standin
