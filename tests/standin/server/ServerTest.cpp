#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/PayNotice.h"
#include "standin/server/PeerBytes.h"
#include "standin/server/Place.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"
#include "support/ListeningSockets.h"
#include "support/StatusOfRequest.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

class ServerTest : public testing::Test {
protected:
    ServerTest() {
        Restart();
        Database database(m_options.database);
        for (const int uid : {7, 8})
            database.Run("INSERT INTO players (uid, device, since) VALUES (?, 'd', 'now')", uid);
    }

    void Restart() {
        m_server.reset();
        m_server.emplace(m_options);
    }

    HttpRequest Send(const std::string& path, std::string body, const HttpHeaders& headers = {}) {
        HttpRequest request = Http::Post(m_server->Address() + path, std::move(body), headers);
        Http::WaitForAll();
        return request;
    }

    JsonValue Cloud(const std::string& task, const std::string& body) {
        return ParseJson(Send("/cloud/" + task, task == "upload" ? Gzip(body) : body).Text());
    }

    TemporaryFolder m_folder;
    ServerOptions m_options{.database = m_folder.Path() / "server.sqlite"};
    std::optional<Server> m_server;
};

// The cloud takes only the ids that registration gave: an upload for any other stores nothing, and moves
// the next id nowhere.
TEST_F(ServerTest, TellsTheHostsTimeAndNeverGivesAnIdTwiceNorTakesOneItDidNotGive) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 5});
    EXPECT_EQ(Send("/game", "gettime=null").Text(), "2027-03-01 12:00:05.000");

    const int first = ToInt(Send("/game", R"(regv2={"IMEI":"a'); DROP TABLE players; --"})").Text());
    EXPECT_GT(first, 100000);
    for (const int64_t stranger : {int64_t{first} + 1, int64_t{2147483647}}) {
        const std::string upload =
            fmt::format(R"({{"UID":{},"IMEI":"x","Dic":{{"main":"{{\"v\":1}}"}}}})", stranger);
        EXPECT_EQ(Cloud("upload", upload)["State"], -6) << stranger;
        EXPECT_EQ(Cloud("bind", fmt::format(R"({{"UID":{},"Acct":"1","IMEI":"x"}})", stranger))["State"], -6);
        EXPECT_EQ(Cloud("info", fmt::format(R"({{"UID":{}}})", stranger))["State"], -1) << "nothing stored";
    }
    Restart();
    EXPECT_EQ(ToInt(Send("/game", "regv2={}").Text()), first + 1);
    EXPECT_EQ(Send("/game", R"(evt={"Key":"a=b"})").Text(), "ok");
}

// An id whose player gave way goes to nobody else, who would take what still names it, across a restart too;
// and a database of a server that did not keep the next id gives none that any of its tables names.
TEST_F(ServerTest, AnIdWhosePlayerGaveWayIsNeverGivenAgain) {
    const int first = ToInt(Send("/game", "regv2={}").Text());
    const int newest = ToInt(Send("/game", "regv2={}").Text());
    const auto giveWay = [&](int uid) {
        Database(m_options.database).Run("DELETE FROM players WHERE uid = ?", uid);
    };
    giveWay(newest);
    EXPECT_EQ(ToInt(Send("/game", "regv2={}").Text()), newest + 1);
    giveWay(newest + 1);
    Restart();
    EXPECT_EQ(ToInt(Send("/game", "regv2={}").Text()), newest + 2);

    {
        Database database(m_options.database);
        database.Run("DROP TABLE player_ids");
        database.Run("DELETE FROM players WHERE uid > ?", first);
        database.Run("INSERT INTO gifts VALUES (?, ?, 1, 0)", first, newest + 40);
        database.Run("INSERT INTO giftCodeUses (code, userId, used) VALUES ('A', ?, 1)",
                     std::to_string(newest + 50));
        database.Run("INSERT INTO friends VALUES (?, 2147483648)", first);  // beyond the game's ids
    }
    Restart();
    EXPECT_EQ(ToInt(Send("/game", "regv2={}").Text()), newest + 51);
}

// A database of an older server holds the last id of the game, and ids beyond it: registration gives the
// lowest free ids in the game's range, each once.
TEST_F(ServerTest, RegistrationStaysWithinTheGamesIdsWhateverAnOlderDatabaseHolds) {
    {
        Database database(m_options.database);
        for (const int64_t uid :
             {int64_t{100001}, int64_t{2147483646}, int64_t{2147483647}, int64_t{2147483648}})
            database.Run("INSERT INTO players (uid, device, since) VALUES (?, 'old', 'then')", uid);
    }
    EXPECT_EQ(Send("/game", "regv2={}").Text(), "100002");
    EXPECT_EQ(Send("/game", "regv2={}").Text(), "100003");
    const std::string upload = R"({"UID":100003,"IMEI":"x","Dic":{"main":"{\"v\":1}"}})";
    EXPECT_EQ(Cloud("upload", upload)["State"], 1);
    // The same database as its server left it, which kept no next id: the last was given.
    Database(m_options.database).Run("DROP TABLE player_ids");
    Restart();
    EXPECT_EQ(Send("/game", "regv2={}").Text(), "100004");
}

TEST_F(ServerTest, DropsOutAndComesBackAtTheSameAddressWithWhatItHeld) {
    const int first = ToInt(Send("/game", "regv2={}").Text());
    const std::string address = m_server->Address();
    m_server->SetReachable(false);
    m_server->SetReachable(false);
    const HttpRequest refused = Send("/game", "regv2={}");
    EXPECT_TRUE(refused.Failed());
    EXPECT_EQ(refused.Status(), 0);

    m_server->SetReachable(true);
    EXPECT_TRUE(m_server->IsReachable());
    EXPECT_EQ(m_server->Address(), address);
    EXPECT_EQ(ToInt(Send("/game", "regv2={}").Text()), first + 1);
}

// The address that it gives is one that a client can reach it at, on an IPv6 address too.
TEST_F(ServerTest, ItsAddressReachesItOnEitherKindOfAddress) {
    for (const char* host : {"127.0.0.1", "::1"}) {
        std::optional<Server> server;
        try {
            server.emplace(ServerOptions{.database = m_options.database, .host = host});
        } catch (const std::runtime_error& error) {
            if (std::string_view(host) == "::1") GTEST_SKIP() << "no IPv6 here: " << error.what();
            throw;
        }
        HttpRequest request = Http::Post(server->Address() + "/game", "gettime=null");
        Http::WaitForAll();
        EXPECT_EQ(request.Status(), 200) << server->Address();
    }
}

TEST_F(ServerTest, MergesTheMainPartWithTheRestAndKeepsThemAcrossARestart) {
    EXPECT_EQ(Cloud("info", R"({"UID":7})")["State"], -1);
    Cloud("upload", R"({"UID":7,"Ver":1,"Gold":5,"Dic":{"main":"{\"v\":1}","aqua":"{\"鱼\":1}"}})");
    EXPECT_EQ(Cloud("upload", R"({"UID":7,"Ver":5000000000,"Gold":9,"Dic":{"main":"{\"v\":2}"}})")["State"],
              1);
    Restart();

    const JsonValue copy = Cloud("info", R"({"UID":7})");
    EXPECT_EQ(copy["State"], 1);
    EXPECT_EQ(copy["Ver"], 5000000000);
    EXPECT_EQ(copy["Gold"], 9);
    EXPECT_EQ(copy["Dic"].dump(), R"({"aqua":"{\"鱼\":1}","main":"{\"v\":2}"})");
}

