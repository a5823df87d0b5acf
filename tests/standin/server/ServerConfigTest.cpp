// Every setting is read against its type and its range: a bad one stops the server with one line that names
// the file and the key, status 2 for nuvifin-server, and the game plays without a server.

#include <fstream>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "pilot/Pilot.h"
#include "standin/server/Bounds.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

struct BadSetting {
    const char* file;
    const char* named;  // what the message must name
};

// Deep enough to end the process on the stack, were it taken.
const std::string kDeeplyNested = "{\"board\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
const std::string kLongPrefix = "{\"payment\": {\"orderPrefix\": \"" + std::string(200, 'N') + "\"}}";
#define NV_PRIZES R"(["1", "1", "1", "1", "1", "1"])"

// One code more than a section may have: each player may use each once, and the table of uses has room
// for so many.
std::string TooManyCodes(const std::string& before, const std::string& item, const std::string& after) {
    std::string text = before;
    for (int i = 0; i <= kMostGiftCodes; ++i)
        text += fmt::format("{}{{\"code\": \"C{}\", {}}}", i == 0 ? "" : ", ", i, item);
    return text + after;
}
const std::string kTooManyCodes =
    TooManyCodes(R"({"giftCodes": {"codes": [)", R"("items": [{"equipId": "x", "count": 1}])", "]}}");
const std::string kTooManySocketCodes =
    TooManyCodes(R"({"socket": {"giftCodes": [)", R"("itemList": [{"id": "x", "total": 1}])", "]}}");

