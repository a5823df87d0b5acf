#include <array>
#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// A game that could save nothing is not played: it says which folder, and stops before the title.
TEST(DataFolder, ThatCannotHoldAFileStopsTheGameWithOneLineAndStatusTwo) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "a file";
    ASSERT_TRUE(Files::WriteAtomic(file, "not a folder"));
    const std::filesystem::path output = folder.Path() / "output";
    // The player's own folder is a file: the game would play a new player, and upload it.
    const std::filesystem::path data = folder.Path() / "data";
    ASSERT_TRUE(Files::WriteAtomic(data / std::to_string(UserInfo::PlayerUID), "not a folder"));
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);  // as the game leaves it: no line
    for (const std::filesystem::path& dataDir : {file, file / "below", data}) {
        const std::string command =
            fmt::format("'{}' --data-dir '{}' >'{}' 2>&1", (Files::ProgramDirectory() / "nuvifin").string(),
                        dataDir.string(), output.string());
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_THAT(Files::Read(output).value_or(""),
                    testing::MatchesRegex(dataDir == data
                                              ? "error: cannot keep the player's files in .*data/77777: .*\n"
                                              : "error: cannot keep the player's files in .*a file.*\n"));
    }
    EXPECT_EQ(Files::Read(file), "not a folder");
    EXPECT_EQ(Files::WhyNotWritable(folder.Path() / "new" / "folder"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "new" / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "new" / "folder"));
}

// A player folder that may not be written would have every save fail while the game uploads from memory: the
// start stops, naming it.
TEST(DataFolder, WhosePlayerFolderMayNotBeWrittenStopsTheStartNamingThatFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path player = folder.Path() / std::to_string(UserInfo::PlayerUID);
    std::filesystem::create_directories(player);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(player, static_cast<std::filesystem::perms>(0555));
    // Permissions do not hold for the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    ASSERT_EQ(seteuid(self == 0 ? kNobody : self), 0);
    std::string refused;
    try {
        Application::CheckDataFolder(Options{.dataDirectory = folder.Path()});
    } catch (const DataFolderError& error) {
        refused = error.what();
    }
    ASSERT_EQ(seteuid(self), 0);
    std::filesystem::permissions(player, std::filesystem::perms::all);
    EXPECT_THAT(refused, testing::MatchesRegex("cannot keep the player's files in .*/77777: .*"));
}

// A sound file of the player's that cannot be opened now (here: it may not be read) is no damaged one: the
// start stops, naming it, and the file stays as it is.
TEST(DataFolder, WithAFileThatCannotBeReadNowStopsTheStartNamingThatFile) {
    const TemporaryFolder folder;
    const std::filesystem::path player = folder.Path() / std::to_string(UserInfo::PlayerUID);
    std::filesystem::create_directories(player);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(player, std::filesystem::perms::all);
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    for (const std::filesystem::path& file :
         {folder.Path() / "preferences.json", folder.Path() / "device-id", player / "d_main.wtf"}) {
        SCOPED_TRACE(file.filename().string());
        ASSERT_TRUE(Files::WriteAtomic(file, "{\"sound\":1}"));
        std::filesystem::permissions(file, std::filesystem::perms::none);
        ASSERT_EQ(seteuid(self == 0 ? kNobody : self), 0);
        std::string refused;
        try {
            Application::CheckDataFolder(Options{.dataDirectory = folder.Path()});
        } catch (const DataFolderError& error) {
            refused = error.what();
        }
        ASSERT_EQ(seteuid(self), 0);
        EXPECT_EQ(refused,
                  fmt::format("cannot read the player's file {} now: Permission denied", file.string()));
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(Files::Read(file), "{\"sound\":1}");
        std::filesystem::remove(file);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path(), player) << "nothing set aside";
}

// A FIFO, a file far larger than any that the game writes, or symbolic links that lead round in a loop, in
// any of the player's files that the start reads, neither hangs nor stops the start, nor is read whole: a
// line names it, and the game goes on without it.
constexpr std::uintmax_t kHuge = 1u << 30;

