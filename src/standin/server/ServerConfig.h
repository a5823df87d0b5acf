#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// A configuration that cannot be served: one line that names the file and the setting.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where each setting stands in a configuration's text, and which settings the server has read. A setting is
// named as the messages name it, "section.key", with "[2]" for an entry of a list
// ("giftCodes.codes[2].code").
class ConfigPlaces {
public:
    ConfigPlaces() = default;
    explicit ConfigPlaces(std::string_view text);

    // The line of the setting, or of the nearest setting that holds it; 0 when the text has none of them.
    int LineOf(std::string_view setting) const;
    // Notes that a reader took the setting; `whole`, with everything inside it, which it reads as it stands.
    void Read(const std::string& setting, bool whole = false) const;
    // The keys of the document that nothing has read, in the order of the text.
    std::vector<std::string> Unread(const JsonValue& document) const;

    // A key given twice in one object: the parser reads the last, and nothing the one at `line`.
    struct Repeated {
        std::string setting;
        int line = 0;
        int again = 0;
    };
    const std::vector<Repeated>& RepeatedKeys() const;

    // Notes a setting that its reader leaves aside as it stands, said as the line `said`, as a key that
    // nothing reads is.
    void LeftAside(std::string said) const;
    std::vector<std::string> LeftAsideLines() const;

private:
    void Walk(const JsonValue& value, const std::string& at, std::vector<std::string>& unread) const;

    std::map<std::string, int, std::less<>> m_lines;
    std::vector<Repeated> m_repeated;
    mutable std::mutex m_mutex;
    mutable std::set<std::string, std::less<>> m_read;
    mutable std::set<std::string, std::less<>> m_readWhole;
    mutable std::vector<std::string> m_leftAside;
};

namespace config_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Notes every setting below `at` that a record of type T takes from `json`.
template <class T>
void NoteRead(const ConfigPlaces& places, const std::string& at, const JsonValue& json) {
    using namespace json_detail;
    if constexpr (Record<T>) {
        if (!json.is_object()) return;
        const T probe{};
        probe.VisitFields([&](std::string_view name, const auto& field) {
            const auto member = json.find(std::string(name));
            if (member == json.end()) return;
            const std::string setting = at + "." + std::string(name);
            places.Read(setting);
            NoteRead<std::remove_cvref_t<decltype(field)>>(places, setting, *member);
        });
    } else if constexpr (Optional<T>) {
        NoteRead<typename T::value_type>(places, at, json);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return;
        for (std::size_t i = 0; i < json.size(); ++i)
            NoteRead<typename T::value_type>(places, at + "[" + std::to_string(i) + "]", json[i]);
    } else if constexpr (!std::is_scalar_v<T> && !std::convertible_to<T, std::string_view>) {
        places.Read(at, /*whole=*/true);  // a JsonValue or a map takes what it is given
    }
}

// A value as a message shows it: short, as the file gives it.
std::string Shown(const JsonValue& value);

// Where a record of type T fails to read `json`, found as FromJson reads it: the setting below `at` that it
// cannot take ("codes[2].items[0].count"), and why; nothing where it reads the whole.
struct Unreadable {
    std::string setting;
    JsonValue value;
    std::string why;
};

template <class T>
std::optional<Unreadable> FirstUnreadable(const std::string& at, const JsonValue& json) {
    using namespace json_detail;
    const auto failure = [&]() -> std::optional<Unreadable> {
        try {
            T value{};
            FromJson(json, value);
        } catch (const JsonRecordError& error) {
            return Unreadable{at, json, error.what()};
        }
        return std::nullopt;
    };
    if constexpr (std::is_scalar_v<T> || std::same_as<T, JsonValue>) {
        return failure();
    } else if constexpr (Optional<T>) {
        return json.is_null() ? std::nullopt : FirstUnreadable<typename T::value_type>(at, json);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return failure();
        std::optional<Unreadable> first;
        const T probe{};
        probe.VisitFields([&](std::string_view name, const auto& field) {
            const auto member = json.find(std::string(name));
            if (first || member == json.end()) return;
            first =
                FirstUnreadable<std::remove_cvref_t<decltype(field)>>(at + "." + std::string(name), *member);
        });
        return first ? first : failure();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return failure();
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (auto first =
                    FirstUnreadable<typename T::value_type>(at + "[" + std::to_string(i) + "]", json[i]))
                return first;
        }
        return failure();
    } else {
        return failure();
    }
}

}  // namespace config_detail

