#include "standin/server/ServerConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"

namespace nv::standin {
namespace {

const Assets::Needed kConfigurations({"config/server.jsonc", "config/quiet.jsonc"},
                                     "the embedded server's configurations, the shipped one and the pilot's");

constexpr int kMostMinutes = 366 * 24 * 60;
constexpr int kMostNotices = 100'000;
constexpr int kMostVersion = 1'000'000'000;
// No setting nests more than a few levels; a deeper document would be copied, and freed, on the stack.
constexpr int kDeepestSetting = 32;

// Nothing but the record that ends an archive.
std::string EmptyZip() {
    constexpr size_t kEndRecordBytes = 22;
    std::string zip = "PK\5\6";
    zip.resize(kEndRecordBytes);
    return zip;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw ConfigError("cannot read " + file.string());
    return std::move(*bytes);
}

// A relative path is looked for beside the configuration, and then among the game's baked assets, where the
// shipped board's pictures are: the live configuration is read from the checkout's content/ as well as from
// the copy that the bake puts beside them.
std::filesystem::path PicturesPath(const std::filesystem::path& folder, const std::string& setting) {
    const std::filesystem::path beside = folder / setting;
    if (std::filesystem::path(setting).is_absolute() || std::filesystem::exists(beside)) return beside;
    const std::filesystem::path baked = Assets::PathOf(setting);
    return !baked.empty() && std::filesystem::exists(baked) ? baked : beside;
}

// In lower case, as the names of pictures and keys come in either.
std::string ExtensionOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

// What the game takes from the archive: pictures, by the names that the board gives them.
bool IsPictureName(const std::string& name) {
    const std::string extension = ExtensionOf(name);
    return !name.starts_with('.') && (extension == ".png" || extension == ".jpg" || extension == ".jpeg");
}

// Whether a file's bytes are those of a picture, as a PNG or a JPEG begins: a name alone is no proof, since a
// hard link named as a picture may be another configuration, with its payment key, which no look at the
// folder can tell from a file of its own.
bool IsPicture(std::string_view bytes) {
    constexpr std::string_view kPng{"\x89PNG\r\n\x1a\n"};
    constexpr std::string_view kJpeg{"\xff\xd8\xff"};
    return bytes.starts_with(kPng) || bytes.starts_with(kJpeg);
}

// Walks a configuration's text as JSON with comments, noting the line of each setting: a key's own line, and
// for an entry of a list the line where it begins. The text has been parsed already, so it is JSON; a
// scanner that meets anything else stops where it is.
class PlaceScanner {
public:
    PlaceScanner(std::string_view text, std::map<std::string, int, std::less<>>& lines,
                 std::vector<ConfigPlaces::Repeated>& repeated)
        : m_text(text), m_lines(lines), m_repeated(repeated) {}

    void Document() {
        if (m_text.starts_with("\xEF\xBB\xBF")) m_at = 3;  // a byte-order mark
        Value("");
    }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    char Next() const { return AtEnd() ? '\0' : m_text[m_at]; }

    void Advance() {
        if (m_text[m_at] == '\n') ++m_line;
        ++m_at;
    }

    void SkipBlanks() {
        while (!AtEnd()) {
            if (std::isspace(static_cast<unsigned char>(Next()))) {
                Advance();
            } else if (m_text.substr(m_at).starts_with("//")) {
                while (!AtEnd() && Next() != '\n') Advance();
            } else if (m_text.substr(m_at).starts_with("/*")) {
                m_at += 2;
                while (!AtEnd() && !m_text.substr(m_at).starts_with("*/")) Advance();
                m_at = std::min(m_at + 2, m_text.size());
            } else {
                return;
            }
        }
    }

    std::string String() {
        std::string text;
        Advance();  // the opening quote
        while (!AtEnd() && Next() != '"') {
            if (Next() == '\\' && m_at + 1 < m_text.size()) Advance();
            text += Next();
            Advance();
        }
        if (!AtEnd()) Advance();
        return text;
    }

    void Value(const std::string& at) {
        SkipBlanks();
        if (!at.empty()) m_lines.try_emplace(at, m_line);
        switch (Next()) {
            case '{': return Object(at);
            case '[': return Array(at);
            case '"': String(); return;
            default:
                while (!AtEnd() && std::string_view(",]}/ \t\r\n").find(Next()) == std::string_view::npos)
                    Advance();
        }
    }

