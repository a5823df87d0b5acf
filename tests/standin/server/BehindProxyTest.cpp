/*
 * Checks whom the server takes a request to come from, with and without a proxy in front. The
 * parser of the proxy's line is tried alone first; then a real Server gets raw bytes over a Unix
 * socket or a TCP port, so that a test decides the very first bytes of a connection. Results are
 * read from the HTTP status and from the source column of the players table, in the database file
 * that the server itself uses.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "standin/server/Database.h"
#include "standin/server/ProxyHeader.h"
#include "standin/server/Server.h"
#include "support/StatusOfRequest.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

// The parser has three outcomes: a peer's address, an empty string for a sound line that names
// nobody (UNKNOWN), and nullopt for what is no such line. An empty string does not equal nullopt,
// so the UNKNOWN cases also prove that the line was accepted.
TEST(ProxyHeaderTest, NamesThePeerOfALineOfItsFormAndNothingElse) {
    // Each refused PROXY line breaks one rule: no \r before the \n, an address of the other
    // family, a port missing, above 65535 or negative, or a protocol other than TCP.
    const struct {
        const char* line;
        std::optional<std::string> peer;
    } cases[] = {
        {"PROXY TCP4 198.51.100.7 192.0.2.1 40000 443\r\n", "198.51.100.7"},
        {"PROXY TCP6 2001:db8:1:2::5 2001:db8::1 40000 443\r\n", "2001:db8:1:2::5"},
        {"PROXY TCP6 ::ffff:198.51.100.7 ::ffff:192.0.2.1 40000 443\r\n", "::ffff:198.51.100.7"},
        {"PROXY UNKNOWN\r\n", ""},
        {"PROXY UNKNOWN whatever follows\r\n", ""},
        {"PROXY TCP4 198.51.100.7 192.0.2.1 40000 443\n", std::nullopt},
        {"PROXY TCP4 2001:db8::5 192.0.2.1 40000 443\r\n", std::nullopt},
        {"PROXY TCP6 198.51.100.7 2001:db8::1 40000 443\r\n", std::nullopt},
        {"PROXY TCP4 198.51.100.7 192.0.2.1 40000\r\n", std::nullopt},
        {"PROXY TCP4 198.51.100.7 192.0.2.1 40000 70000\r\n", std::nullopt},
        {"PROXY TCP4 198.51.100.7 192.0.2.1 -1 443\r\n", std::nullopt},
        {"PROXY UDP4 198.51.100.7 192.0.2.1 40000 443\r\n", std::nullopt},
        {"POST /game HTTP/1.1\r\n", std::nullopt},
    };
    for (const auto& [line, peer] : cases) EXPECT_EQ(PeerOfProxyHeader(line), peer) << line;
    // Sound up to the last port, then padded with 80 spaces to 126 bytes, beyond the 107 that
    // version 1 of the PROXY protocol allows a line.
    EXPECT_EQ(
        PeerOfProxyHeader("PROXY TCP4 198.51.100.7 192.0.2.1 40000 443 " + std::string(80, ' ') + "\r\n"),
        std::nullopt);
}

// One request on a connection of its own, whose first bytes are `opening`: its status, 0 for none.
int StatusOf(const std::function<int()>& connect, const std::string& opening, const std::string& body) {
    // The caller supplies the way to connect, so the same request can go over either kind of
    // socket.
    const int connection = connect();
    // The opening stands directly before the request, as a proxy would send it; an empty one
    // leaves plain HTTP.
    const std::string request =
        opening +
        fmt::format("POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    return StatusOfRequest(connection, request);
}

class BehindProxyTest : public testing::Test {
protected:
    // Opens the database beside the running server. "none" means that no player has this uid,
    // which differs from any source the tests expect.
    std::string SourceOf(const std::string& uid) {
        const std::vector<JsonValue> found = Database(m_folder.Path() / "server.sqlite")
                                                 .Run("SELECT source FROM players WHERE uid = ?", ToInt(uid));
        return found.empty() ? "none" : found.at(0).at("source").get<std::string>();
    }

    // Belongs to the fixture, so it outlives the Server that each test holds as a local.
    TemporaryFolder m_folder;
};

// Behind the proxy, the place of a request is the peer that the proxy's line names: the bounds of one place
// count it, an IPv6 peer as its /64; a connection without the line is closed unanswered.
TEST_F(BehindProxyTest, EachRequestComesFromThePeerThatTheProxyNames) {
    const std::filesystem::path socketFile = m_folder.Path() / "server.sock";
    const Server server(
        {.database = m_folder.Path() / "server.sqlite", .unixSocket = socketFile, .behindProxy = true});
    const auto connect = [&socketFile] {
        const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        // The path must be shorter than sun_path, 108 bytes on Linux; the zeros left in the array
        // end it.
        std::ranges::copy(socketFile.string(), address.sun_path);
        EXPECT_EQ(::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return connection;
    };
    const std::string first = "PROXY TCP4 198.51.100.7 192.0.2.1 40000 443\r\n";
    // Uses up one peer's registrations for the day. ASSERT stops at the first refusal, since the
    // checks after it rest on the full count.
    for (int i = 0; i < GameService::kRegistrationsADay; ++i)
        ASSERT_EQ(StatusOf(connect, first, "regv2={}"), 200) << i;
    EXPECT_EQ(StatusOf(connect, first, "regv2={}"), 400) << "its place has registered its day's players";
    // Another peer over the same socket still registers, so the bound counts by the named peer and
    // not by the connection's own end.
    EXPECT_EQ(StatusOf(connect, "PROXY TCP4 198.51.100.8 192.0.2.1 40000 443\r\n", "regv2={}"), 200);
    EXPECT_EQ(StatusOf(connect, "PROXY UNKNOWN\r\n", "gettime=null"), 200) << "the proxy's own";
    // Status 0 is no answer at all: once for plain HTTP without the line, once for a line that
    // starts well but does not parse.
    EXPECT_EQ(StatusOf(connect, "", "gettime=null"), 0);
    EXPECT_EQ(StatusOf(connect, "PROXY TCP4 somebody\r\n", "gettime=null"), 0);

    const auto sources = [&] {
        std::vector<std::string> found;
        for (const JsonValue& row :
             Database(m_folder.Path() / "server.sqlite")
                 .Run("SELECT source, count(*) AS n FROM players GROUP BY source ORDER BY source"))
            found.push_back(
                fmt::format("{} {}", row.at("source").get<std::string>(), row.at("n").get<int>()));
        return found;
    };
    // The first two share the groups 2001:db8:1:2 and so count as one /64. The third is an IPv4
    // address in IPv6 form and is stored as plain 198.51.100.9.
    for (const char* peer : {"2001:db8:1:2::5", "2001:db8:1:2:ffff::6", "::ffff:198.51.100.9"}) {
        EXPECT_EQ(StatusOf(connect, fmt::format("PROXY TCP6 {} 2001:db8::1 40000 443\r\n", peer), "regv2={}"),
                  200)
            << peer;
    }
    // The 50 is kRegistrationsADay and must change with it. The refused registration left no row,
    // and the gettime requests add none.
    EXPECT_EQ(sources(), (std::vector<std::string>{"198.51.100.7 50", "198.51.100.8 1", "198.51.100.9 1",
                                                   "2001:db8:1:2::/64 2"}));
}

// Anywhere else, the line and a forwarding header are the client's own words: a client that reaches the
// server's port keeps its own place, the machine's here.
TEST_F(BehindProxyTest, ElsewhereAClientThatNamesAnotherPeerKeepsItsOwnPlace) {
    const Server server({.database = m_folder.Path() / "server.sqlite"});
    // The port is what follows the last colon: 8080 for an address ending in ":8080".
    const int port = ToInt(Split(server.Address(), ':').back());
    const auto connect = [port] {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(connection, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        return connection;
    };
    // Without behindProxy the line is read as the start of an HTTP request, and it is none: an
    // answer of 400, not a silent close.
    EXPECT_EQ(StatusOf(connect, "PROXY TCP4 198.51.100.7 192.0.2.1 40000 443\r\n", "regv2={}"), 400);
    // Sent by hand, because StatusOf adds no headers and returns only the status, while the body
    // is needed below.
    const int connection = connect();
    const std::string forwarded =
        "POST /game HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 198.51.100.7\r\nForwarded: for=198.51.100.7\r\n"
        "Content-Length: 8\r\n\r\nregv2={}";
    ASSERT_EQ(send(connection, forwarded.data(), forwarded.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(forwarded.size()));
    std::string answer(4096, '\0');
    // MSG_WAITALL gathers the answer until the server closes the connection or the buffer is full.
    // An error gives -1, which becomes an empty answer and fails the next check, where resize
    // would take it as a huge size.
    answer.resize(std::max<ssize_t>(recv(connection, answer.data(), answer.size(), MSG_WAITALL), 0));
    close(connection);
    ASSERT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    // The body starts 4 characters after the start of the blank line's \r\n\r\n and is the new
    // player's uid.
    EXPECT_EQ(SourceOf(answer.substr(answer.find("\r\n\r\n") + 4)), "this machine");
    // One row in all: the player of the request with the forwarding headers.
    EXPECT_EQ(
        Database(m_folder.Path() / "server.sqlite").Run("SELECT count(*) AS n FROM players").at(0).at("n"), 1)
        << "the line registered nobody";
}

}  // namespace
}  // namespace nv::standin