const BadSetting kBadSettings[] = {
    {kDeeplyNested.c_str(), "nest"},
    {"null", "holds no object"},
    {"[1, 2]", "holds no object"},
    {"{\"rank\": \"fast\"}", "rank must be an object"},
    {"{\"rank\": {\"top\": -1, \"near\": 5}}", "rank.top"},
    {"{\"rank\": {\"top\": \"3\"}}", "rank.top"},
    {"{\"rank\": {\"near\": 1.5}}", "rank.near"},
    {"{\"payment\": {\"orderPrefix\": 5}}", "payment.orderPrefix"},
    {"{\"payment\": {\"orderPrefix\": \"test\"}}", "payment.orderPrefix"},
    {"{\"payment\": {\"appleBundle\": []}}", "payment.appleBundle"},
    {"{\"payment\": {\"noticeKey\": 12}}", "payment.noticeKey"},
    {"{\"social\": {\"maxFriends\": \"many\"}}", "social.maxFriends"},
    {"{\"social\": {\"players\": 7}}", "social.players"},
    {"{\"social\": {\"players\": \"nowhere.jsonc\"}}", "nowhere.jsonc"},
    {"{\"feedback\": {\"longest\": 1.5}}", "feedback.longest"},
    {"{\"feedback\": {\"longestContact\": 0}}", "feedback.longestContact"},
    {"{\"socket\": {\"port\": 99999}}", "socket.port"},
    {"{\"socket\": {\"giftCodes\": 3}}", "socket.giftCodes"},
    {"{\"socket\": {\"giftCodes\": [{\"code\": \"A\", \"itemList\": [{\"id\": \"x\", \"total\": -5}]}]}}",
     "socket.giftCodes"},
    {"{\"socket\": {\"privateKey\": 5}}", "socket.privateKey"},
    {"{\"socket\": \"on\"}", "socket must be an object"},
    {"{\"oldestApk\": \"new\"}", "oldestApk"},
    {"{\"noticeCount\": -1}", "noticeCount"},
    {"{\"board\": [1]}", "board"},
    {"{\"board\": {\"announcements\": 4}}", "board.announcements"},
    {"{\"timedEvents\": [{\"every\": 3, \"announcement\": {}}]}", "timedEvents"},
    {"{\"timedEvents\": [{\"announcement\": {}}]}", "timedEvents"},
    {"{\"competition\": {\"windowMinutes\": -5}}", "competition.windowMinutes"},
    {"{\"competition\": {\"sessions\": 1}}", "competition.sessions"},
    {"{\"giftCodes\": {\"codes\": {\"a\": 1}}}", "giftCodes.codes"},
    {"{\"giftCodes\": []}", "giftCodes must be an object"},
    {"{\"giftCodes\": {\"codes\": [{\"code\": \"A\", \"items\": [{\"equipId\": \"x\", \"count\": 0}]}]}}",
     "giftCodes.codes"},
    {"{\"giftCodes\": {\"codes\": [{\"code\": \"\"}]}}", "giftCodes.codes"},
    // Taken at the start once, they broke requests later.
    {R"({"competition": {"sessions": [{"number": 1, "start": "25:00", "end": "26:00"}]}})",
     "competition.sessions"},
    {R"({"competition": {"sessions": [{"number": 1, "start": "14:00", "end": "12:00"}]}})",
     "competition.sessions"},
    {R"({"competition": {"sessions": [{"number": 9, "start": "12:00", "end": "14:00"}]}})",
     "competition.sessions"},
    {R"({"competition": {"sessions": [{"number": 1, "start": "9:00", "end": "14:00"}]}})",
     "competition.sessions"},
    {R"({"competition": {"tiers": []}})", "competition.tiers"},
    {R"({"competition": {"tiers": [{"icon": "AllIcon", "fish": ["F"], "rewards": ["x"]}]}})",
     "competition.tiers"},
    // AllIcon gives jewels and gold, each of its prizes "jewels_gold".
    {R"({"competition": {"tiers": [{"icon": "AllIcon", "fish": ["F"], "rewards": )" NV_PRIZES R"(}]}})",
     "competition.tiers"},
    {R"({"competition": {"tiers": [{"icon": "starIcon", "fish": ["F"], "rewards": )" NV_PRIZES R"(}]}})",
     "competition.tiers"},
    {R"({"competition": {"tiers": [{"icon": "goldIcon", "fish": [], "rewards": )" NV_PRIZES R"(}]}})",
     "competition.tiers"},
    {R"({"timedEvents": [{"every": "week", "from": 40, "days": 2, "announcement": {}}]})", "timedEvents"},
    {R"({"timedEvents": [{"every": "month", "from": 0, "days": 2, "announcement": {}}]})", "timedEvents"},
    {R"({"giftCodes": {"codes": [{"code": "TWICE"}, {"code": "twice"}]}})", "giftCodes.codes"},
    {R"({"socket": {"giftCodes": [{"code": "TWICE"}, {"code": "twice"}]}})", "socket.giftCodes"},
    {kLongPrefix.c_str(), "payment.orderPrefix"},
    {R"({"payment": {"orderPrefix": "N\"V"}})", "payment.orderPrefix"},
    {kTooManyCodes.c_str(), "giftCodes.codes must be a list of at most 32 codes"},
    {kTooManySocketCodes.c_str(), "socket.giftCodes must be a list of at most 32 codes"},
    // Taken, they sold a pack of 60 jewels for none, and an event of one day that never ran.
    {R"({"activities": {"payactivitys": [{"name": "jewel_6_ol", "ActivityType": 1, "addCount": 0, "price": 1}]}})",
     "activities.payactivitys[0].addCount: the offer on jewel_6_ol gives 0 jewels, fewer than the pack's 60"},
    {R"({"activities": {"payactivitys": [{"name": "jewel_60_ol", "ActivityType": 2, "price": 60}]}})",
     "jewel_60_ol gives 0 jewels"},
    {R"({"timedEvents": [{"from": "2026-12-31", "to": "2026-12-31", "announcement": {"type": 24}}]})",
     "timedEvents[0]: the rule from 2026-12-31 to 2026-12-31 never runs"},
    {R"({"timedEvents": [{"from": "2027-01-02", "to": "2027-01-01 12:00:00", "announcement": {}}]})",
     "never runs"},
    // Taken, the game listed an event twice and ran it by one of them, showed a page that closes the board,
    // or lost the board at an entry that it could not read.
    {R"({"timedEvents": [{"from": "2099-01-01", "to": "2099-02-01", "announcement": {"type": 12}},
                         {"from": "2099-01-15", "to": "2099-03-01", "announcement": {"type": 13}}]})",
     "timedEvents[1].announcement.type is 13, of the event that timedEvents[0] runs too, and both run from "
     "2099-01-15 00:00:00"},
    {R"({"board": {"announcements": [{"type": 24, "LimitTime": {"StartTime": "2099-01-01", "EndTime": "2099-02-01"}}]},
         "timedEvents": [{"every": "week", "from": 1, "days": 2, "announcement": {"type": 24}}]})",
     "timedEvents[0].announcement.type is 24, of the event that board.announcements[0] runs too"},
    {R"({"timedEvents": [{"every": "month", "from": 1, "days": 40, "announcement": {"type": 25}}]})",
     "timedEvents[0]: days of an event of every month is 31 at most"},
    {R"({"timedEvents": [{"every": "week", "from": 1, "days": 2, "announcement": {}}]})",
     "timedEvents[0].announcement has no type, which the game takes as a page"},
    {R"({"timedEvents": [{"every": "week", "from": 1, "days": 2, "announcement": {"type": 14}}]})",
     "timedEvents[0].announcement has no showLevel, which the game needs of an event of type 14"},
    {R"({"board": {"announcements": [{"type": 24}]}})",
     "board.announcements[0] has no LimitTime, which the game needs of every entry of the board"},
    // Each would have served the configuration with its payment key, or the socket's key, to anyone.
    {R"({"boardPictures": "."})", "boardPictures: "},
    {R"({"boardPictures": "keys"})", "Keys.PEM, a key"},
    {R"({"boardPictures": "linked"})", "of this configuration"},
    {R"({"boardPictures": "bad.jsonc"})", "is neither a zip archive nor a folder of pictures"},
    {R"({"boardPictures": "/etc/passwd"})", "is neither a zip archive"},
};
#undef NV_PRIZES