TEST(DataFolder, WithAFifoAFileFarTooLargeOrALinkLoopStartsWithoutItAndSaysSo) {
    enum class Kind { Fifo, Huge, Loop };
    struct Case {
        std::string name;
        Kind kind;
        bool setAside;  // by its reader; a name that the start does not read stays
    };
    std::vector<Case> cases;
    for (const char* name :
         {"77777/d_main.wtf", "preferences.json", "pay-notices.json", "77777/od.wtf", "device-id"}) {
        for (const Kind kind : {Kind::Fifo, Kind::Huge, Kind::Loop}) cases.push_back({name, kind, true});
    }
    cases.push_back({"77777/recommend.wtf", Kind::Fifo, false});
    cases.push_back({"77777/recommend.wtf", Kind::Loop, false});
    for (const Case& c : cases) {
        constexpr std::array kKinds{" as a FIFO", " of 2 GB", " as a loop"};
        SCOPED_TRACE(c.name + kKinds[static_cast<int>(c.kind)]);
        const TemporaryFolder folder;
        const std::string data = folder.Path().string();
        ASSERT_EQ(PilotRun::Of({"--data-dir", data, "--save", "level7"}, "quit\n").exitCode, 0);
        const std::filesystem::path file = folder.Path() / c.name;
        const std::filesystem::path other = file.string() + ".other";
        std::filesystem::remove(file);
        switch (c.kind) {
            case Kind::Fifo: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); break;
            case Kind::Huge:
                ASSERT_TRUE(Files::WriteAtomic(file, "{"));
                std::filesystem::resize_file(file, std::uintmax_t{2} << 30);  // sparse: takes no room
                break;
            case Kind::Loop:
                std::filesystem::create_symlink(other.filename(), file);
                std::filesystem::create_symlink(file.filename(), other);
                break;
        }
        const PilotRun run = PilotRun::Of({"--data-dir", data}, "wait 8\nstate\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr(file.string())) << run.output;
        std::error_code ignored;
        const std::filesystem::file_status there = std::filesystem::symlink_status(file, ignored);
        const bool stays = std::filesystem::exists(there) &&
                           (std::filesystem::is_fifo(there) || std::filesystem::is_symlink(there) ||
                            std::filesystem::file_size(file, ignored) > kHuge);
        EXPECT_EQ(stays, !c.setAside);
    }
}

