#pragma once

#include <string>
#include <string_view>

namespace nv::standin {

class Database;

// The game server's small services, whose requests are a code, "=" and JSON: the time, registration and
// reports. It keeps the latest reports and makes nothing of them.
class GameService {
public:
    explicit GameService(Database& database);

    std::string Answer(std::string_view body);

private:
    std::string Register(std::string_view payload);
    void KeepReport(const std::string& code, std::string_view payload);

    Database& m_database;
};

}  // namespace nv::standin