class ServerConfigTest : public testing::Test {
protected:
    std::filesystem::path Config(const std::string& text) {
        const std::filesystem::path file = folder.Path() / "bad.jsonc";
        std::ofstream(file) << text;
        return file;
    }

    TemporaryFolder folder;
};

TEST_F(ServerConfigTest, ABadSettingIsOneLineNamingTheFileAndTheKey) {
    // Folders of pictures that hold what is no picture's to serve.
    std::filesystem::create_directories(folder.Path() / "keys");
    ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "keys" / "Keys.PEM", "-----BEGIN PRIVATE KEY-----"));
    std::filesystem::create_directories(folder.Path() / "linked");
    std::filesystem::create_symlink(folder.Path() / "bad.jsonc", folder.Path() / "linked" / "settings.png");
    for (const auto& [text, named] : kBadSettings) {
        const std::filesystem::path file = Config(text);
        try {
            const Server server({.database = folder.Path() / "server.sqlite", .config = file});
            ADD_FAILURE() << text << " was taken";
        } catch (const ConfigError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(file.string())) << text << ": " << message;
            EXPECT_NE(message.find(named), std::string::npos) << text << ": " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    // Both shipped ones are good.
    for (const std::filesystem::path& shipped : {ServerConfig::ShippedFile(), ServerConfig::QuietFile()})
        EXPECT_NO_THROW(ServerConfig::Load(shipped)) << shipped;
}

// What an operator means by an offer and by an event of one day, written as the configuration says.
TEST_F(ServerConfigTest, AnOfferOfTheWholeCountAndAnEventOfOneDayAreTaken) {
    const std::filesystem::path file = Config(R"({
        "activities": {"payactivitys": [{"name": "jewel_6_ol", "ActivityType": 1, "addCount": 60, "price": 1,
                                         "start_time": "2027-01-01", "end_time": "2027-02-01"},
                                        {"name": "jewel_60_ol", "ActivityType": 2, "addCount": 900, "price": 60,
                                         "start_time": "2027-01-01", "end_time": "2027-02-01"}]},
        "timedEvents": [{"from": "2026-12-31", "to": "2027-01-01", "announcement": {"type": 24}}]})");
    EXPECT_NO_THROW(Server({.database = folder.Path() / "server.sqlite", .config = file}));
}