// A second copy of the game would save over what the first one granted, and could take the same order id: it
// is refused before its window opens, or before the pilot writes a prepared save over the files, and once the
// first is over a start goes on.
TEST(DataFolder, ThatAnotherCopyOfTheGameHoldsRefusesASecondStartWithOneLineAndStatusTwo) {
    const TemporaryFolder folder;
    PilotOptions options{.save = PreparedSave::Named("level7")};
    options.game.server = "off";
    options.game.dataDirectory = folder.Path();
    auto first = std::make_unique<Pilot>(options);
    first->AwaitThat("the home scene", UISceneManager::IsInMain);
    UserInfo::UserData().SetGold(4321);
    ASSERT_TRUE(UserInfo::SaveNow("FightingEnd"));
    DiskWriter::WaitForAll();
    const std::optional<std::string> saved = Files::Read(UserInfo::RootPath() + "d_main.wtf");

    const std::filesystem::path output = folder.Path() / "output";
    const auto start = [&](const char* program, const char* more) {
        const std::string command = fmt::format(
            "echo 'wait 0.1' | timeout 60 '{}' --data-dir '{}' --server off {} >'{}' 2>&1",
            (Files::ProgramDirectory() / program).string(), folder.Path().string(), more, output.string());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(start("nuvifin", ""), 2);
    EXPECT_THAT(Files::Read(output).value_or(""),
                testing::MatchesRegex("error: cannot keep the player's files in .*: another copy of the game "
                                      "is using it\n"));
    EXPECT_EQ(start("pilot", "--save returning -"), 2);
    EXPECT_THAT(Files::Read(output).value_or(""),
                testing::MatchesRegex("pilot: cannot keep the player's files in .*: another copy of the game "
                                      "is using it\n"));
    EXPECT_TRUE(Files::Read(UserInfo::RootPath() + "d_main.wtf") == saved) << "the first copy's save stands";

    first.reset();
    EXPECT_EQ(start("pilot", "-"), 0) << Files::Read(output).value_or("");
}

// A folder that a newer version of the game has played (its server's database is of a later version) is not
// played without its server, nor saved over, not even by the pilot's prepared save: the start stops with one
// line that says so, and leaves it as it is.
TEST(DataFolder, ThatANewerVersionPlayedIsRefusedWithOneLineAndLeftAsItIs) {
    const TemporaryFolder folder;
    {
        standin::Database newer(folder.Path() / standin::Server::kDatabaseName);
        newer.Run("CREATE TABLE later (what TEXT)");
        newer.SetVersion(standin::kDatabaseVersion + 1);
    }
    // Open to others, as an earlier version may have left them: a folder refused is not narrowed either.
    const std::filesystem::path database = folder.Path() / standin::Server::kDatabaseName;
    const std::filesystem::path preferences = folder.Path() / "preferences.json";
    ASSERT_TRUE(Files::WriteAtomic(preferences, "{}"));
    const auto open = std::filesystem::perms(0644);
    std::filesystem::permissions(database, open);
    std::filesystem::permissions(preferences, open);
    const std::string before = Files::Read(database).value_or("");
    const std::filesystem::path main = folder.Path() / std::to_string(UserInfo::PlayerUID) / "d_main.wtf";
    ASSERT_TRUE(Files::WriteAtomic(main, "{\"t1\": 30}"));
    const std::filesystem::path output = folder.Path() / "output";
    const std::string command =
        fmt::format("echo 'wait 0.1' | timeout 60 '{}' --data-dir '{}' --save level7 - >'{}' 2>&1",
                    (Files::ProgramDirectory() / "pilot").string(), folder.Path().string(), output.string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_THAT(
        Files::Read(output).value_or(""),
        testing::MatchesRegex("pilot: cannot play the player's files in .*: a newer version of the game "
                              "has played them .*the copy of the folder kept from before the "
                              "upgrade\n"));
    EXPECT_EQ(Files::Read(main), "{\"t1\": 30}") << "nothing saved over it";
    EXPECT_EQ(Files::Read(database), before) << "byte for byte";
    EXPECT_EQ(std::filesystem::status(database).permissions(), open);
    EXPECT_EQ(std::filesystem::status(preferences).permissions(), open);
    EXPECT_EQ(standin::Database(folder.Path() / standin::Server::kDatabaseName).Version(),
              standin::kDatabaseVersion + 1);
}

// The disk fills up: a start is refused, and a save later in play tells the player once and keeps the old
// files.
TEST(DataFolder, ThatFillsUpDuringPlayIsToldOnceAndAStartIsRefused) {
    PilotOptions options{.save = PreparedSave::Named("level7")};
    options.game.server = "off";
    Pilot pilot(options);
    pilot.AwaitThat("the home scene", UISceneManager::IsInMain);
    pilot.Wait(2);
    const std::optional<std::string> before = Files::Read(UserInfo::RootPath() + "d_main.wtf");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{2, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(Application::CheckDataFolder(Options{.dataDirectory = Files::DataDirectory()}),
                 DataFolderError);
    UserInfo::UserData().SetGold(12345);
    for (int save = 0; save < 3; ++save) {
        UserInfo::SaveNow("FightingEnd");
        pilot.Wait(0.5f);
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(Sight::TextOf("ViewTiny_Common/**/content"), testing::HasSubstr("could not be saved"));
    pilot.Run("back\nwait 1");
    EXPECT_FALSE(Sight::Find("ViewTiny_Common"));
    EXPECT_EQ(Files::Read(UserInfo::RootPath() + "d_main.wtf"), before);
}

std::string ModeOf(const std::filesystem::path& path) {
    return fmt::format("{:o}", static_cast<int>(std::filesystem::symlink_status(path).permissions()));
}

// Under the usual mask, 022, what a program makes is for anyone on the machine to read. The player's save,
// orders and device id are the player's alone: the folder that the game makes is one that no other user may
// open, and what the game makes in it is the player's alone. A folder that the player names and that is there
// keeps its mode (it may be the home, or a kernel's folder that is then refused), and a line says that others
// may list it. The folder that the game makes for a name that ends in a slash is the one so named.
TEST(DataFolder, IsThePlayersAloneWhateverTheMask) {
    namespace fs = std::filesystem;
    const TemporaryFolder parent;
    fs::permissions(parent.Path(), static_cast<fs::perms>(0755));
    const fs::path fresh = parent.Path() / "nuvifin";
    const fs::path earlier = parent.Path() / "earlier";
    fs::create_directories(earlier / std::to_string(UserInfo::PlayerUID));
    fs::permissions(earlier, static_cast<fs::perms>(0755));
    const fs::path shared = parent.Path() / "shared";  // its files go to its group, as its owner set it
    fs::create_directories(shared);
    fs::permissions(shared, static_cast<fs::perms>(02775));

    const mode_t usual = ::umask(022);
    const struct {
        fs::path folder;
        const char* mode;
        std::string said;
    } kCases[] = {
        {fresh, "700", ""},
        {parent.Path() / "typed" / "", "700", ""},  // named with a slash at its end, as a shell completes it
        {earlier, "755", earlier.string() + " is of mode 755: other users of this machine may list it"},
        {shared, "2775", shared.string() + " is of mode 2775: other users of this machine may list it"},
    };
    for (const auto& [folder, mode, said] : kCases) {
        const PilotRun run = PilotRun::Of({"--data-dir", folder.string()}, "wait 8\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ModeOf(folder), mode) << folder;
        EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("was open to other users"))) << folder;
        if (said.empty()) {
            EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("may list it"))) << folder;
        } else {
            EXPECT_THAT(run.output, testing::HasSubstr(said));
        }
    }
    ::umask(usual);

    for (const fs::path& folder : {fresh, earlier, shared}) {
        std::set<std::string> made;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            made.insert(entry.path().lexically_relative(folder).string());
            EXPECT_THAT(ModeOf(entry.path()), testing::MatchesRegex("2?[67]00")) << entry.path();
        }
        for (const char* name :
             {"server.sqlite", "preferences.json", "device-id", "77777", "77777/d_main.wtf"})
            EXPECT_TRUE(made.contains(name)) << folder << ": " << name;
    }
}