    void Object(const std::string& at) {
        Advance();
        std::map<std::string, int> keys;  // this object's, at their lines
        for (SkipBlanks(); !AtEnd() && Next() == '"'; SkipBlanks()) {
            const int line = m_line;
            const std::string key = String();
            const std::string setting = at.empty() ? key : at + "." + key;
            // The parser keeps the last of a key given twice.
            if (const auto [earlier, first] = keys.try_emplace(key, line); !first) {
                m_repeated.push_back({setting, earlier->second, line});
                earlier->second = line;
            }
            m_lines.try_emplace(setting, line);
            SkipBlanks();
            if (Next() != ':') return;
            Advance();
            Value(setting);
            SkipBlanks();
            if (Next() == ',') Advance();
        }
        if (Next() == '}') Advance();
    }

    void Array(const std::string& at) {
        Advance();
        for (int i = 0;; ++i) {
            SkipBlanks();
            if (AtEnd() || Next() == ']') break;
            const std::size_t before = m_at;
            Value(fmt::format("{}[{}]", at, i));
            SkipBlanks();
            if (Next() == ',') Advance();
            if (m_at == before) return;  // no JSON: nothing more to note
        }
        if (Next() == ']') Advance();
    }

    std::string_view m_text;
    std::map<std::string, int, std::less<>>& m_lines;
    std::vector<ConfigPlaces::Repeated>& m_repeated;
    std::size_t m_at = 0;
    int m_line = 1;
};

// The setting that holds another: "a.b[2].c" is in "a.b[2]", which is in "a.b"; "a" is in none.
std::optional<std::string_view> HolderOf(std::string_view setting) {
    const std::size_t cut = setting.find_last_of(".[");
    if (cut == std::string_view::npos || cut == 0) return std::nullopt;
    return setting.substr(0, cut);
}

// What no one but the server may read: its configuration, with the key of the payment notices, and the socket
// channel's key or any other.
std::optional<std::string> SecretIn(const std::filesystem::path& folder, const ServerConfig& config) {
    std::vector<std::filesystem::path> secrets{config.file};
    const JsonValue socket = config.document.value("socket", JsonValue());
    if (socket.is_object() && socket.value("privateKey", JsonValue()).is_string())
        secrets.push_back(config.folder / socket.at("privateKey").get<std::string>());
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path file = entry.path();
        const std::string extension = ExtensionOf(file);
        const bool isSecret = std::ranges::any_of(secrets, [&](const std::filesystem::path& secret) {
            std::error_code unlike;
            return std::filesystem::equivalent(file, secret, unlike);
        });
        if (isSecret || extension == ".pem" || extension == ".key")
            return fmt::format("{}{}", file.filename().string(),
                               isSecret ? ", of this configuration" : ", a key");
    }
    return std::nullopt;
}

// The pictures of a folder, in the order of their names: only its own files (no link, which may lead out of
// it, and nothing hidden) that are pictures by their name and by their content, and only if it holds nothing
// secret, which the archive would serve to anyone. Or the archive that the path names.
std::string PictureArchive(const std::filesystem::path& path, const ServerConfig& config) {
    if (!std::filesystem::is_directory(path)) {
        std::string archive = ReadWhole(path);
        if (!archive.starts_with("PK\3\4") && !archive.starts_with("PK\5\6"))
            throw ConfigError(path.string() + " is neither a zip archive nor a folder of pictures");
        return archive;
    }
    if (const std::optional<std::string> secret = SecretIn(path, config))
        throw ConfigError(
            fmt::format("{} holds {}, which it would serve to anyone: name a folder of pictures alone",
                        path.string(), *secret));
    std::vector<ZipEntry> entries;
    for (const auto& file : std::filesystem::directory_iterator(path)) {
        const std::string name = file.path().filename().string();
        std::error_code gone;
        if (file.symlink_status(gone).type() != std::filesystem::file_type::regular || !IsPictureName(name))
            continue;
        std::string bytes = ReadWhole(file.path());
        if (IsPicture(bytes)) {
            entries.push_back({name, std::move(bytes)});
        } else {
            Log::Warning("{}: {} is named as a picture but holds none, and is not served", path.string(),
                         name);
        }
    }
    std::ranges::sort(entries, {}, &ZipEntry::name);
    return WriteZip(entries);
}

// Pictures that are not there are no reason to serve nothing else: the board is shown without them, and the
// operator is told once. What is there must be pictures alone.
std::string BoardPictures(const ServerConfig& config) {
    const std::filesystem::path path = PicturesPath(config.folder, config.boardPictures);
    std::error_code unknown;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, unknown))) {
        const std::string where =
            std::filesystem::path(config.boardPictures).is_absolute()
                ? "there is nothing at " + config.boardPictures
                : fmt::format("there is no {} beside it nor among the game's baked assets",
                              config.boardPictures);
        Log::Warning("{}: boardPictures: {}, so the board is shown without its pictures",
                     config.file.string(), where);
        return EmptyZip();
    }
    return PictureArchive(path, config);
}