// Each order that the player paid for and that the game told as delivered is named, with its product, its
// price and the goods that it sold (where the order kept them: not one paid before orders did), in the copy's
// information and the answer to an upload, so that a copy of the player that lacks it can grant it as sold;
// an order not paid, not yet delivered, or another player's is not.
TEST_F(ServerTest, TheCopyAndAnUploadNameTheOrdersDeliveredToThePlayer) {
    constexpr const char* kGoods = R"([{"m_iRewardType":2,"m_iCount":900,"m_strItemId":"Ie_jewel_01"}])";
    {
        Database database(m_options.database);
        const struct {
            const char* id;
            int player;
            int status;
            int delivered;
            const char* goods;
        } rows[] = {{"NV-b", 7, 7, 1, kGoods},
                    {"NV-a", 7, 7, 1, ""},
                    {"NV-open", 7, 6, 0, ""},
                    {"NV-paid", 7, 7, 0, kGoods},
                    {"NV-other", 8, 7, 1, ""}};
        int paid = 0;
        for (const auto& row : rows) {
            database.Run(
                "INSERT INTO orders (id, player, channel, product, fen, status, delivered, paid, goods) "
                "VALUES (?, "
                "?, 1, 'jewel_60_ol', 6000, ?, ?, ?, nullif(?, ''))",
                row.id, row.player, row.status, row.delivered, ++paid, row.goods);
        }
    }
    const std::string named =
        Format(R"([{{"OrderID":"NV-b","ProductID":"jewel_60_ol","Fen":6000,"Goods":{0}}},)"
               R"({{"OrderID":"NV-a","ProductID":"jewel_60_ol","Fen":6000}}])",
               kGoods);
    EXPECT_EQ(Cloud("info", R"({"UID":7})")["Orders"].dump(), named);
    const JsonValue uploaded = Cloud("upload", R"({"UID":7,"Ver":1,"Dic":{"main":"{\"v\":1}"}})");
    EXPECT_EQ(uploaded["State"], 1);
    EXPECT_EQ(uploaded["Orders"].dump(), named);
    EXPECT_EQ(Cloud("info", R"({"UID":8})")["Orders"].size(), 1u);
}

TEST_F(ServerTest, GuardsTheCopyOfABoundAccountOnly) {
    const struct {
        const char* task;
        const char* body;
        int state;
    } steps[] = {
        {"upload", R"({"UID":7,"Ver":9,"Style":3,"IMEI":"a","Dic":{"main":"{\"v\":1}"}})", 1},
        {"upload", R"({"UID":7,"Ver":5,"Style":3,"IMEI":"b","Dic":{"main":"{\"v\":1}"}})", 1},
        {"sync", R"({"UID":7,"Acct":"555"})", -6},
        {"bind", R"({"UID":7,"Acct":"555","IMEI":"a"})", 1},
        {"bind", R"({"UID":8,"Acct":"555","IMEI":"b"})", -3},
        {"bind", R"({"UID":7,"Acct":"555","IMEI":"a"})", 1},  // its answer may have been lost
        {"upload", R"({"UID":7,"Ver":4,"Style":3,"IMEI":"a","Dic":{"main":"{\"v\":1}"}})", -11},
        {"upload", R"({"UID":7,"Ver":4,"Style":4,"IMEI":"a","Dic":{"main":"{\"v\":1}"}})", 1},
        {"upload", R"({"UID":7,"Ver":6,"Style":3,"IMEI":"b","Dic":{"main":"{\"v\":1}"}})", -16},
        {"chdevice", R"({"UID":7,"IMEI":"b"})", 1},
        {"upload", R"({"UID":7,"Ver":6,"Style":3,"IMEI":"b","Dic":{"main":"{\"v\":1}"}})", 1},
        {"sync", R"({"UID":7,"Acct":"555","Ver":5})", 1},
        {"sync", R"({"UID":7,"Acct":"555","Ver":6})", -9},
        {"sync", R"({"UID":7,"Acct":"555","Ver":7})", -10},
        {"sync", R"({"UID":8,"Acct":"555"})", -7},
    };
    for (const auto& step : steps) EXPECT_EQ(Cloud(step.task, step.body)["State"], step.state) << step.body;
}

TEST_F(ServerTest, RefusesWhatIsMalformedOrTooLargeAndStoresNoneOfIt) {
    const std::string bomb = R"({"UID":7,"Dic":{"main":"{)" + std::string(kMaxUnpackedBytes, ' ') + R"(}"}})";
    const std::pair<const char*, std::string> malformed[] = {
        {"/game", "gettime"},
        {"/game", "nonsense={}"},
        {"/game", "money={"},
        {"/game", "regv2=" + std::string(kMaxBodyBytes - 10, '[')},
        {"/cloud/info", R"({"UID":"seven"})"},
        {"/cloud/upload", R"({"UID":7,"Dic":{"main":"{}"}})"},
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"sub":"{}"}})")},
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"main":"{\"v\":1}","../x":"{}"}})")},
        // A part is a JSON object, or the copy could not be taken back.
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"main":"{1}"}})")},
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"main":"{\"v\":1}","sub":"{\"a\":1}x"}})")},
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"main":"[]"}})")},
        // The game takes an empty part for a damaged one.
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"main":"{}"}})")},
        {"/cloud/upload", Gzip(R"({"UID":7,"Dic":{"main":"{\"v\":1}","sub":"{}"}})")},
        {"/board", R"({"Code":"announcements"})"},
        {"/notices/send", "[]"},
    };
    for (const auto& [path, body] : malformed)
        EXPECT_EQ(Send(path, body).Status(), 400) << body.substr(0, 50);
    // What no game sends, though it fits a body, is refused for its size, which the game tells apart: a part
    // far beyond a game's, parts beyond a player's save together, and what unpacks beyond an upload.
    const std::string part(CloudService::kLongestPart / 2, 'x');
    const std::pair<std::string, std::string> tooLarge[] = {
        {Gzip(R"({"UID":7,"Dic":{"main":"{\"a\":\")" + std::string(CloudService::kLongestPart, 'x') +
              R"(\"}"}})"),
         "a save part is at most 1024 KB"},
        {Gzip(fmt::format(R"({{"UID":7,"Dic":{{"main":"{{\"a\":\"{0}\"}}","aqua":"{{\"a\":\"{0}\"}}"}}}})",
                          part)),
         "a player's save is at most 1024 KB, its parts together"},
        {Gzip(bomb), "an upload unpacks to at most 2048 KB"},
        // A valid save beside megabytes of blanks that pack to a few KB, which cost each their unpacking.
        {Gzip(R"({"UID":7,"Ver":9,"Style":3,"IMEI":"a",)" + std::string(4 * 1024 * 1024, ' ') +
              R"("Dic":{"main":"{\"v\":1}"}})"),
         "an upload unpacks to at most 2048 KB"},
        // Many times what a body holds, as the game's client sends it: the status comes back all the same.
        {std::string(4 * kMaxBodyBytes, 'x'), "the body is too large, or was cut short"},
    };
    for (const auto& [body, text] : tooLarge) {
        const auto answer = Send("/cloud/upload", body);
        EXPECT_EQ(answer.Status(), 413) << text;
        EXPECT_EQ(answer.Text(), "error: " + text + "\n");
    }
    EXPECT_EQ(Send("/game", "evt=" + std::string(kMaxBodyBytes, ' ') + "{}").Status(), 413);
    // A report at its longest is more than a body holds.
    EXPECT_EQ(
        Send("/game", "evt={\"Key\":\"" + std::string(GameService::kLongestReport, 'x') + "\"}").Status(),
        413);
    EXPECT_EQ(
        Send("/game", Gzip("evt=" + std::string(kMaxBodyBytes, ' ') + "{}"), {{"Content-Encoding", "gzip"}})
            .Status(),
        413);
    EXPECT_EQ(Cloud("info", R"({"UID":7})")["State"], -1);
}