// The default folder is the game's own, and an earlier version's is narrowed; but only once it is known to
// hold the player's files. Neither it nor a folder that the player names is changed where the start stops
// there, as on a kernel's folder. The game goes no further than its window here, which it cannot open.
TEST(DataFolder, IsNarrowedOnlyOnceItCanHoldThePlayersFiles) {
    namespace fs = std::filesystem;
    const TemporaryFolder parent;
    const fs::path named = parent.Path() / "named";
    const fs::path ownDefault = parent.Path() / "nuvifin";
    for (const fs::path& folder : {named, ownDefault}) {
        fs::create_directories(folder);
        fs::permissions(folder, static_cast<fs::perms>(0755));
    }
    const fs::path output = parent.Path() / "output";
    const struct {
        std::string arguments;
        bool canHoldAFile;
        int status;
        fs::path folder;
        const char* mode;
    } kCases[] = {
        {"--data-dir " + named.string(), false, 2, named, "755"},
        {"", false, 2, ownDefault, "755"},
        {"", true, 1, ownDefault, "700"},
    };
    for (const auto& [arguments, canHoldAFile, status, folder, mode] : kCases) {
        // Its output goes through a pipe, which the limit on a file's size does not hold back.
        const std::string command = fmt::format(
            "bash -c \"(trap '' XFSZ; {} XDG_DATA_HOME={} SDL_VIDEODRIVER=none-such exec {} --size 540x960 "
            "{}) "
            "2>&1 | cat >{}; exit \\${{PIPESTATUS[0]}}\"",
            canHoldAFile ? "" : "ulimit -f 0;", parent.Path().string(),
            (Files::ProgramDirectory() / "nuvifin").string(), arguments, output.string());
        const int exit = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(exit));
        EXPECT_EQ(WEXITSTATUS(exit), status) << arguments << Files::Read(output).value_or("");
        EXPECT_EQ(ModeOf(folder), mode) << arguments;
    }
    EXPECT_THAT(Files::Read(output).value_or(""),
                testing::HasSubstr(ownDefault.string() +
                                   " was open to other users of this machine: its mode 755 is now 700"));
}