// Reads a text as JSON with comments for one thing alone: the byte after the token where it fails, which a
// parser that builds the document does not tell of every fault (a number too large for a double).
class FaultFinder : public nlohmann::json_sax<JsonValue> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        m_position = position;
        return false;
    }
    std::size_t Position() const { return m_position; }

private:
    std::size_t m_position = 0;
};

}  // namespace

int LineWhereJsonFails(std::string_view text) {
    FaultFinder finder;
    if (JsonValue::sax_parse(text, &finder, nlohmann::json::input_format_t::json, /*strict=*/true,
                             /*ignore_comments=*/true))
        return 0;
    const std::size_t end = std::min(finder.Position(), text.size());
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end > 0 ? end - 1 : 0), '\n'));
}

std::string config_detail::Shown(const JsonValue& value) {
    constexpr std::size_t kLongest = 40;
    const std::string text = PrintJson(value);
    return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

ConfigPlaces::ConfigPlaces(std::string_view text) {
    PlaceScanner(text, m_lines, m_repeated).Document();
}

int ConfigPlaces::LineOf(std::string_view setting) const {
    for (std::optional<std::string_view> at = setting; at; at = HolderOf(*at)) {
        if (const auto found = m_lines.find(*at); found != m_lines.end()) return found->second;
    }
    return 0;
}

const std::vector<ConfigPlaces::Repeated>& ConfigPlaces::RepeatedKeys() const {
    return m_repeated;
}

void ConfigPlaces::LeftAside(std::string said) const {
    const std::scoped_lock lock(m_mutex);
    m_leftAside.push_back(std::move(said));
}

std::vector<std::string> ConfigPlaces::LeftAsideLines() const {
    const std::scoped_lock lock(m_mutex);
    return m_leftAside;
}

void ConfigPlaces::Read(const std::string& setting, bool whole) const {
    const std::scoped_lock lock(m_mutex);
    m_read.insert(setting);
    if (whole) m_readWhole.insert(setting);
}

std::vector<std::string> ConfigPlaces::Unread(const JsonValue& document) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> unread;
    Walk(document, "", unread);
    return unread;
}

void ConfigPlaces::Walk(const JsonValue& value, const std::string& at,
                        std::vector<std::string>& unread) const {
    if (m_readWhole.contains(at)) return;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            const std::string setting = at.empty() ? key : at + "." + key;
            if (m_read.contains(setting)) {
                Walk(member, setting, unread);
            } else {
                unread.push_back(setting);
            }
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], fmt::format("{}[{}]", at, i), unread);
    }
}

ConfigSection::ConfigSection(std::string file, std::string name, const JsonValue& json,
                             std::shared_ptr<const ConfigPlaces> places)
    : m_file(std::move(file)),
      m_name(std::move(name)),
      m_json(json.is_null() ? JsonValue::object() : json),
      m_places(places ? std::move(places) : std::make_shared<ConfigPlaces>()) {}

const ConfigPlaces& ConfigSection::Places() const {
    return *m_places;
}

std::string ConfigSection::Named(std::string_view key) const {
    return m_name.empty() ? std::string(key) : fmt::format("{}.{}", m_name, key);
}

std::string ConfigSection::Where(std::string_view setting) const {
    const int line = m_places->LineOf(setting);
    return line > 0 ? fmt::format("{}:{}: ", m_file, line) : m_file + ": ";
}

const JsonValue* ConfigSection::Find(std::string_view key) const {
    m_places->Read(Named(key));
    const auto found = m_json.find(key);
    return found == m_json.end() ? nullptr : &*found;
}

bool ConfigSection::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const JsonValue& ConfigSection::Json() const {
    m_places->Read(m_name, /*whole=*/true);
    return m_json;
}

void ConfigSection::Refuse(std::string_view key, std::string_view wanted) const {
    throw ConfigError(fmt::format("{}{} must be {}", Where(Named(key)), Named(key), wanted));
}

void ConfigSection::RefuseAt(std::string_view setting, std::string_view why) const {
    throw ConfigError(fmt::format("{}{} {}", Where(Named(setting)), Named(setting), why));
}

int ConfigSection::Int(std::string_view key, int fallback, int least, int most) const {
    const JsonValue* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number_integer() || *value < least || *value > most)
        Refuse(key, fmt::format("a whole number from {} to {}", least, most));
    return value->get<int>();
}

bool ConfigSection::Flag(std::string_view key, bool fallback) const {
    const JsonValue* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Refuse(key, "true or false");
    return value->get<bool>();
}

