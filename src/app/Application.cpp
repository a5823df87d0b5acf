#include "app/Application.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/host/Lifecycle.h"
#include "engine/host/Screen.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DevSwitch.h"
#include "game/net/NetSwitches.h"
#include "game/net/URL.h"
#include "game/payment/ProductCollection.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/Lang.h"
#include "standin/phone/PaySheet.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"

namespace nv {
namespace {

constexpr int kHeaps = 2;                                 // the allocator's, for every thread of the process
constexpr const char* kServerSocketName = "server.sock";  // the embedded server's, in the data folder
// What the game starts after its embedded server, whose workers come first (the disk writer, the socket
// channel's timer and socket, the threads that decode a model's pictures as it loads), with room to spare:
// a new player's start peaked at 3 more than it ran as the workers started (39 beside them, 36 then).
constexpr long kTasksOfTheGameAfterItsServer = 12;

// The game of this process, while there is one.
Application* g_running = nullptr;

Language LanguageNamed(std::string_view tag) {
    if (tag == "zh") return Language::Lan_Chinese;
    if (tag == "zh-Hant") return Language::Lan_ChineseTrandition;
    return tag == "id" ? Language::Lan_Indonesia : Language::Lan_English;
}

struct HeldDataFolder {
    std::filesystem::path folder;
    Files::FolderLock lock;
    // What the game makes there (the save, the server's database, the device's id) is the player's alone.
    Files::OwnersOnlyMask mask;
};

// The data folder that this process holds, from its check until the game's run is over.
std::optional<HeldDataFolder>& HeldFolder() {
    static std::optional<HeldDataFolder> held;
    return held;
}

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view why) {
    throw DataFolderError(fmt::format("cannot keep the player's files in {}: {}", folder.string(), why));
}

// A newer version of the game has played the folder: this one would play it without its server, and save
// over what that one saved, so it does not start.
[[noreturn]] void RefuseANewerFolder(const std::filesystem::path& folder, int version) {
    throw DataFolderError(
        fmt::format("cannot play the player's files in {}: a newer version of the game has played them "
                    "(its server's {} is of version {}; this one reads up to {}), and they are left as they "
                    "are: play them with that version, or go back to the copy of the folder kept from "
                    "before the upgrade",
                    folder.string(), standin::Server::kDatabaseName, version, standin::kDatabaseVersion));
}

// The embedded server's database is read by the server's own code before anything of the player's is loaded,
// and before a window opens.
void RefuseANewerServer(const std::filesystem::path& folder) {
    const std::filesystem::path database = folder / standin::Server::kDatabaseName;
    if (std::error_code missing; !std::filesystem::is_regular_file(database, missing)) return;
    try {
        standin::Database::RefuseANewerFile(database);
    } catch (const standin::NewerDatabaseError& newer) {
        RefuseANewerFolder(folder, newer.version);
    } catch (const standin::DatabaseError&) {
        // The server's start says what is wrong with it, and the game plays on without it.
    }
}

// A file of the player's that is there but cannot be read now (no descriptor left, an input/output error) is
// no damaged one: the game would set it aside and start without it, so it does not start. What is no regular
// file (a FIFO, a device, links that lead round in a loop) is not opened, and is named once; the reader of
// such a name sets it aside.
void RefuseWhatCannotBeReadNow(const std::filesystem::path& folder, const std::filesystem::path& player) {
    std::vector<std::filesystem::path> files{folder / "preferences.json", folder / "pay-notices.json",
                                             folder / "device-id"};
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(player, failed)) {
        std::error_code ignored;
        if (const std::filesystem::file_status status = entry.status(ignored);
            !std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status)) {
            // The start checks the folder twice: before the window, and as the game begins.
            static std::set<std::filesystem::path> named;
            if (named.insert(entry.path()).second)
                Log::Warning("{} is no regular file, and is not read", entry.path().string());
            continue;
        }
        files.push_back(entry.path());
    }
    if (failed && failed != std::errc::no_such_file_or_directory)
        throw DataFolderError(
            fmt::format("cannot read the player's folder {} now: {}", player.string(), failed.message()));
    for (const std::filesystem::path& file : files) {
        if (const std::optional<std::string> why = Files::WhyNotReadable(file))
            throw DataFolderError(
                fmt::format("cannot read the player's file {} now: {}", file.string(), *why));
    }
}

// What the game keeps beside the player's folder in the data folder, which may be one that the player named
// and holds other files too: only these names are the game's. The embedded server's database is kept by the
// server as it opens it.
constexpr std::array kKeptFiles = {"preferences.json", "pay-notices.json", "device-id", "datatable.zip"};
constexpr const char* kBoardPictures = "boardimage";

