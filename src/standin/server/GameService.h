#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"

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
// (Bounds.h) well beyond what a game sends: a report's size, the latest reports and their bytes together,
// and the players that one place may register a day and that all may register.
class GameService {
public:
    static constexpr size_t kLongestReport = standin::kLongestReport;
    static constexpr int64_t kMostReportBytes = standin::kMostReportBytes;
    static constexpr int kReportsKept = standin::kReportsKept;
    static constexpr int kRegistrationsADay = standin::kRegistrationsADay;

    explicit GameService(Database& database);

    // `source` is where the request came from, such as "127.0.0.1".
    std::string Answer(std::string_view body, const std::string& source = "");

private:
    std::string Register(std::string_view payload, const std::string& source);
    void KeepReport(const std::string& code, std::string_view payload);

    Database& m_database;
    // A refused registration, which strangers may send without end: the first of each bound is said at once,
    // the rest once a minute.
    CrowdWarnings m_refused{"server: a new player is refused: ", Log::Level::Info};
};

}  // namespace nv::standin