// Events of one kind one after the other, or both long over, a week's event of the whole week, and a page of
// the board on a calendar: the game shows each as it runs.
TEST_F(ServerConfigTest, TimedEventsThatNeverRunTogetherAreTaken) {
    const std::filesystem::path file = Config(R"({"timedEvents": [
        {"from": "2099-01-01", "to": "2099-01-08", "announcement": {"type": 24}},
        {"from": "2099-01-08", "to": "2099-01-15", "announcement": {"type": 24}},
        {"from": "2020-01-01", "to": "2020-02-01", "announcement": {"type": 99}},
        {"from": "2020-01-15", "to": "2020-03-01", "announcement": {"type": 99}},
        {"every": "week", "from": 3, "days": 7, "announcement": {"type": 15}},
        {"every": "month", "from": 5, "days": 2, "announcement": {"type": 1, "content": "",
            "showLevel": {"minLevel": 0, "maxLevel": 100}, "versionLimit": {"apkVersion": "", "type": 0},
            "channelLimit": {"channelIds": "", "type": 0}}}]})");
    EXPECT_NO_THROW(Server({.database = folder.Path() / "server.sqlite", .config = file}));
}

// Only pictures go into the board's archive: the folder's own files, none through a link, none hidden, and
// only those that are pictures by their content, so that no hard link named as one serves another
// configuration, with its payment key.
TEST_F(ServerConfigTest, TheBoardsArchiveHoldsThePicturesOfItsFolderAlone) {
    const std::filesystem::path pictures = folder.Path() / "pictures";
    std::filesystem::create_directories(pictures / "below");
    const auto picture = [](const std::string& name) {
        return (name.ends_with(".png") ? std::string("\x89PNG\r\n\x1a\n") : std::string("\xff\xd8\xff")) +
               name;
    };
    for (const char* name :
         {"Gold.png", "Sea.JPG", ".Hidden.png", "Gold.pixels", "notes.txt", "below/In.png"})
        ASSERT_TRUE(Files::WriteAtomic(pictures / name, picture(name)));
    std::filesystem::create_symlink("/etc/passwd", pictures / "Out.png");
    std::filesystem::create_symlink(pictures / "Gold.png", pictures / "Again.png");
    const std::filesystem::path other = folder.Path() / "other.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(other, R"({"payment": {"noticeKey": "secret"}})"));
    std::filesystem::create_hard_link(other, pictures / "Settings.png");
    ASSERT_TRUE(Files::WriteAtomic(pictures / "Named.jpg", "no picture"));
    const std::filesystem::path file = Config(R"({"boardPictures": "pictures"})");
    std::vector<std::string> names;
    ReadZip(ServerConfig::Load(file).pictureArchive, "", [&](const ZipEntry& entry) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.bytes, picture(entry.name));
    });
    EXPECT_THAT(names, testing::ElementsAre("Gold.png", "Sea.JPG"));
}

