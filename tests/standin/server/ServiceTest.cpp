#include <gtest/gtest.h>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/PriceList.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

// Counts its calls, and says what its section and a header said. With "table" in its section it keeps its
// calls in a table of its own, which has no bounds.
class EchoService : public Service {
public:
    explicit EchoService(ServiceContext& context) : m_database(context.database), m_config(context.config) {
        const JsonValue& section = m_config.Section("echo");
        if (section.is_object() && section.value("table", false))
            m_database.Run("CREATE TABLE IF NOT EXISTS echoes (id INTEGER PRIMARY KEY, body TEXT)");
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/test/echo", [this](const Call& call) {
            Require(!call.body.empty(), "nothing to echo");
            return JsonValue{{"calls", ++m_calls},
                             {"greeting", m_config.Section("echo").value("greeting", "")},
                             {"header", call.header("X-Echo")},
                             {"absent", m_config.Section("nowhere").is_null()}};
        });
    }

private:
    Database& m_database;
    const ServerConfig& m_config;
    int m_calls = 0;
};

const ServiceRegistration kRegistration{
    "echo", [](ServiceContext& context) { return std::make_unique<EchoService>(context); }};

// The example of a new service in docs/architecture.md, as it stands there but for its registration.
// Greets the server: keeps each player's latest greeting, in a table of its own.
class HelloService : public Service {
public:
    explicit HelloService(ServiceContext& context) : m_database(context.database) {
        m_database.Run("CREATE TABLE IF NOT EXISTS hellos (uid INTEGER PRIMARY KEY, words TEXT)");
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/hello", [this](const Call& call) {
            const Hello hello = ReadRequest<Hello>(call.body);
            m_database.Run("INSERT OR REPLACE INTO hellos (uid, words) VALUES (?, ?)", hello.uid,
                           hello.words);
            return JsonValue{{"greeted", hello.uid}};
        });
    }

private:
    struct Hello {
        int64_t uid = 0;
        std::string words;
        JSON_FIELDS(uid, words)
    };

    Database& m_database;
};

// Here only where the configuration names it, unlike the example's own registration: the suite's other
// servers share their databases with the pilot's, which holds no such service and would stop at its table.
class NoService : public Service {
public:
    void AddRoutes(Routes&) override {}
};
const ServiceRegistration kHello{"hello", [](ServiceContext& context) -> std::unique_ptr<Service> {
                                     if (context.config.Section("hello").is_null())
                                         return std::make_unique<NoService>();
                                     return std::make_unique<HelloService>(context);
                                 }};

// What a stranger can make it keep, beside the code that writes it: a greeting of at most 64 bytes for each
// player, and as many as the players that the operator's figures hold.
const DeclaredBounds kHelloBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{{.table = "hellos",
                                    .texts = {{"words", 64}},
                                    .key = {"uid"},
                                    .owner = "uid",
                                    .ownerName = "player",
                                    .total = totals.players,
                                    .forEachPlayer = 1}};
});

class ServiceTest : public testing::Test {
protected:
    ServerOptions Options(const std::string& section) {
        const std::filesystem::path config = m_folder.Path() / "server.jsonc";
        EXPECT_TRUE(Files::WriteAtomic(config, "{ // a comment\n \"echo\": " + section + " }"));
        return {.database = m_folder.Path() / "server.sqlite", .config = config};
    }

    const TemporaryFolder m_folder;
};

TEST_F(ServiceTest, ARegisteredServiceAnswersWithItsSectionAndHeaders) {
    Server server(Options(R"({ "greeting": "hello" })"));
    for (int calls = 1; calls <= 2; ++calls) {
        HttpRequest request = Http::Post(server.Address() + "/test/echo", "x", {{"X-Echo", "yes"}});
        Http::WaitForAll();
        const JsonValue answer = ParseJson(request.Text());
        EXPECT_EQ(answer["calls"], calls);
        EXPECT_EQ(answer["greeting"], "hello");
        EXPECT_EQ(answer["header"], "yes");
        EXPECT_EQ(answer["absent"], true);
    }
    HttpRequest empty = Http::Post(server.Address() + "/test/echo", "");
    Http::WaitForAll();
    EXPECT_EQ(empty.Status(), 400);
}

// Whatever a request can add rows to has its bounds in one place: a service that keeps a table without
// them does not start.
TEST_F(ServiceTest, AServiceWhoseTableHasNoBoundsStopsTheStart) {
    try {
        Server server(Options(R"({ "table": true })"));
        ADD_FAILURE() << "the server started";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the table echoes has no bounds");
    }
}

// A service that declares its table's bounds in its own file starts, touching no list, and its table holds
// them: a greeting past its length is refused and names its field.
TEST_F(ServiceTest, ANewServiceDeclaresItsTablesBoundsBesideItsCode) {
    Server server(Options("{}, \"hello\": {}"));
    const auto hello = [&](const std::string& words) {
        HttpRequest request =
            Http::Post(server.Address() + "/hello", PrintJson({{"uid", 100001}, {"words", words}}));
        Http::WaitForAll();
        return request;
    };
    EXPECT_EQ(ParseJson(hello("a fine day").Text()).at("greeted"), 100001);
    const HttpRequest longer = hello(std::string(65, 'o'));
    EXPECT_EQ(longer.Status(), 400);
    EXPECT_EQ(longer.Text(), "error: hellos.words is at most 64 bytes\n");
    EXPECT_EQ(BoundsOf("hellos").total, TableTotals::kPlayers);
}

// The game's tables (372 KB of JSON) are read once for all the services that check the configuration
// against them: each read on its own, they made the game's first frame 30 to 40 ms later.
TEST_F(ServiceTest, TheStartReadsTheGamesTablesOnceForEveryService) {
    int reads = 0;
    Assets::Record([&](std::string_view path) { reads += path == PriceList::kTables; });
    {
        const Server server(Options(R"({ "greeting": "hello" })"));
    }
    Assets::Record(nullptr);
    EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace nv::standin
