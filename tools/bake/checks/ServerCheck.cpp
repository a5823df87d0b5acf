// Starts the server on each configuration that the game serves, as the game starts it: what the start would
// refuse fails the bake at the setting's line, and so does a key that nothing reads, of which an operator's
// start only warns.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

#include <fmt/format.h>
#include <unistd.h>

#include "bake/Check.h"
#include "bake/Files.h"
#include "engine/core/Text.h"
#include "game/net/ActivityFeed.h"
#include "game/net/BoardFeed.h"
#include "standin/server/EventCalendar.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/Server.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the server's database and socket, gone when the check is done.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "nuvifin-bake-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the server's check");
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code none;
        fs::remove_all(m_path, none);
    }
    const Path& Get() const { return m_path; }

private:
    Path m_path;
};

// The line of a setting named as "section.key" (or "key"): where its last key follows the ones before it.
int LineOfSetting(std::string_view text, std::string_view setting) {
    std::size_t at = 0;
    int line = 0;
    for (const std::string& key : Split(setting, '.')) {
        const std::size_t found = text.find(fmt::format("\"{}\"", key), at);
        if (found == std::string_view::npos) return line;
        at = found + 1;
        line = LineAt(text, static_cast<std::ptrdiff_t>(found));
    }
    return line;
}

// The line that the server's own message names, as "file:12: rank.top must be ...", which it then loses.
std::optional<int> LineNamedIn(std::string& cause) {
    static const std::regex kLine(R"(^(\d+): )");
    std::smatch match;
    if (!std::regex_search(cause, match, kLine)) return std::nullopt;
    const int line = std::stoi(match[1].str());
    cause.erase(0, match.length(0));
    return line;
}

// Notes what the game's record of a reply takes of the section, and fails at the first value that the record
// cannot read, where the game would read nothing of the reply.
template <class Record>
void ReadAsTheGameDoes(CheckContext& context, const standin::ConfigPlaces& places, const Path& source,
                       const std::string& at, const JsonValue& section, std::string_view reply) {
    standin::config_detail::NoteRead<Record>(places, at, section);
    if (const auto first = standin::config_detail::FirstUnreadable<Record>(at, section))
        context.Fail({source, places.LineOf(first->setting)},
                     fmt::format("{} {}", first->setting,
                                 standin::UnreadableByTheGame(first->value, first->why, reply)));
}

// The server hands the activity reply and the board to the game as they stand, so the game's own records of
// those replies are what read them: a key that none of them names is read by nothing.
void CheckTheGamesSections(CheckContext& context, const Path& file, const Path& source) {
    const std::string text = ReadFile(file);
    const JsonValue document = standin::ServerConfig::ParseFile(file, text);
    if (!document.is_object()) return;  // the start has said so
    const standin::ConfigPlaces places(text);
    for (const auto& [key, section] : document.items())
        places.Read(key, key != "activities" && key != "board" && key != "timedEvents");
    ReadAsTheGameDoes<PA0001Response>(context, places, source, "activities",
                                      document.value("activities", JsonValue()), "activity reply");
    ReadAsTheGameDoes<PAM0001Response>(context, places, source, "board", document.value("board", JsonValue()),
                                       "board");
    // A timed event's announcement is a page of the board, too.
    const JsonValue rules = document.value("timedEvents", JsonValue());
    for (const std::string& setting : standin::SettingsReadOf(rules)) {
        places.Read(setting);
        if (!setting.ends_with(".announcement")) continue;
        const std::size_t index = std::stoul(setting.substr(setting.find('[') + 1));
        ReadAsTheGameDoes<Border>(context, places, source, setting, rules[index].at("announcement"), "board");
    }
    for (const std::string& setting : places.Unread(document))
        context.Fail(
            {source, places.LineOf(setting)},
            fmt::format("{} is no key of the game's reply, and nothing reads it: is it misspelt?", setting));
}

void CheckConfiguration(CheckContext& context, const std::string& asset) {
    const Path file = context.Assets() / asset;
    const Path source = context.SourceOf(asset);
    if (!fs::exists(file)) return;  // the check of what the game needs names it
    const ScratchFolder scratch;
    try {
        const standin::Server server({.database = scratch.Get() / standin::Server::kDatabaseName,
                                      .config = file,
                                      .unixSocket = scratch.Get() / "server.socket",
                                      .socketChannel = false,
                                      .refuseUnread = true});
    } catch (const std::exception& error) {
        std::string cause = error.what();
        if (cause.starts_with(file.string() + ":")) cause.erase(0, file.string().size() + 1);
        const std::optional<int> named = LineNamedIn(cause);
        if (cause.starts_with(' ')) cause.erase(0, 1);
        // The setting comes first, as "rank.top must be ..." or "giftCodes: ...".
        const std::size_t end = cause.find_first_of(" :");
        const std::string setting = cause.substr(0, end);
        const bool namesASetting =
            !setting.empty() &&
            setting.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.") ==
                std::string::npos;
        const std::string text = ReadFile(file);
        const int line = named.value_or(namesASetting ? LineOfSetting(text, setting) : 0);
        context.Fail({source, line}, fmt::format("the server refuses to start on it: {}", cause));
        return;
    }
    CheckTheGamesSections(context, file, source);
}

void CheckServer(CheckContext& context) {
    for (const Path& configuration :
         {standin::ServerConfig::ShippedFile(), standin::ServerConfig::QuietFile()}) {
        CheckConfiguration(context, configuration.lexically_relative(context.Assets()).string());
    }
}

const CheckRegistration kCheck({.name = "server", .run = CheckServer});

}  // namespace
}  // namespace nv::bake