// The live configuration is read from the checkout's content/ as from the copy beside the baked assets, and
// both serve the board's pictures; the game given the checkout's plays with its server.
TEST_F(ServerConfigTest, TheLiveConfigurationOfTheCheckoutServesTheBoardsPictures) {
    const std::filesystem::path checkout = std::filesystem::path(NUVIFIN_CONTENT) / "config/server.jsonc";
    for (const std::filesystem::path& file : {ServerConfig::ShippedFile(), checkout}) {
        try {
            const std::string pictures = ServerConfig::Load(file).pictureArchive;
            EXPECT_NE(pictures.find("GoldDouble.png"), std::string::npos) << file;
        } catch (const ConfigError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    PilotOptions options;
    options.game.dataDirectory = folder.Path() / "data";
    options.game.serverConfig = checkout;
    Pilot pilot(options);
    EXPECT_NE(pilot.Game().EmbeddedServer(), nullptr);
}

// Board pictures that are not there, as when their drawing was deleted, are no reason to play without the
// server: it serves the board without them, and says so in one line.
TEST_F(ServerConfigTest, BoardPicturesThatAreNotThereLeaveTheBoardWithoutThem) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    const std::filesystem::path file = Config(R"({"boardPictures": "Gone"})");
    PilotOptions options;
    options.game.dataDirectory = folder.Path() / "data";
    options.game.serverConfig = file;
    {
        Pilot pilot(options);
        EXPECT_NE(pilot.Game().EmbeddedServer(), nullptr);
    }
    Log::RemoveListener(listener);
    EXPECT_THAT(warnings, testing::Contains(file.string() +
                                            ": boardPictures: there is no Gone beside it nor among the "
                                            "game's baked assets, so the board is shown without its pictures")
                              .Times(1));
    int pictures = 0;
    ReadZip(ServerConfig::Load(file).pictureArchive, "", [&](const ZipEntry&) { ++pictures; });
    EXPECT_EQ(pictures, 0);
}

int RunServer(const std::string& arguments, const std::filesystem::path& output) {
    // A server that took its configuration would run until it is stopped.
    const std::string command = "timeout 20 " + (Files::ProgramDirectory() / "nuvifin-server").string() +
                                (arguments.find("--port") == std::string::npos ? " --port 0 " : " ") +
                                arguments + " > " + output.string() + " 2>&1 < /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ServerConfigTest, TheServerStopsWithStatus2AndAnUnopenableDatabaseIsNamed) {
    const std::filesystem::path said = folder.Path() / "said.txt";
    const std::filesystem::path config = Config("{\"rank\": {\"top\": -3}}");
    EXPECT_EQ(RunServer("--database " + (folder.Path() / "s.sqlite").string() + " --server-config " +
                            config.string(),
                        said),
              2);
    EXPECT_TRUE(Files::Read(said).value_or("").ends_with(
        "\nerror: " + config.string() + ":1: rank.top must be a whole number from 1 to 100\n"))
        << Files::Read(said).value_or("");

    // A folder is refused before anything is touched: it was narrowed to 700 by a start that then failed.
    const std::filesystem::path named = folder.Path() / "named";
    std::filesystem::create_directories(named);
    std::filesystem::permissions(named, static_cast<std::filesystem::perms>(0755));
    EXPECT_EQ(RunServer("--database " + named.string(), said), 1);
    EXPECT_EQ(Files::Read(said),
              "error: " + named.string() + " is a folder, not a database: name a file in it\n");
    EXPECT_EQ(std::filesystem::status(named).permissions(), static_cast<std::filesystem::perms>(0755));
    EXPECT_TRUE(std::filesystem::is_empty(named));

    // A folder that is not there is named, and not made; one that is a file is said to be one.
    const std::filesystem::path nowhere = folder.Path() / "nowhere" / "s.sqlite";
    EXPECT_EQ(RunServer("--database " + nowhere.string(), said), 1);
    EXPECT_NE(Files::Read(said).value_or("").find(nowhere.string() + ": there is no folder"),
              std::string::npos)
        << Files::Read(said).value_or("");
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    const std::filesystem::path file = folder.Path() / "a file";
    ASSERT_TRUE(Files::WriteAtomic(file, "no folder"));
    for (const std::filesystem::path& below : {file / "s.sqlite", file / "below" / "s.sqlite"}) {
        EXPECT_EQ(RunServer("--database '" + below.string() + "'", said), 1);
        EXPECT_EQ(Files::Read(said),
                  "error: " + below.string() + ": " + file.string() + " is a file, not a folder\n");
    }

    // A document too deep for the stack stops the start as any bad setting does.
    const std::filesystem::path deep = Config(kDeeplyNested);
    EXPECT_EQ(
        RunServer("--database " + (folder.Path() / "s.sqlite").string() + " --server-config " + deep.string(),
                  said),
        2);
    EXPECT_NE(Files::Read(said).value_or("").find("error: " + deep.string() + ": settings nest no deeper"),
              std::string::npos)
        << Files::Read(said).value_or("").substr(0, 300);
}

// Every mistake on its command line ends with one line and status 2, as the game's do; a port that is taken
// ends it with status 1 and the cause, and leaves no database behind that it made.
TEST_F(ServerConfigTest, TheServerSaysWhyItCannotStartAndLeavesNothingItMade) {
    const std::filesystem::path said = folder.Path() / "said.txt";
    const std::filesystem::path database = folder.Path() / "s.sqlite";
    for (const char* arguments : {"--port 70000", "--port -1", "--port many", "--colour blue"}) {
        EXPECT_EQ(RunServer(fmt::format("--database {} {}", database.string(), arguments), said), 2)
            << arguments;
        const std::string text = Files::Read(said).value_or("");
        EXPECT_THAT(text, testing::MatchesRegex("error: [^\n]* \\(see --help\\)\n")) << arguments;
    }
    EXPECT_THAT(Files::Read(said).value_or(""), testing::HasSubstr("--colour"));

    // Nor does it make the database before it knows the port its own: another server started at the same
    // moment on the same new file may have made it meanwhile, and would lose it to the one that failed.
    const Server taken({.database = folder.Path() / "taken.sqlite"});
    const std::string port = taken.Address().substr(taken.Address().rfind(':') + 1);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, folder.Path().c_str(), IN_CREATE), 0);
    EXPECT_EQ(RunServer(fmt::format("--database {} --port {}", database.string(), port), said), 1);
    EXPECT_EQ(Files::Read(said), "error: cannot listen on 127.0.0.1:" + port + ": Address already in use\n");
    EXPECT_FALSE(Files::Exists(database));
    EXPECT_FALSE(Files::Exists(folder.Path() / "s.sqlite-wal"));
    std::vector<std::string> made;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string_view(event->name).starts_with("s.sqlite"))
                made.emplace_back(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_THAT(made, testing::IsEmpty());
}