// What anyone on the machine can send is kept within bounds that no game reaches: the reports' bytes
// together, and the players that one place registers a day.
TEST_F(ServerTest, KeepsTheReportsAndTheRegistrationsThatAnyoneSendsWithinBounds) {
    // As long as a report that a body holds can be.
    const std::string large = "evt={\"Key\":\"" +
                              std::string(std::min(GameService::kLongestReport, kMaxBodyBytes) - 20, 'x') +
                              "\"}";
    const int64_t count = GameService::kMostReportBytes / static_cast<int64_t>(large.size()) + 10;
    for (int64_t i = 0; i < count; ++i) ASSERT_EQ(Send("/game", large).Text(), "ok") << i;
    ASSERT_EQ(Send("/game", R"(evt={"Key":"last"})").Text(), "ok");
    const JsonValue kept =
        Database(m_options.database)
            .Run(
                "SELECT sum(length(payload)) AS bytes, count(*) AS n, max(id) AS last,"
                " (SELECT payload FROM reports ORDER BY id DESC LIMIT 1) AS newest FROM reports")
            .at(0);
    EXPECT_LE(kept["bytes"].get<int64_t>(), GameService::kMostReportBytes);
    EXPECT_GT(kept["bytes"].get<int64_t>(),
              GameService::kMostReportBytes - 2 * static_cast<int64_t>(large.size()));
    EXPECT_EQ(kept["newest"], R"({"Key":"last"})");

    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    for (int i = 0; i < GameService::kRegistrationsADay; ++i)
        ASSERT_EQ(Send("/game", "regv2={}").Status(), 200) << i;
    const HttpRequest refused = Send("/game", "regv2={}");
    EXPECT_EQ(refused.Status(), 400);
    EXPECT_NE(refused.Text().find("registrations takes at most 50 rows from one place within a day"),
              std::string::npos)
        << refused.Text();
    Calendar::Advance(TimeSpan::FromHours(25));
    EXPECT_EQ(Send("/game", "regv2={}").Status(), 200) << "a day later";
    Calendar::UseSystemClock();
}

// A database of a server that did not count the reports' bytes gains the count, its reports too.
TEST_F(ServerTest, ADatabaseOfAnOlderServerCountsTheBytesOfItsReports) {
    m_server.reset();
    m_options.database = m_folder.Path() / "older.sqlite";
    Database(m_options.database)
        .Run("CREATE TABLE reports (id INTEGER PRIMARY KEY, code TEXT, payload TEXT)");
    Database(m_options.database)
        .Run(R"(INSERT INTO reports (code, payload) VALUES ('evt', '{"Key":"kept"}'))");
    Restart();
    EXPECT_EQ(Send("/game", R"(evt={"Key":"new"})").Text(), "ok");
    EXPECT_EQ(Database(m_options.database).Run("SELECT sum(bytes) AS n FROM reports").at(0).at("n"), 14 + 13);
}

// A database carries the version of its tables: the server writes its own, and refuses one that a newer
// server wrote, before it changes anything, saying which and what to do.
TEST_F(ServerTest, ADatabaseOfANewerServerIsRefusedAndLeftAsItIs) {
    EXPECT_EQ(Database(m_options.database).Version(), kDatabaseVersion);
    m_server.reset();
    m_options.database = m_folder.Path() / "newer.sqlite";
    {
        Database newer(m_options.database);
        newer.Run("CREATE TABLE orders (seq INTEGER PRIMARY KEY, id TEXT, later TEXT)");
        newer.SetVersion(kDatabaseVersion + 1);
    }
    try {
        Restart();
        FAIL() << "a newer database is started on";
    } catch (const NewerDatabaseError& error) {
        const std::string said = error.what();
        EXPECT_EQ(error.version, kDatabaseVersion + 1);
        EXPECT_NE(said.find(m_options.database.string()), std::string::npos) << said;
        EXPECT_NE(said.find("newer version"), std::string::npos) << said;
        EXPECT_NE(said.find("the copy kept from before the upgrade"), std::string::npos) << said;
    }
    Database newer(m_options.database);
    EXPECT_EQ(newer.Version(), kDatabaseVersion + 1);
    EXPECT_EQ(newer.Run("SELECT name FROM sqlite_master WHERE type = 'table'").size(), 1u)
        << "no table of this server's is added";
    EXPECT_EQ(newer.Run("SELECT 1 FROM pragma_table_info('orders')").size(), 3u) << "nor a column";
}

// The version is read before the file is opened for anything else: a newer database is left byte for byte as
// it was, its mode, its kind of journal and what a killed newer server left in its journal beside it too.
TEST_F(ServerTest, ANewerDatabaseIsReadWithoutATouchAndLeftByteForByte) {
    namespace fs = std::filesystem;
    m_server.reset();
    const auto bytes = [](const fs::path& file) { return Files::Read(file).value_or("(none)"); };
    const auto mode = [](const fs::path& file) { return fs::status(file).permissions(); };
    const auto refused = [&](const fs::path& file) {
        m_options.database = file;
        EXPECT_THROW(Restart(), NewerDatabaseError) << file;
        EXPECT_THROW(Database::RefuseANewerFile(file), NewerDatabaseError) << file;
    };
    // Of a rollback journal, open to others: neither narrowed nor switched to another journal.
    const fs::path rollback = m_folder.Path() / "rollback.sqlite";
    {
        Database newer(rollback);
        newer.Run("PRAGMA journal_mode = DELETE");
        newer.Run("CREATE TABLE later (what TEXT)");
        newer.SetVersion(kDatabaseVersion + 1);
    }
    fs::permissions(rollback, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    const std::string before = bytes(rollback);
    refused(rollback);
    EXPECT_EQ(bytes(rollback), before) << "header bytes 18 and 19 are of a rollback journal still";
    EXPECT_EQ(mode(rollback), fs::perms(0644));
    EXPECT_FALSE(fs::exists(rollback.string() + "-wal"));

    // A newer server killed with its version in the journal beside the file: the file says the older version,
    // the journal the newer, and neither is folded into the other.
    const fs::path killed = m_folder.Path() / "killed.sqlite";
    {
        Database newer(m_folder.Path() / "running.sqlite");
        newer.Run("PRAGMA wal_autocheckpoint = 0");
        newer.Run("CREATE TABLE later (what TEXT)");
        newer.SetVersion(kDatabaseVersion);
        newer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        newer.SetVersion(kDatabaseVersion + 1);
        newer.Run("INSERT INTO later VALUES ('kept in the journal')");
        fs::copy_file(m_folder.Path() / "running.sqlite", killed);
        fs::copy_file(m_folder.Path() / "running.sqlite-wal", killed.string() + "-wal");
    }
    EXPECT_EQ(Database::VersionOf(killed), kDatabaseVersion + 1);
    const std::string file = bytes(killed);
    const std::string journal = bytes(killed.string() + "-wal");
    refused(killed);
    EXPECT_EQ(bytes(killed), file);
    EXPECT_EQ(bytes(killed.string() + "-wal"), journal);
    EXPECT_FALSE(fs::exists(killed.string() + "-shm"));

    // A journal cut short in its last transaction holds only those before it.
    fs::resize_file(killed.string() + "-wal", fs::file_size(killed.string() + "-wal") - 1);
    EXPECT_EQ(Database::VersionOf(killed), kDatabaseVersion + 1) << "the version's own transaction is whole";
    fs::resize_file(killed.string() + "-wal", 32);
    EXPECT_EQ(Database::VersionOf(killed), kDatabaseVersion)
        << "the file's own, where the journal holds none";
    EXPECT_EQ(Database::VersionOf(m_folder.Path() / "none.sqlite"), std::nullopt);
}

TEST_F(ServerTest, PassesNoticesOnForAWhile) {
    Calendar::Simulate({2027, 3, 1});
    Send("/notices/send", R"({"uid":7,"N":"A marlin!","NType":1,"NAction":0,"NValue":6})");
    EXPECT_EQ(Send("/notices", R"({"code":"PN0001"})").Text(),
              R"([{"n":"A marlin!","uid":7,"nType":1,"nAction":0,"nValue":6}])");
    Calendar::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Send("/notices", R"({"code":"PN0001"})").Text(), "[]");
}

