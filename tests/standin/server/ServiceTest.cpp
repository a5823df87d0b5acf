#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Database.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

// Counts its calls in a table of its own, and says what its section and a header said.
class EchoService : public Service {
public:
    explicit EchoService(ServiceContext& context) : m_database(context.database), m_config(context.config) {
        m_database.Run("CREATE TABLE IF NOT EXISTS echoes (id INTEGER PRIMARY KEY, body TEXT)");
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/test/echo", [this](const Call& call) {
            Require(!call.body.empty(), "nothing to echo");
            m_database.Run("INSERT INTO echoes (body) VALUES (?)", std::string(call.body));
            return JsonValue{{"calls", m_database.Run("SELECT count(*) AS n FROM echoes").at(0).at("n")},
                             {"greeting", m_config.Section("echo").value("greeting", "")},
                             {"header", call.header("X-Echo")},
                             {"absent", m_config.Section("nowhere").is_null()}};
        });
    }

private:
    Database& m_database;
    const ServerConfig& m_config;
};

const ServiceRegistration kRegistration{
    "echo", [](ServiceContext& context) { return std::make_unique<EchoService>(context); }};

TEST(ServiceTest, ARegisteredServiceAnswersWithItsSectionAndHeadersAndKeepsItsTable) {
    const TemporaryFolder folder;
    const std::filesystem::path config = folder.Path() / "server.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(config, R"({ // a comment
        "echo": { "greeting": "hello" } })"));
    const ServerOptions options{.database = folder.Path() / "server.sqlite", .config = config};

    for (int calls = 1; calls <= 2; ++calls) {
        Server server(options);
        HttpRequest request = Http::Post(server.Address() + "/test/echo", "x", {{"X-Echo", "yes"}});
        Http::WaitForAll();
        const JsonValue answer = ParseJson(request.Text());
        EXPECT_EQ(answer["calls"], calls);
        EXPECT_EQ(answer["greeting"], "hello");
        EXPECT_EQ(answer["header"], "yes");
        EXPECT_EQ(answer["absent"], true);

        HttpRequest empty = Http::Post(server.Address() + "/test/echo", "");
        Http::WaitForAll();
        EXPECT_EQ(empty.Status(), 400);  // and its insert is undone with it
    }
}

}  // namespace
}  // namespace nv::standin