// One section of the configuration, read against the type and the range of each setting. A setting that is
// left out takes its default; one of another type or outside its range throws ConfigError.
class ConfigSection {
public:
    ConfigSection(std::string file, std::string name, const JsonValue& json,
                  std::shared_ptr<const ConfigPlaces> places = nullptr);

    int Int(std::string_view key, int fallback, int least, int most) const;
    bool Flag(std::string_view key, bool fallback) const;
    // `allowed` says what else it must be, and the complaint names it.
    std::string Text(std::string_view key, std::string fallback,
                     bool (*allowed)(const std::string&) = nullptr, std::string_view wanted = "") const;

    // The whole section as a record; a field of the wrong shape throws ConfigError that names it.
    template <class Record>
    Record Read(Record record = {}) const {
        config_detail::NoteRead<Record>(Places(), m_name, m_json);
        try {
            FromJson(m_json, record);
        } catch (const JsonRecordError& error) {
            const std::optional<config_detail::Unreadable> first =
                config_detail::FirstUnreadable<Record>(m_name, m_json);
            const std::string setting = first ? first->setting : m_name;
            throw ConfigError(first ? fmt::format("{}{} is {}: {}", Where(setting), setting,
                                                  config_detail::Shown(first->value), first->why)
                                    : fmt::format("{}{}: {}", Where(setting), setting, error.what()));
        }
        return record;
    }

    bool Has(std::string_view key) const;
    // The whole section, which the caller reads as it stands.
    const JsonValue& Json() const;
    [[noreturn]] void Refuse(std::string_view key, std::string_view wanted) const;
    // Refuses a setting within the section, named as "key[2].key", at its line: "file:line:
    // section.key[2].key why".
    [[noreturn]] void RefuseAt(std::string_view setting, std::string_view why) const;

private:
    const JsonValue* Find(std::string_view key) const;
    const ConfigPlaces& Places() const;
    std::string Named(std::string_view key) const;
    // "file:line: ", or "file: " where the text has no line for it.
    std::string Where(std::string_view setting) const;

    std::string m_file;
    std::string m_name;
    JsonValue m_json;
    std::shared_ptr<const ConfigPlaces> m_places;
};

// The line where a text of JSON with comments stops being JSON, or 0 where it is JSON.
int LineWhereJsonFails(std::string_view text);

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

    // A service's own settings: the top-level key `name` of the file, or null if it has none. The caller
    // reads it as it stands: nothing in it is named as read by nothing.
    const JsonValue& Section(std::string_view name) const;
    // The same, for a reader that notes itself what it reads of it.
    const JsonValue& SectionNotedByItsReader(std::string_view name) const;
    // The same, checked: an object, or empty when the file has none. Throws ConfigError.
    ConfigSection SettingsOf(std::string_view name) const;

    // The key with which the payment channel signs its notices ("" when there is none: every notice is
    // refused).
    std::string noticeKey;

    // "file:line: setting why", where the line is the setting's, as "file:12: rank.top must be ...".
    std::string Say(std::string_view setting, std::string_view why) const;
    [[noreturn]] void Refuse(std::string_view setting, std::string_view why) const;
    // What the file holds that nothing has read: one line each, "file:line: key ...". An operator's start
    // warns of each; the bake refuses the content's.
    std::vector<std::string> Unread() const;

    std::shared_ptr<const ConfigPlaces> places = std::make_shared<ConfigPlaces>();
    std::string pictureArchive;    // the bytes of boardPictures
    std::filesystem::path folder;  // the file's, for the files beside it
    std::filesystem::path file;
    JsonValue document;  // the whole file
};

}  // namespace nv::standin