// Whether the name is one of the kept files, its temporary (name.tmp, which a write that was cut short leaves
// and the next write reuses), or one of them set aside as damaged (name.damaged, name.damaged2).
bool IsKeptFile(std::string_view name) {
    return std::ranges::any_of(kKeptFiles, [name](std::string_view kept) {
        if (!name.starts_with(kept)) return false;
        std::string_view rest = name.substr(kept.size());
        constexpr std::string_view kAside = ".damaged";
        if (rest.empty() || rest == ".tmp") return true;
        if (!rest.starts_with(kAside)) return false;
        rest.remove_prefix(kAside.size());
        return std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; });
    });
}

// Every file that the game keeps is the player's alone, as this version makes it, also where an earlier one
// made it under a wider mask: before any of them is opened, each that others may read is narrowed, and so
// are the game's own folders. Nothing else in the data folder is touched.
void KeepThePlayersFiles(const std::filesystem::path& folder, const std::filesystem::path& player) {
    namespace fs = std::filesystem;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        if (IsKeptFile(entry.path().filename().string())) Files::NarrowToTheOwner(entry.path());
    }
    for (const fs::path& kept : {player, folder / kBoardPictures}) {
        if (!Files::NarrowToTheOwner(kept)) continue;
        failed.clear();
        for (auto entry = fs::recursive_directory_iterator(
                 kept, fs::directory_options::skip_permission_denied, failed);
             !failed && entry != fs::end(entry); entry.increment(failed)) {
            // A folder that cannot be narrowed (another user's) is not gone into.
            std::error_code ignored;
            if (!Files::NarrowToTheOwner(entry->path()) && entry->is_directory(ignored) &&
                !entry->is_symlink(ignored))
                entry.disable_recursion_pending();
        }
    }
}

// A folder that the player named keeps its mode: it may be the home, or hold what others share.
void SayWhoMayList(const std::filesystem::path& folder) {
    constexpr auto kOthers = std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
    std::error_code failed;
    const std::filesystem::perms mode = std::filesystem::status(folder, failed).permissions();
    static std::set<std::filesystem::path> said;  // the start checks the folder twice
    if (!failed && (mode & kOthers) != std::filesystem::perms::none && said.insert(folder).second)
        Log::Warning(
            "{} is of mode {:o}: other users of this machine may list it, though the player's files "
            "in it are the player's alone",
            folder.string(), static_cast<unsigned>(mode));
}

}  // namespace

// Two copies of the game on one folder would each save over what the other granted, and could take the same
// order id; so the second is refused before its window opens, as a folder that cannot hold a file is.
void Application::CheckDataFolder(const Options& options) {
    namespace fs = std::filesystem;
    Files::SettleHome();
    const bool isNamed = !options.dataDirectory.empty();
    const fs::path folder = isNamed ? options.dataDirectory : Files::DataDirectory();
    // Before anything in the folder is made or narrowed, so that a folder refused is left as it was.
    if (options.server == "embedded") RefuseANewerServer(folder);
    // The game's own folder is one that no other user of the machine may open: the default, as the game
    // makes it or as an earlier version left it, and one that the game makes for the player. A folder that
    // the player names keeps its mode; what the game keeps in it is the player's alone all the same.
    const bool isMade = Files::MakeOwnersFolder(folder);
    if (const std::optional<std::string> why = Files::WhyNotWritable(folder)) Refuse(folder, *why);
    if (!isNamed) {
        Files::KeepToTheOwner(folder);
    } else if (!isMade) {
        SayWhoMayList(folder);
    }
    // The player's own folder is made by the first save; one that is there must take files too.
    const fs::path player = folder / std::to_string(UserInfo::PlayerUID);
    if (std::error_code error; fs::exists(fs::symlink_status(player, error))) {
        if (const std::optional<std::string> why = Files::WhyNotWritable(player)) Refuse(player, *why);
    }
    RefuseWhatCannotBeReadNow(folder, player);
    KeepThePlayersFiles(folder, player);
    std::error_code error;
    const fs::path same = fs::canonical(folder, error);
    std::optional<HeldDataFolder>& held = HeldFolder();
    if (held && held->folder == same) return;
    held.reset();
    std::optional<Files::FolderLock> lock = Files::FolderLock::Take(folder);
    if (!lock) Refuse(folder, "another copy of the game is using it");
    held.emplace(same, std::move(*lock));
}