// A folder as an earlier version left it, whose files were made under the mask 022, in the player's own
// folder, where the player keeps other files too: every file that the game keeps is narrowed as the game
// starts, and the database before the library makes its log and index beside it, which it would give the
// database's mode. Nothing else is touched, nor anything through a link.
TEST(DataFolder, WhatAnEarlierVersionLeftOpenIsThePlayersAloneAndNothingElse) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "home";
    ASSERT_EQ(PilotRun::Of({"--data-dir", data.string()}, "home\ngofishing 1\nfish 1\nquit\n").exitCode, 0);
    ASSERT_TRUE(Files::WriteAtomic(data / "notes.txt", "the player's own"));
    ASSERT_TRUE(
        Files::WriteAtomic(data / "preferences.json.tmp", "{}"));  // a write cut short; the next reuses it
    ASSERT_TRUE(Files::WriteAtomic(data / "device-id.damaged1", "kept aside"));
    ASSERT_TRUE(Files::WriteAtomic(data / "device-id.old", "the player's own"));
    ASSERT_TRUE(Files::WriteAtomic(data / "Temp" / "list.txt", "the player's own"));
    ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "elsewhere.txt", "the player's own"));
    fs::create_symlink(folder.Path() / "elsewhere.txt", data / "pay-notices.json.damaged1");
    std::set<fs::path> before;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (entry.is_symlink()) continue;
        fs::permissions(entry.path(), static_cast<fs::perms>(entry.is_directory() ? 0755 : 0644));
        before.insert(entry.path());
    }
    for (const char* name : {"server.sqlite", "preferences.json", "device-id", "77777/d_main.wtf",
                             "77777/od.wtf", "77777/previous/d_main.wtf"})
        EXPECT_TRUE(before.contains(data / name)) << name;

    const PilotRun run = PilotRun::Of({"--data-dir", data.string()}, "wait 3\nkill\n");  // its log stays
    EXPECT_THAT(run.output,
                testing::HasSubstr((data / "server.sqlite").string() +
                                   " was open to other users of this machine: its mode 644 is now 600"));
    const std::set<fs::path> theirs{data,
                                    data / "notes.txt",
                                    data / "Temp",
                                    data / "Temp" / "list.txt",
                                    data / "device-id.old",
                                    folder.Path() / "elsewhere.txt"};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (entry.is_symlink()) continue;
        const char* mode = theirs.contains(entry.path()) ? (entry.is_directory() ? "755" : "644")
                                                         : (entry.is_directory() ? "700" : "600");
        EXPECT_EQ(ModeOf(entry.path()), mode) << entry.path();
    }
    for (const char* name : {"server.sqlite-wal", "server.sqlite-shm"})
        EXPECT_EQ(ModeOf(data / name), "600") << name;
}

// The phone and the embedded server close before the folder is let go: another copy that takes the folder
// then finds nothing of this one's still open there, neither the server's socket nor its database's log.
TEST(DataFolder, IsLetGoOnlyOnceTheEmbeddedServerHasClosed) {
    const TemporaryFolder folder;
    PilotOptions options;
    options.game.dataDirectory = folder.Path();
    std::optional<Pilot> pilot(std::in_place, options);
    ASSERT_TRUE(pilot->Game().EmbeddedServer());
    pilot->Wait(1);
    const std::filesystem::path socket = folder.Path() / "server.sock";
    const std::filesystem::path log = folder.Path() / "server.sqlite-wal";
    ASSERT_TRUE(Files::Exists(socket) && Files::Exists(log));

    std::vector<std::string> leftOpen;
    std::thread anotherCopy([&] {
        std::optional<Files::FolderLock> taken;
        while (!taken) taken = Files::FolderLock::Take(folder.Path());
        for (const std::filesystem::path& path : {socket, log})
            if (Files::Exists(path)) leftOpen.push_back(path.filename().string());
    });
    pilot.reset();
    anotherCopy.join();
    EXPECT_THAT(leftOpen, testing::IsEmpty());
}

}  // namespace
}  // namespace nv
