#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

class Database;
struct ServerConfig;

// The activity list and the board, as the configuration has them, and the players' latest notices.
class FeedService {
public:
    FeedService(Database& database, const ServerConfig& config);

    JsonValue Activities(std::string_view body) const;
    JsonValue Board(std::string_view body) const;
    std::string BoardPictures(std::string_view body) const;
    JsonValue Notices(std::string_view body);
    std::string PostNotice(std::string_view body);

private:
    Database& m_database;
    const ServerConfig& m_config;
};

}  // namespace nv::standin
