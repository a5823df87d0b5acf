#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// What the server serves. content/config/server.jsonc explains each setting.
struct ServerConfig {
    // The live configuration that ships with the game, as an operator's would be.
    static std::filesystem::path ShippedFile();
    // The one with an empty board and no events, for runs that want a bare game.
    static std::filesystem::path QuietFile();
    // Throws std::runtime_error, naming the file.
    static ServerConfig Load(const std::filesystem::path& file);

    int oldestApk = 0;
    JsonValue activities = JsonValue::object();
    JsonValue board = JsonValue::object();
    std::string boardPictures;
    int noticeMinutes = 0;
    int noticeCount = 0;
    JSON_FIELDS(oldestApk, activities, board, boardPictures, noticeMinutes, noticeCount)

    // A service's own settings: the top-level key `name` of the file, or null if it has none.
    const JsonValue& Section(std::string_view name) const;

    std::string pictureArchive;    // the bytes of boardPictures
    std::filesystem::path folder;  // the file's, for the files beside it
    JsonValue document;            // the whole file
};

}  // namespace nv::standin