// As the game keeps the player's files, the server keeps what it holds to its owner, whatever the mask it
// is started with: its default folder is made 0700, or narrowed, and its database is 0600.
TEST_F(ServerConfigTest, TheServersFilesAreItsOwnersAloneWhateverTheMask) {
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) {
        return fmt::format("{:o}", static_cast<int>(fs::symlink_status(path).permissions()));
    };
    const fs::path said = folder.Path() / "said.txt";
    // Its default is a database of its own, not the one of the game played there.
    const fs::path game = folder.Path() / "share" / "nuvifin";
    const fs::path data = folder.Path() / "share" / "nuvifin-server";
    fs::create_directories(game);
    const auto run = [&](const std::string& arguments, const std::string& listening = "listening on") {
        // Stopped as an operator stops it; looked at while it runs, with the library's files beside its own.
        const std::string command = fmt::format(
            "umask 022; rm -f {}; XDG_DATA_HOME={}/share timeout 60 {} --port 0 {} > {} 2>&1 < /dev/null & "
            "server=$!; "
            "while kill -0 $server 2>/dev/null && ! grep -q listening {}; do sleep 0.1; done; "
            "find {} -name '*.sqlite-*' -printf '%m %f\\n' | sort > {}/companions.txt; "
            "kill -TERM $server 2>/dev/null; wait",
            said.string(), folder.Path().string(), (Files::ProgramDirectory() / "nuvifin-server").string(),
            arguments, said.string(), said.string(), folder.Path().string(), folder.Path().string());
        EXPECT_NE(std::system(command.c_str()), -1);
        EXPECT_THAT(Files::Read(said).value_or(""), testing::HasSubstr(listening));
        return Files::Read(folder.Path() / "companions.txt").value_or("");
    };
    EXPECT_THAT(run(""), testing::AllOf(testing::HasSubstr("600 server.sqlite-wal"),
                                        testing::Not(testing::HasSubstr("644"))));
    // A stop says so, once the database is whole: nothing is left beside it.
    EXPECT_THAT(Files::Read(said).value_or(""), testing::EndsWith("\nstopped by SIGTERM\n"));
    EXPECT_FALSE(fs::exists(data / "server.sqlite-wal"));
    EXPECT_EQ(modeOf(data), "700");
    EXPECT_EQ(modeOf(data / Server::kDatabaseName), "600");
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        EXPECT_EQ(modeOf(entry.path()), "600") << entry.path();
    EXPECT_TRUE(fs::is_empty(game));

    fs::permissions(data, static_cast<fs::perms>(02775));
    fs::permissions(data / Server::kDatabaseName, static_cast<fs::perms>(0644));
    run("");
    EXPECT_EQ(modeOf(data), "2700");
    EXPECT_THAT(Files::Read(said).value_or(""),
                testing::HasSubstr(data.string() +
                                   " was open to other users of this machine: its mode 2775 is now 2700"));

    // One that is named, as an earlier version left it in a folder that others may open: the folder keeps its
    // mode, the database does not, nor what the library makes beside it. A file that is no database is
    // refused, and keeps its mode.
    const fs::path named = folder.Path() / "named";
    fs::create_directories(named);
    fs::rename(data / Server::kDatabaseName, named / "players.sqlite");
    fs::permissions(named, static_cast<fs::perms>(0755));
    fs::permissions(named / "players.sqlite", static_cast<fs::perms>(0644));
    EXPECT_EQ(run("--database " + (named / "players.sqlite").string()),
              "600 players.sqlite-shm\n600 players.sqlite-wal\n");
    EXPECT_EQ(modeOf(named), "755");
    EXPECT_EQ(modeOf(named / "players.sqlite"), "600");
    EXPECT_THAT(Files::Read(said).value_or(""),
                testing::HasSubstr((named / "players.sqlite").string() +
                                   " was open to other users of this machine: its mode 644 is now 600"));
    ASSERT_TRUE(Files::WriteAtomic(named / "notes.txt", "the operator's own"));
    fs::permissions(named / "notes.txt", static_cast<fs::perms>(0644));
    run("--database " + (named / "notes.txt").string(), "notes.txt: file is not a database");
    EXPECT_EQ(modeOf(named / "notes.txt"), "644");
    EXPECT_EQ(Files::Read(named / "notes.txt"), "the operator's own");
}