// The embedded server's socket in the folder goes with it meanwhile, for the other's own.
void Application::WithoutTheDataFolder(const std::function<void()>& action) {
    std::optional<HeldDataFolder>& held = HeldFolder();
    if (!held) return action();
    const std::filesystem::path folder = held->folder;
    standin::Server* server = g_running ? g_running->EmbeddedServer() : nullptr;
    held.reset();
    // Its database too, which one process has at a time.
    const auto meanwhile = [&] {
        action();
        std::optional<Files::FolderLock> lock = Files::FolderLock::Take(folder);
        if (!lock) Refuse(folder, "another copy of the game is using it");
        held.emplace(folder, std::move(*lock));
    };
    server ? server->WithoutTheDatabase(meanwhile) : meanwhile();
}

Application::Application(const Options& options) {
    // The allocator would give each thread that allocates (the disk writer, the picture loader, the embedded
    // server's workers) a heap of its own, and keep what each once held: a resident size that grows with the
    // game's threads, not with its data. Two heaps serve them all.
    mallopt(M_ARENA_MAX, kHeaps);
    CheckDataFolder(options);
    if (!options.dataDirectory.empty()) Files::SetDataDirectory(options.dataDirectory);
    m_phone.emplace(Files::DataDirectory(), options.phoneDirectory.empty()
                                                ? Files::UserDataDirectory() / "nuvifin-phone"
                                                : options.phoneDirectory);
    Screen::SetSize(options.size.x, options.size.y);
    Lang::SetStartLanguage(LanguageNamed(options.language));
    for (const std::string& name : options.devSwitches) DevSwitch::Set(name, true);
    ChooseServer(options.server, options.serverConfig);
    const std::string server = URL::Resolve("{server}");
    // The embedded server is the one in this data folder, whatever port it listens at.
    std::error_code failed;
    const std::string serverName =
        options.server == "embedded"
            ? "embedded in " +
                  std::filesystem::absolute(Files::DataDirectory(), failed).lexically_normal().string()
            : server;
    m_phone->SetServer(server, server.empty() ? "" : NoticeKey(options.serverConfig), serverName,
                       m_server ? m_server->Id() : "");
    // The store's sheet names a jewel pack on offer by what it gives: the operator's offer, as the game
    // grants it.
    standin::NameOffersBy(
        [](const std::string& product) { return ProductCollection::JewelsOnOffer(product); });
    // Nor does it take money for what the game no longer sells, in a sheet that opened before.
    standin::EndSalesBy([](const std::string& product) { return ProductCollection::SoldUntil(product); });
    // And it takes money for a pack that the game sells once only on the server's word.
    standin::SellOnceBy([](const std::string& product) { return ProductCollection::SoldOnce(product); });
    Scene::LoadNow(options.firstScene);
    g_running = this;
}

Application::~Application() {
    if (g_running == this) g_running = nullptr;
    Frame::Clear();
    DiskWriter::WaitForAll();
    // The phone and the embedded server write their last as they close: all of it gets to the folder, under
    // the player's own mask, before another copy may hold it.
    m_phone.reset();
    m_server.reset();
    DiskWriter::WaitForAll();
    DiskWriter::ForgetWhatWaits();
    HeldFolder().reset();
}

// A server that cannot start is no reason not to fish. The embedded one serves this game alone: it listens
// on a socket in the player's folder, which only the player may open, and its socket channel's port is
// open only while that channel is on.
void Application::ChooseServer(const std::string& choice, const std::filesystem::path& config) {
    if (choice == "off") return;
    if (choice != "embedded") return URL::SetServer(choice);
    try {
        m_server = std::make_unique<standin::Server>(
            standin::ServerOptions{.database = Files::DataDirectory() / standin::Server::kDatabaseName,
                                   .config = config.empty() ? standin::ServerConfig::ShippedFile() : config,
                                   .unixSocket = Files::DataDirectory() / kServerSocketName,
                                   .socketChannel = kSocketSwitch.IsOn(),
                                   .tasksToLeave = kTasksOfTheGameAfterItsServer});
        URL::SetServer(m_server->Address());
    } catch (const standin::NewerDatabaseError& newer) {
        RefuseANewerFolder(Files::DataDirectory(), newer.version);
    } catch (const std::exception& error) {
        Log::Warning("playing without a server: {}", error.what());
    }
}

// The payment channel's key for the server's notices: the embedded server's, or else the one in the
// configuration that the game was given for the server it speaks to.
std::string Application::NoticeKey(const std::filesystem::path& config) const {
    if (m_server) return m_server->NoticeKey();
    try {
        return standin::ServerConfig::Load(config.empty() ? standin::ServerConfig::ShippedFile() : config)
            .noticeKey;
    } catch (const std::exception& error) {
        Log::Warning("payments: no key to sign their notices with, so the server will refuse them: {}",
                     error.what());
        return "";
    }
}

void Application::Quit() {
    Lifecycle::Quit();
}

}  // namespace nv
