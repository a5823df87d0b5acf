#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Database.h"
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

}  // namespace
}  // namespace nv::standin