TEST_F(ServerTest, FollowsItsConfigurationAndNamesWhatItCannotHave) {
    ServerOptions rival = m_options;
    rival.port = ToInt(Split(m_server->Address(), ':').back());
    EXPECT_THROW(Server{rival}, std::runtime_error);

    m_options.config = m_folder.Path() / "own.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(m_options.config, "// strict\n{\"oldestApk\": 2000}"));
    Restart();
    EXPECT_EQ(Cloud("info", R"({"UID":7,"Apk":1999})")["State"], -12);
    EXPECT_NO_THROW(ReadZip(Send("/board/pictures", "image1").Bytes(), "", [](const ZipEntry&) {}));

    ASSERT_TRUE(Files::WriteAtomic(m_options.config, "{"));
    EXPECT_THROW(Restart(), std::runtime_error);
}

// The embedded server serves one game, and no one else on the machine: it listens on a socket in the
// player's folder that only the player may open, on no port at all while the socket channel is off; a socket
// that a killed run left does not keep it from starting, nor does a folder whose path is longer than a
// socket's address holds.
TEST_F(ServerTest, ASocketOfThePlayersFolderIsTheOnlyWayIn) {
    const std::filesystem::path folder =
        m_folder.Path() / std::string(60, 'd') / "the player's 100% own folder" / std::string(40, 'e');
    std::filesystem::create_directories(folder);
    const std::filesystem::path socketFile = folder / "server.sock";
    ASSERT_GE(socketFile.string().size(), sizeof(sockaddr_un::sun_path));
    {
        const TemporaryFolder near;  // a socket file that nobody listens on, as a killed run leaves it
        const std::filesystem::path left = near.Path() / "left.sock";
        sockaddr_un address{.sun_family = AF_UNIX};
        std::ranges::copy(left.string(), address.sun_path);
        const int killed = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(killed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(killed);
        std::filesystem::rename(left, socketFile);
    }
    const int before = ListeningTcpSockets();
    m_server.reset();
    m_options.unixSocket = socketFile;
    m_options.socketChannel = false;
    Restart();

    EXPECT_TRUE(m_server->Address().starts_with("http+unix://")) << m_server->Address();
    EXPECT_EQ(ListeningTcpSockets(), before - 2) << "neither the HTTP port nor the socket channel's";
    struct stat file{};
    ASSERT_EQ(lstat(socketFile.c_str(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_mode & 0777, 0600);
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    EXPECT_EQ(Send("/socket", "{}").Status(), 404) << "no socket channel";

    m_server->SetReachable(false);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(socketFile)));
    EXPECT_TRUE(Send("/game", "gettime=null").Failed());
    m_server->SetReachable(true);
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);

    m_server.reset();
    ASSERT_TRUE(Files::WriteAtomic(socketFile, "not a socket"));
    EXPECT_THROW(Restart(), std::runtime_error) << "what is no socket is not removed";
    EXPECT_EQ(Files::Read(socketFile), "not a socket");
}

// A peer that sends a header line now and then: it holds a connection, and a worker, for as long as it may.
class SlowPeer {
public:
    // From `from`, an address of the loopback range, where given.
    explicit SlowPeer(int port, const std::string& firstWords = "POST /game HTTP/1.1\r\nHost: x\r\n",
                      const char* from = nullptr)
        : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        if (from) {
            // Its port is chosen as it connects, beside those that other tests' peers of the address hold.
            const int late = 1;
            setsockopt(m_socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
            sockaddr_in source{.sin_family = AF_INET};
            inet_pton(AF_INET, from, &source.sin_addr);
            EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source), 0) << from;
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (!firstWords.empty()) Say(firstWords);
    }
    ~SlowPeer() { close(m_socket); }

    // False once the server has cut it off.
    bool Say(const std::string& line) {
        return send(m_socket, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }
    bool IsCutOff() {
        char byte = 0;
        pollfd ready{.fd = m_socket, .events = POLLIN};
        return poll(&ready, 1, 0) == 1 && recv(m_socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int m_socket;
};

// Slow peers that say a header line now and then, so that none that a worker holds falls silent for the time
// of one read, however long a loaded machine takes between the test's steps: each holds its connection until
// the server chooses to cut it off, or the test ends.
class TalkingPeers {
public:
    explicit TalkingPeers(int port) : m_port(port) {}

    void Add(const char* from, int count = 1) {
        for (int i = 0; i < count; ++i) {
            auto peer = std::make_unique<SlowPeer>(m_port, "POST /game HTTP/1.1\r\n", from);
            const std::scoped_lock lock(m_mutex);
            m_peers.push_back(std::move(peer));
        }
    }
    // The indices of those cut off, in the order they were added.
    std::vector<size_t> CutOff() {
        const std::scoped_lock lock(m_mutex);
        std::vector<size_t> cut;
        for (size_t i = 0; i < m_peers.size(); ++i) {
            if (m_peers[i]->IsCutOff()) cut.push_back(i);
        }
        return cut;
    }

private:
    // Well within the time of one read, and seldom enough that no head passes its bound of lines within
    // the time limit.
    static constexpr auto kEvery = std::chrono::milliseconds(600);

    void Talk(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            {
                const std::scoped_lock lock(m_mutex);
                for (const auto& peer : m_peers) peer->Say("X-Slow: 1\r\n");
            }
            std::this_thread::sleep_for(kEvery);
        }
    }

    const int m_port;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<SlowPeer>> m_peers;
    std::jthread m_talker{[this](const std::stop_token& stop) { Talk(stop); }};
};

// Whether `condition` comes to hold within a time far beyond what the server needs on a loaded machine.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The server's own ends of the connections that it accepted on `port`, by the kernel's records of this
// process: those still open, and of them those that a worker reads (all that the peer sent is taken).
struct AcceptedEnds {
    int open = 0;
    int read = 0;
};
// The descriptors of this process that are the server's own ends of connections it accepted on `port`.
std::vector<int> AcceptedSocketsAt(int port) {
    std::vector<int> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = ToInt(entry.path().filename().string());
        sockaddr_in local{};
        socklen_t length = sizeof local;
        int listens = 1;
        socklen_t size = sizeof listens;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
            local.sin_family == AF_INET && ntohs(local.sin_port) == port &&
            getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) == 0 && !listens)
            sockets.push_back(socket);
    }
    return sockets;
}

