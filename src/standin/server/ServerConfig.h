#pragma once

#include <filesystem>
#include <string>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// What the server serves. content/config/server.jsonc explains each setting.
struct ServerConfig {
    // The file that ships with the game.
    static std::filesystem::path ShippedFile();
    // Throws std::runtime_error, naming the file.
    static ServerConfig Load(const std::filesystem::path& file);

    int oldestApk = 0;
    JsonValue activities = JsonValue::object();
    JsonValue board = JsonValue::object();
    std::string boardPictures;
    int noticeMinutes = 0;
    int noticeCount = 0;
    JSON_FIELDS(oldestApk, activities, board, boardPictures, noticeMinutes, noticeCount)

    std::string pictureArchive;  // the bytes of boardPictures
};

}  // namespace nv::standin