// The game's database that is a link to a file that others may read is said, as such a file of its own is;
// what the link leads to is not changed through it.
TEST_F(ServerConfigTest, TheGameSaysWhenItsDatabaseLinksToAFileOthersMayRead) {
    namespace fs = std::filesystem;
    const fs::path outside = folder.Path() / "outside" / "players.sqlite";
    fs::create_directories(outside.parent_path());
    {
        const Server made({.database = outside, .config = ServerConfig::QuietFile()});
    }
    fs::permissions(outside, static_cast<fs::perms>(0644));
    fs::create_directories(folder.Path() / "data");
    fs::create_symlink(outside, folder.Path() / "data" / Server::kDatabaseName);
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    PilotOptions options;
    options.game.dataDirectory = folder.Path() / "data";
    {
        Pilot pilot(options);
        EXPECT_NE(pilot.Game().EmbeddedServer(), nullptr);
    }
    Log::RemoveListener(listener);
    EXPECT_THAT(warnings, testing::Contains((folder.Path() / "data" / Server::kDatabaseName).string() +
                                            " is a link to " + outside.string() +
                                            ", which other users of this machine may open: its mode 644 is "
                                            "left as it is"));
    EXPECT_EQ(fs::status(outside).permissions(), static_cast<fs::perms>(0644));
}

TEST_F(ServerConfigTest, TheGamePlaysWithoutAServerAndSaysWhy) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    const std::filesystem::path config = Config("{\"payment\": {\"orderPrefix\": 7}}");
    PilotOptions options;
    options.game.dataDirectory = folder.Path() / "data";
    options.game.serverConfig = config;
    {
        Pilot pilot(options);
        EXPECT_EQ(pilot.Game().EmbeddedServer(), nullptr);
    }
    Log::RemoveListener(listener);
    EXPECT_NE(std::ranges::find_if(warnings,
                                   [&](const std::string& line) {
                                       return line.starts_with("playing without a server: " +
                                                               config.string() + ":1: payment.orderPrefix");
                                   }),
              warnings.end());
}

// Against a server of its own, the game signs the channel's notices with the key of the configuration that it
// was given: one that cannot be read is said, where every purchase was refused without a word on why.
TEST_F(ServerConfigTest, TheGameSaysWhenItHasNoKeyForAnotherServersPaymentNotices) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    const std::filesystem::path config = folder.Path() / "nowhere.jsonc";
    PilotOptions options;
    options.game.dataDirectory = folder.Path() / "data";
    options.game.server = "http://127.0.0.1:1";  // where nothing listens
    options.game.serverConfig = config;
    {
        const Pilot pilot(options);
    }
    Log::RemoveListener(listener);
    EXPECT_NE(std::ranges::find_if(warnings,
                                   [&](const std::string& line) {
                                       return line.starts_with("payments: no key") &&
                                              line.find(config.string()) != std::string::npos;
                                   }),
              warnings.end());
}

}  // namespace
}  // namespace nv::standin