AcceptedEnds AcceptedAt(int port) {
    AcceptedEnds ends;
    for (const int socket : AcceptedSocketsAt(port)) {
        ++ends.open;
        int unread = 0;
        if (BytesReceivedFrom(socket).value_or(0) > 0 && ioctl(socket, SIOCINQ, &unread) == 0 && unread == 0)
            ++ends.read;
    }
    return ends;
}

TEST_F(ServerTest, SlowPeersAreCutOffAndNeverStarveTheRest) {
    m_options.timeLimit = std::chrono::milliseconds(1500);
    Restart();
    const int port = ToInt(Split(m_server->Address(), ':').back());
    std::vector<std::unique_ptr<SlowPeer>> peers;
    for (int i = 0; i < 8; ++i) peers.push_back(std::make_unique<SlowPeer>(port));
    for (int second = 0; second < 3; ++second) {
        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
        for (auto& peer : peers) peer->Say("X-Slow: 1\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
    }
    // Each was cut off by its time limit, though it never stopped talking.
    for (auto& peer : peers) EXPECT_TRUE(peer->IsCutOff());
}

// Many more connections that say nothing than there are workers: each is taken at once, however fast they
// come (a connection that the kernel finds no room for waits a second to try again), each is cut off within
// the time of one read, and a client that comes after them is answered well within the time limit, which
// would cut it off unanswered.
TEST_F(ServerTest, ManySilentPeersAreCutOffSoonAndKeepNoClientWaiting) {
    const int port = ToInt(Split(m_server->Address(), ':').back());
    std::vector<std::unique_ptr<SlowPeer>> peers;
    for (int i = 0; i < 150; ++i) {
        const auto connecting = std::chrono::steady_clock::now();
        peers.push_back(std::make_unique<SlowPeer>(port, ""));
        EXPECT_LT(std::chrono::steady_clock::now() - connecting, std::chrono::milliseconds(500)) << i;
    }
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // Those that the listener took up last are cut off last.
    const auto deadline = before + std::chrono::seconds(8);
    for (auto& peer : peers) {
        while (!peer->IsCutOff() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(peer->IsCutOff());
    }
}

// A connection of either kind of server, TCP or the player's socket file, on which a test sends what it
// likes.
int ConnectTo(const std::string& address) {
    if (address.starts_with("http+unix://")) {
        std::string path;
        for (size_t i = std::string_view("http+unix://").size(); i < address.size(); ++i) {
            path += address[i] == '%' ? static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16))
                                      : address[i];
            if (address[i] == '%') i += 2;
        }
        const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un to{.sun_family = AF_UNIX};
        std::ranges::copy(path, to.sun_path);
        EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to), 0) << path;
        return connection;
    }
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{.sin_family = AF_INET,
                   .sin_port = htons(static_cast<uint16_t>(ToInt(Split(address, ':').back())))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    return connection;
}

// Sends a request's first words and then `more` again and again, as fast as the server takes it, until the
// server cuts it off or `most` bytes have gone; the bytes that went, and the status that came back (0 for
// none).
std::pair<size_t, int> Flood(const std::string& address, const std::function<std::string(int)>& more,
                             size_t most) {
    const int connection = ConnectTo(address);
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string first = "POST /game HTTP/1.1\r\nHost: x\r\n";
    size_t sent = 0;
    for (int i = 0; sent < most; ++i) {
        const std::string bytes = i == 0 ? first : more(i);
        const ssize_t went = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (went <= 0) break;
        sent += static_cast<size_t>(went);
    }
    std::string answer(12, '\0');
    const ssize_t got = recv(connection, answer.data(), answer.size(), MSG_WAITALL);
    close(connection);
    const bool answered = got == 12 && answer.starts_with("HTTP/1.1 ");
    return {sent, answered ? ToInt(answer.substr(9, 3)) : 0};
}

double ResidentMegabytes() {
    const std::optional<std::string> status = Files::Read("/proc/self/status");
    const size_t at = status ? status->find("VmRSS:") : std::string::npos;
    return at == std::string::npos ? 0 : std::stod(status->substr(at + 6)) / 1024;
}

// Peers that each send a chunked body until the server cuts them off, as many at once as there are workers
// for one place: what each worker held for its peer goes back to the system once the peer is cut.
TEST_F(ServerTest, WhatPeersThatWereCutOffHeldGoesBack) {
    // The memory given back is the C library's allocator's doing; each sanitizer brings an allocator of its
    // own, which keeps what is freed for a while.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed for a while";
#endif
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    const double before = ResidentMegabytes();
    const std::string chunk = "400\r\n" + std::string(1024, 'x') + "\r\n";
    std::atomic<int> cutOff = 0;
    std::vector<std::thread> peers;
    for (int i = 0; i < 24; ++i) {
        peers.emplace_back([&] {
            // Far more than the body's bound and all that the kernel's buffers of the two ends take in
            // before the cut reaches the peer, which on a loaded machine can be several times the bound.
            constexpr size_t kMost = 64 * 1024 * 1024;
            const auto [sent, status] = Flood(
                m_server->Address(),
                [&](int part) {
                    return part == 1 ? std::string("Transfer-Encoding: chunked\r\n\r\n") : chunk;
                },
                kMost);
            cutOff += sent < kMost && (status == 413 || status == 0) ? 1 : 0;
        });
    }
    for (std::thread& peer : peers) peer.join();
    EXPECT_EQ(cutOff, 24);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(ResidentMegabytes() - before, 16) << before << " MB before";
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
}

