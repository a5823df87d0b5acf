#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// A configuration that cannot be served: one line that names the file and the setting.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One section of the configuration, read against the type and the range of each setting. A setting that is
// left out takes its default; one of another type or outside its range throws ConfigError.
class ConfigSection {
public:
    ConfigSection(std::string file, std::string name, const JsonValue& json);

    int Int(std::string_view key, int fallback, int least, int most) const;
    bool Flag(std::string_view key, bool fallback) const;
    // `allowed` says what else it must be, and the complaint names it.
    std::string Text(std::string_view key, std::string fallback,
                     bool (*allowed)(const std::string&) = nullptr, std::string_view wanted = "") const;

    // The whole section as a record; a field of the wrong shape throws ConfigError that names it.
    template <class Record>
    Record Read(Record record = {}) const {
        try {
            FromJson(m_json, record);
        } catch (const JsonRecordError& error) {
            throw ConfigError(m_file + ": " + m_name + "." + error.what());
        }
        return record;
    }

    bool Has(std::string_view key) const { return m_json.contains(key); }
    const JsonValue& Json() const { return m_json; }
    [[noreturn]] void Refuse(std::string_view key, std::string_view wanted) const;

private:
    const JsonValue* Find(std::string_view key) const;

    std::string m_file;
    std::string m_name;
    JsonValue m_json;
};

// What the server serves. content/config/server.jsonc explains each setting.
struct ServerConfig {
    // The live configuration that ships with the game, as an operator's would be.
    static std::filesystem::path ShippedFile();
    // The one with an empty board and no events, for runs that want a bare game.
    static std::filesystem::path QuietFile();
    // Throws ConfigError, naming the file and, for a bad setting, its key.
    static ServerConfig Load(const std::filesystem::path& file);
    // A commented JSON file of settings, such as this one or a file beside it. Throws ConfigError that
    // names the file for a text that is no JSON, or that nests deeper than any setting does.
    static JsonValue ParseFile(const std::filesystem::path& file, std::string_view text);

    int oldestApk = 0;
    JsonValue activities = JsonValue::object();
    JsonValue board = JsonValue::object();
    std::string boardPictures;
    int noticeMinutes = 0;
    int noticeCount = 0;
    JSON_FIELDS(oldestApk, activities, board, boardPictures, noticeMinutes, noticeCount)

    // A service's own settings: the top-level key `name` of the file, or null if it has none.
    const JsonValue& Section(std::string_view name) const;
    // The same, checked: an object, or empty when the file has none. Throws ConfigError.
    ConfigSection SettingsOf(std::string_view name) const;

    // The key with which the payment channel signs its notices ("" when there is none: every notice is
    // refused).
    std::string noticeKey;

    std::string pictureArchive;    // the bytes of boardPictures
    std::filesystem::path folder;  // the file's, for the files beside it
    std::filesystem::path file;
    JsonValue document;  // the whole file
};

}  // namespace nv::standin