std::string ConfigSection::Text(std::string_view key, std::string fallback,
                                bool (*allowed)(const std::string&), std::string_view wanted) const {
    const JsonValue* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string() || (allowed && !allowed(value->get<std::string>())))
        Refuse(key, wanted.empty() ? "a text" : wanted);
    return value->get<std::string>();
}

std::filesystem::path ServerConfig::ShippedFile() {
    return Assets::PathOf("config/server.jsonc");
}

std::filesystem::path ServerConfig::QuietFile() {
    return Assets::PathOf("config/quiet.jsonc");
}

const JsonValue& ServerConfig::Section(std::string_view name) const {
    places->Read(std::string(name), /*whole=*/true);
    return SectionNotedByItsReader(name);
}

const JsonValue& ServerConfig::SectionNotedByItsReader(std::string_view name) const {
    static const JsonValue kNone;
    const auto found = document.find(name);
    return found == document.end() ? kNone : *found;
}

ConfigSection ServerConfig::SettingsOf(std::string_view name) const {
    const auto found = document.find(name);
    const JsonValue section = found == document.end() ? JsonValue() : *found;
    if (!section.is_null() && !section.is_object()) Refuse(name, "must be an object of settings");
    places->Read(std::string(name));
    return ConfigSection(file.string(), std::string(name), section, places);
}

std::string ServerConfig::Say(std::string_view setting, std::string_view why) const {
    const int line = places->LineOf(setting);
    const std::string_view space = why.starts_with(':') ? "" : " ";
    return line > 0 ? fmt::format("{}:{}: {}{}{}", file.string(), line, setting, space, why)
                    : fmt::format("{}: {}{}{}", file.string(), setting, space, why);
}

void ServerConfig::Refuse(std::string_view setting, std::string_view why) const {
    throw ConfigError(Say(setting, why));
}

std::vector<std::string> ServerConfig::Unread() const {
    std::vector<std::string> lines = places->LeftAsideLines();
    for (const ConfigPlaces::Repeated& repeated : places->RepeatedKeys())
        lines.push_back(
            fmt::format("{}:{}: {} is left aside: it is given again at line {}, which is read in its place",
                        file.string(), repeated.line, repeated.setting, repeated.again));
    for (const std::string& setting : places->Unread(document))
        lines.push_back(
            Say(setting, "is no setting that this server reads, and is left aside: is it misspelt?"));
    return lines;
}

JsonValue ServerConfig::ParseFile(const std::filesystem::path& file, std::string_view text) {
    try {
        return JsonValue::parse(
            text,
            [](int depth, JsonValue::parse_event_t, JsonValue&) {
                if (depth > kDeepestSetting) throw ConfigError("too deep");
                return true;
            },
            /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const ConfigError&) {
        throw ConfigError(
            fmt::format("{}: settings nest no deeper than {} levels", file.string(), kDeepestSetting));
    } catch (const JsonValue::exception& error) {
        const int line = LineWhereJsonFails(text);
        throw ConfigError(fmt::format("{}{}: no JSON: {}", file.string(),
                                      line > 0 ? fmt::format(":{}", line) : "", error.what()));
    }
}

ServerConfig ServerConfig::Load(const std::filesystem::path& file) {
    const std::string text = ReadWhole(file);
    ServerConfig config;
    config.file = file;
    config.folder = file.parent_path();
    config.document = ParseFile(file, text);
    if (!config.document.is_object())
        throw ConfigError(file.string() + ": the file holds no object of settings");
    config.places = std::make_shared<ConfigPlaces>(text);

    const ConfigSection top(file.string(), "", config.document, config.places);
    config.oldestApk = top.Int("oldestApk", 0, 0, kMostVersion);
    for (const char* key : {"activities", "board"}) {
        if (top.Has(key) && !config.document.at(key).is_object()) top.Refuse(key, "an object");
    }
    // The game reads these as they stand.
    config.activities =
        config.Section("activities").is_object() ? config.Section("activities") : JsonValue::object();
    config.board = config.Section("board").is_object() ? config.Section("board") : JsonValue::object();
    config.boardPictures = top.Text("boardPictures", "");
    config.noticeMinutes = top.Int("noticeMinutes", 0, 0, kMostMinutes);
    config.noticeCount = top.Int("noticeCount", 0, 0, kMostNotices);
    config.noticeKey = config.SettingsOf("payment").Text("noticeKey", "");
    try {
        config.pictureArchive = config.boardPictures.empty() ? EmptyZip() : BoardPictures(config);
    } catch (const std::exception& error) {
        config.Refuse("boardPictures", std::string(": ") + error.what());
    }
    return config;
}

}  // namespace nv::standin