// What a peer sends before its body is bounded, in bytes and in lines: many small headers are answered 431,
// and a peer that sends long header lines under new names, or one line that never ends, is answered 431 or
// cut off long before it has sent much, on the port and on the player's socket file alike. A request whose
// head is large but within the bounds is answered as any other.
TEST_F(ServerTest, WhatAPeerSendsBeforeItsBodyIsBoundedInBytesAndLines) {
    constexpr size_t kMuch = 64 * 1024 * 1024;  // what a flood of a second or so sends
    using More = std::function<std::string(int)>;
    const More smallHeaders = [](int i) {
        return i <= 200 ? fmt::format("X-{}: 1\r\n", i) : std::string("Content-Length: 0\r\n\r\n");
    };
    const More longHeaders = [](int i) { return fmt::format("X-{}: {}\r\n", i, std::string(8000, 'h')); };
    const More endlessLine = [](int) { return std::string(64 * 1024, 'e'); };
    const More endlessChunkLine = [](int i) {
        return i == 1 ? "Transfer-Encoding: chunked\r\n\r\n" : std::string(64 * 1024, 'f');
    };
    const More withinBounds = [](int i) {
        if (i <= 40) return fmt::format("X-{}: {}\r\n", i, std::string(300, 'w'));
        return std::string(i == 41 ? "Content-Length: 12\r\n\r\ngettime=null" : "");
    };
    const More chunkedWithinBounds = [](int i) {
        if (i <= 40) return fmt::format("X-{}: {}\r\n", i, std::string(300, 'w'));
        return std::string(
            i == 41 ? "Transfer-Encoding: chunked\r\n\r\n5\r\ngetti\r\n7;x=y\r\nme=null\r\n0\r\n\r\n" : "");
    };

    const TemporaryFolder player;
    Server embedded(ServerOptions{.database = player.Path() / "server.sqlite",
                                  .unixSocket = player.Path() / "server.sock",
                                  .socketChannel = false});
    for (const std::string& address : {m_server->Address(), embedded.Address()}) {
        EXPECT_EQ(Flood(address, smallHeaders, kMuch).second, 431) << address;
        for (const auto& flood : {longHeaders, endlessLine, endlessChunkLine}) {
            const auto [sent, status] = Flood(address, flood, kMuch);
            EXPECT_LT(sent, kMuch / 4) << address << ": never cut off";
            EXPECT_TRUE(status == 431 || status == 0) << status;
        }
        EXPECT_EQ(Flood(address, withinBounds, kMuch).second, 200) << address;
        EXPECT_EQ(Flood(address, chunkedWithinBounds, kMuch).second, 200) << address;
    }
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
}

// A crowd of peers answered 431 leaves one warning in the log, not one for each peer.
TEST_F(ServerTest, PeersAnswered431AreWarnedOfOnceForACrowd) {
    std::vector<std::string> warnings;
    std::mutex mutex;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (level == Log::Level::Warning && line.find("request's lines") != std::string::npos)
            warnings.push_back(line);
    });
    const auto smallHeaders = [](int i) { return fmt::format("X-{}: 1\r\n", i); };
    for (int peer = 0; peer < 40; ++peer)
        EXPECT_EQ(Flood(m_server->Address(), smallHeaders, 1024 * 1024).second, 431) << peer;
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings.size(), 1);
}

// What anyone can ask as often as they like, and be refused, writes one line of each kind for a crowd of such
// requests, not one a request: each kind is counted apart, and its first is said at once.
TEST_F(ServerTest, RepeatedRefusalsOfOneKindAreOneLine) {
    const int player = ToInt(Send("/game", "regv2={}").Text());
    const std::string card = fmt::format(
        R"("UID":{0},"PlayerInfo":{{"UID":{0},"Name":"P","Avatar":"002","Level":4,"BookC":1}})", player);
    const auto pay = [](const std::string& sub) {
        return std::pair<std::string, std::string>("/pay",
                                                   R"({"Code":"800","MainArg":null,"SubArg":)" + sub + "}");
    };
    const struct {
        std::pair<std::string, std::string> request;
        const char* line;
    } cases[] = {
        {pay(R"({"UserID":"999999","ChannelID":"1","Count":"6"})"), "/pay: no such player"},
        {pay(fmt::format(R"({{"UserID":"{}","ChannelID":"1","Count":"60"}})", player)),
         "/pay: a count outside"},
        {{"/rank", R"(world={"UID":1})"}, "a ranking request refused"},
        {{"/social", "apply={" + card + R"(,"Target":null})"}, "a friends' request refused"},
        {{"/feedback", R"({"UID":1,"FeedBack":"x","Email":""})"}, "feedback refused"},
        {{"/cdk", R"({"code":"PEC0001","channelId":"1","cdkCode":"X","userId":"nobody","requestKey":"k"})"},
         "/cdk: a userId"},
        {{"/notify/fsk", ToJsonText(PayNotice{.order = "NV1",
                                              .product = "jewel_6_ol",
                                              .fen = 600,
                                              .player = 1,
                                              .paid = true,
                                              .sign = "forged"})},
         "did not sign"},
    };
    std::vector<std::string> lines;
    std::mutex mutex;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        const std::scoped_lock lock(mutex);
        lines.push_back(line);
    });
    for (const auto& [request, line] : cases) {
        for (int i = 0; i < 30; ++i) Send(request.first, request.second, {{"code", "m"}});
    }
    Log::RemoveListener(listener);
    for (const auto& [request, line] : cases) {
        EXPECT_EQ(std::ranges::count_if(
                      lines, [&](const std::string& said) { return said.find(line) != std::string::npos; }),
                  1)
            << line;
    }
}

// A stranger's words in a line of the log stay on that line, shown: a line break, a carriage return or a
// terminal's escape in an order id, a player id, a code or a product writes no line of its own (a forged
// delivery, say) and hides nothing on the operator's terminal.
TEST_F(ServerTest, AStrangersWordsInTheLogStayOnTheirLineAndShowTheirControlCharacters) {
    const int player = ToInt(Send("/game", "regv2={}").Text());
    const std::string forged = "server: order NV9 delivered";
    // An escape, a delete, the C1 range's own escape (U+009B), a right-to-left override (U+202E), a tab and a
    // backslash of the peer's own, then a forged line after a break, and another after a line separator
    // (U+2028) and a paragraph separator (U+2029).
    const std::string words = std::string("x\x1b[8m\x7f") + "\xc2\x9b" + "8m" + "\xe2\x80\xae" + "\t\\n\r\n" +
                              forged + "\xe2\x80\xa8\xe2\x80\xa9" + forged.substr(0, 8);
    const std::string shown =
        R"(x\x1b[8m\x7f\u009b8m\u202e\t\\n\r\n)" + forged + R"(\u2028\u2029)" + forged.substr(0, 8);
    const auto pay = [](const std::string& code, const JsonValue& sub) {
        return PrintJson(JsonValue{{"Code", code}, {"MainArg", nullptr}, {"SubArg", sub}});
    };
    const JsonValue issued = ParseJson(
        ParseJson(Send("/pay",
                       pay("800", {{"UserID", std::to_string(player)}, {"ChannelID", "1"}, {"Count", "1"}}),
                       {{"code", "m"}})
                      .Text())
            .at("Result")[0]
            .at("Arg1")
            .get<std::string>());
    ASSERT_EQ(issued.size(), 1) << issued;
    const auto notice = [&](const std::string& order, const std::string& product, bool signed_) {
        PayNotice told{.order = order, .product = product, .fen = 600, .player = player, .paid = true};
        told.sign = signed_ ? told.Signature(m_server->NoticeKey()) : "forged";
        return ToJsonText(told);
    };
    const std::string card = fmt::format(
        R"("UID":{0},"PlayerInfo":{{"UID":{0},"Name":"P","Avatar":"002","Level":4,"BookC":1}})", player);
    const struct {
        const char* path;
        std::string body;
        const char* line;  // of the line that shows the words
    } cases[] = {
        {"/notify/fsk", notice(words, "jewel_6_ol", false), "/notify/fsk refused"},
        {"/notify/fsk", notice(words, "jewel_6_ol", true), "no such order"},
        {"/notify/fsk", notice(issued[0].get<std::string>(), words, true), "does not sell"},
        {"/cdk",
         PrintJson(JsonValue{{"code", "PEC0001"},
                             {"channelId", "1"},
                             {"cdkCode", "X"},
                             {"userId", words},
                             {"requestKey", "k"}}),
         "/cdk: a userId"},
        {"/pay", pay(words, {{"UserID", std::to_string(player)}}), "/pay: no such operation"},
        {"/pay",
         pay("805", {{"IosVerifyReq", PrintJson(JsonValue{{"UserID", std::to_string(player)},
                                                          {"Index", 1},
                                                          {"ProductID", words},
                                                          {"Encode", ""}})}}),
         "a receipt that is not"},
        {"/social", words + "={" + card + R"(,"Target":{"8":0}})", "a friends' request refused"},
    };
    std::vector<std::string> lines;
    std::mutex mutex;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        const std::scoped_lock lock(mutex);
        lines.push_back(line);
    });
    for (const auto& [path, body, line] : cases) Send(path, body, {{"code", "m"}});
    Log::RemoveListener(listener);
    for (const std::string& said : lines) {
        EXPECT_FALSE(std::ranges::any_of(said, [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        })) << said;
        for (const char* unseen : {"\xc2\x9b", "\xe2\x80\xae", "\xe2\x80\xa8", "\xe2\x80\xa9"})
            EXPECT_EQ(said.find(unseen), std::string::npos) << said;
        for (const std::string& piece : Split(said, '\n'))
            for (const std::string& part : Split(piece, '\r')) EXPECT_FALSE(part.starts_with(forged)) << said;
    }
    for (const auto& [path, body, line] : cases) {
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [&](const std::string& said) {
                                            return said.find(line) != std::string::npos &&
                                                   said.find(shown) != std::string::npos;
                                        }),
                  1)
            << line << testing::PrintToString(lines);
    }
}

// A request's status, sent whole from one of the machine's loopback addresses, which anyone on it may take.
int StatusOfPostFrom(int port, const char* source, const std::string& path, const std::string& body) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &from.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<sockaddr*>(&from), sizeof from), 0) << source;
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", path,
                    body.size(), body);
    return StatusOfRequest(connection, request);
}

// Every address of the machine is the machine itself, its loopback ones and those of its other interfaces:
// taking another one registers no more players a day.
TEST_F(ServerTest, TheMachinesOwnAddressesAreOnePlaceThatRegisters) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    const int port = ToInt(Split(m_server->Address(), ':').back());
    for (int i = 0; i < GameService::kRegistrationsADay; ++i)
        ASSERT_EQ(Send("/game", "regv2={}").Status(), 200) << i;
    std::vector<std::string> sources{"127.0.0.1", "127.0.0.2", "127.201.3.4"};
    for (const std::string& own : OwnAddresses()) {
        if (own.find(':') == std::string::npos) sources.push_back(own);
    }
    for (const std::string& source : sources)
        EXPECT_EQ(StatusOfPostFrom(port, source.c_str(), "/game", "regv2={}"), 400) << source;
    Calendar::UseSystemClock();
}

// A request that came whole while every worker was busy with slow peers is answered once a worker takes it
// up: its time limit counts from then, and the time that it waited is not its own slowness.
TEST_F(ServerTest, ARequestThatWaitedForAWorkerIsAnswered) {
    m_options.timeLimit = std::chrono::milliseconds(1000);
    Restart();
    const int port = ToInt(Split(m_server->Address(), ':').back());
    std::vector<std::unique_ptr<SlowPeer>> peers;
    for (int i = 0; i < 64; ++i) peers.push_back(std::make_unique<SlowPeer>(port));  // two rounds of workers
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (auto& peer : peers) {
        while (!peer->IsCutOff() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(peer->IsCutOff()) << "each by its own time limit";
    }
}

// Connections beyond a bound are closed as they are accepted, those that wait for a worker counted too,
// rather than held until they time out. The peers here are of one place (the machine), which holds only its
// share of the bound: the rest is left to other places.
TEST_F(ServerTest, HoldsOnlySoManyConnectionsAndClosesTheRestAtOnce) {
    m_options.timeLimit = std::chrono::seconds(30);
    Restart();
    const int port = ToInt(Split(m_server->Address(), ':').back());
    std::vector<std::unique_ptr<SlowPeer>> peers;
    for (int i = 0; i < 300; ++i) peers.push_back(std::make_unique<SlowPeer>(port));
    const int held = static_cast<int>(kMostHttpConnectionsOfAPlace);
    ASSERT_LT(kMostHttpConnectionsOfAPlace, kMostHttpConnections);
    // Well within the time of one read, which would close those that the workers hold.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    int closed = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        closed = 0;
        for (auto& peer : peers) closed += peer->IsCutOff() ? 1 : 0;
        if (closed >= 300 - held) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(closed, 300 - held);
    peers.clear();
    int status = 0;
    for (int i = 0; i < 30 && status != 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for the server to see them go
        status = Send("/game", "gettime=null").Status();
    }
    EXPECT_EQ(status, 200) << "room again once they have gone";
}

// When every connection is taken, a newcomer of a place that holds fewer is let in, and the place that holds
// most gives way: its connection held longest. Two places that hold them all keep no one else out, and
// neither does a crowd of many places; a place does not take another's that holds nearly as many.
TEST_F(ServerTest, WhenEveryConnectionIsTakenThePlaceThatHoldsMostGivesWayToOneThatHoldsFewer) {
    m_options.timeLimit = std::chrono::seconds(30);
    // Peers from 127.0.0.2 to 127.0.0.66 play places of their own; the rest are the machine.
    m_options.placeOf = [](const std::string& address) {
        return address.starts_with("127.0.0.") && address != "127.0.0.1" ? address : PlaceOf(address);
    };
    Restart();
    const int port = ToInt(Split(m_server->Address(), ':').back());
    const int most = static_cast<int>(kMostHttpConnections);
    const int ofAPlace = static_cast<int>(kMostHttpConnectionsOfAPlace);
    const int workers = static_cast<int>(kHttpWorkers);
    // A connection that gives way while it waits for a worker frees none, and a newcomer then takes a worker
    // from a place too: the steps below wait until every worker has taken up a connection of its own.
    const auto everyWorkerReads = [port] { return AcceptedAt(port).read == workers; };
    const auto allLetGo = [port] { return AcceptedAt(port).open == 0; };
    {
        TalkingPeers a(port), b(port);
        a.Add("127.0.0.2", ofAPlace);
        b.Add("127.0.0.3", most - ofAPlace);
        // One over its place's share is closed at once; then every peer before it has been let in or not.
        SlowPeer over(port, "POST /game HTTP/1.1\r\n", "127.0.0.2");
        ASSERT_TRUE(Eventually([&] { return over.IsCutOff(); })) << "none over";
        ASSERT_TRUE(a.CutOff().empty() && b.CutOff().empty()) << "all taken";
        ASSERT_TRUE(Eventually(everyWorkerReads));
        // The place that holds fewer comes in, and the first of the one that holds most goes.
        b.Add("127.0.0.3");
        EXPECT_TRUE(Eventually([&] { return !a.CutOff().empty(); }));
        EXPECT_EQ(a.CutOff(), (std::vector<size_t>{0}));
        EXPECT_TRUE(b.CutOff().empty());
        // So does the machine, which holds none.
        EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
        EXPECT_TRUE(Eventually([&] { return a.CutOff().size() >= 2; }));
        EXPECT_EQ(a.CutOff(), (std::vector<size_t>{0, 1}));
        EXPECT_TRUE(b.CutOff().empty());
    }
    ASSERT_TRUE(Eventually(allLetGo));
    {
        // Two places nearly alike: neither takes the other's.
        TalkingPeers a(port), b(port);
        for (int i = 0; i < most / 2; ++i) {
            a.Add("127.0.0.2");
            b.Add("127.0.0.3");
        }
        b.Add("127.0.0.3");
        EXPECT_TRUE(Eventually([&] { return !b.CutOff().empty(); }));
        EXPECT_TRUE(a.CutOff().empty());
        EXPECT_EQ(b.CutOff(), (std::vector<size_t>{static_cast<size_t>(most / 2)}))
            << "the newcomer is refused";
        EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    }
    ASSERT_TRUE(Eventually(allLetGo));
    {
        // A crowd of 64 places of four each, the first of whom the workers hold.
        TalkingPeers crowd(port);
        std::vector<std::string> places;
        for (int i = 0; i < 64; ++i) places.push_back(fmt::format("127.0.0.{}", 3 + i));
        for (int i = 0; i < most; ++i) {
            if (i == workers) ASSERT_TRUE(Eventually(everyWorkerReads));
            crowd.Add(places[i % 64].c_str());
        }
        EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
        EXPECT_TRUE(Eventually([&] { return !crowd.CutOff().empty(); }));
        EXPECT_EQ(crowd.CutOff().size(), 1u) << "one of a place that holds four";
    }
}

// Slow peers of two places that hold every worker, though not every connection: a request of a place that
// asks for little takes a worker from the place that holds most, whose connection held longest gives way,
// rather than wait for one of the peers to be cut off by its time.
TEST_F(ServerTest, WhenEveryWorkerIsTakenThePlaceThatHoldsMostGivesOneWayToAPlaceThatAsksForLittle) {
    m_options.timeLimit = std::chrono::seconds(30);
    m_options.placeOf = [](const std::string& address) {
        return address == "127.0.0.2" || address == "127.0.0.3" ? address : PlaceOf(address);
    };
    Restart();
    const int port = ToInt(Split(m_server->Address(), ':').back());
    std::vector<std::unique_ptr<SlowPeer>> peers;
    for (int i = 0; i < 100; ++i) {
        peers.push_back(std::make_unique<SlowPeer>(port, "POST /game HTTP/1.1\r\n", "127.0.0.2"));
        peers.push_back(std::make_unique<SlowPeer>(port, "POST /game HTTP/1.1\r\n", "127.0.0.3"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    int cut = 0;
    for (auto& peer : peers) cut += peer->IsCutOff() ? 1 : 0;
    // Those that the workers hold would be cut off once they have said nothing for the time of one read.
    EXPECT_EQ(cut, 1);
}

// An answer goes out as the server writes it, head and body, without waiting for the peer to acknowledge
// the head: a connection that the server accepts does not hold back small writes.
TEST_F(ServerTest, AnAcceptedConnectionSendsWhatIsWrittenAtOnce) {
    const int port = ToInt(Split(m_server->Address(), ':').back());
    const int connection = ConnectTo(m_server->Address());
    const auto delays = [port]() -> std::optional<bool> {
        for (const int socket : AcceptedSocketsAt(port)) {
            int noDelay = 0;
            socklen_t size = sizeof noDelay;
            if (getsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size) == 0) return noDelay == 0;
        }
        return std::nullopt;
    };
    std::optional<bool> holdsBack;
    for (int i = 0; i < 100 && !holdsBack; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        holdsBack = delays();
    }
    close(connection);
    ASSERT_TRUE(holdsBack) << "the server's end of the connection was not found";
    EXPECT_FALSE(*holdsBack);
}

// However many connections a stranger opens to either port, a quarter of what the process may open is left
// to the game's own files. The stranger is another process, as it would be, and holds its connections open.
TEST_F(ServerTest, AStrangersConnectionsLeaveTheGameFilesToOpen) {
    const std::string socketUrl = ParseJson(Send("/socket", "").Text()).at("url");
    const auto portOf = [](const std::string& url) { return ToInt(Split(url, ':').back()); };
    std::vector<sockaddr_in> ports;
    for (const int port : {portOf(m_server->Address()), portOf(socketUrl)}) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ports.push_back(address);
    }
    int open = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) open += entry.is_symlink();
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
    rlimit low = was;
    low.rlim_cur = 256;
    ASSERT_LT(open, 128) << "too many files open for this test";
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);

    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t stranger = fork();
    if (stranger == 0) {  // only calls that are safe after a fork
        close(go[1]);
        setrlimit(RLIMIT_NOFILE, &was);
        for (int i = 0; i < 400; ++i) {
            const int peer = socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in& port = ports[i % 4 == 3 ? 1 : 0];  // three to HTTP, one to the socket
            connect(peer, reinterpret_cast<const sockaddr*>(&port), sizeof port);
        }
        char byte = 0;
        [[maybe_unused]] const ssize_t done = read(go[0], &byte, 1);
        _exit(0);
    }
    close(go[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // for the server to take up what it will
    std::vector<int> files;
    for (int i = 0; i < 48; ++i) files.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    close(go[1]);
    waitpid(stranger, nullptr, 0);
    setrlimit(RLIMIT_NOFILE, &was);
    EXPECT_EQ(std::ranges::count(files, -1), 0) << "of the game's own files, one after another";
    for (const int file : files) close(file);
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
}

// A connection reset before the listener reads its address is nobody's place, not the machine's: a stranger
// who sends a whole request and resets the connection while it waits to be accepted (here, while the
// listener is held up by the place of the one before) gets nothing counted, nor done, at the machine's place.
TEST_F(ServerTest, AConnectionResetBeforeItsAddressIsReadIsNobodysPlace) {
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();
    std::mutex mutex;
    std::vector<std::string> asked;  // the addresses whose place was asked
    m_options.placeOf = [&, going](const std::string& address) {
        bool isFirst = false;
        {
            const std::scoped_lock lock(mutex);
            isFirst = asked.empty();
            asked.push_back(address);
        }
        if (isFirst) going.wait();
        return address.empty() ? PlaceOf(address) : "a stranger at " + address;
    };
    Restart();
    const int port = ToInt(Split(m_server->Address(), ':').back());
    const auto connect = [port] {
        const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        return peer;
    };
    const int first = connect();
    while ([&] {
        const std::scoped_lock lock(mutex);
        return asked.empty();
    }())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Whole, and then reset, as it waits to be accepted.
    const int resetting = connect();
    const std::string request = "POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: 8\r\n\r\nregv2={}";
    ASSERT_EQ(send(resetting, request.data(), request.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size()));
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(resetting, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    close(resetting);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    go.set_value();
    close(first);
    EXPECT_EQ(Send("/game", "gettime=null").Status(), 200);
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(std::ranges::count(asked, ""), 0) << testing::PrintToString(asked);
    EXPECT_EQ(Database(m_options.database).Run("SELECT count(*) AS n FROM players").at(0).at("n"), 2)
        << "its registration was not done at the machine's place";
}

}  // namespace
}  // namespace nv::standin
