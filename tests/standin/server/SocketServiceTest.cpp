// The socket service as a stranger on the machine may speak to it: a packet of the wrong shape closes its own
// connection and no other, a binding in the clear is not taken, what a crowd of connections or a peer that
// never reads (answers or pongs) can make it hold is bounded, peers that keep talking keep no newcomer out,
// and a gift code's use outlives a restart.

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Ciphers.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/WebSocket.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/PeerBytes.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"
#include "support/UserOfItsOwn.h"

namespace nv::standin {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSessionKey = "ABCDEFGHIJKLMNOPQRSTUVWX";

// One connection, as the game's client makes it.
class Client {
public:
    explicit Client(const std::string& url)
        : m_socket({.onMessage =
                        [this](std::string bytes) {
                            const std::lock_guard lock(m_mutex);
                            m_received.push_back(std::move(bytes));
                        },
                    .onClose =
                        [this](int) {
                            const std::lock_guard lock(m_mutex);
                            m_closed = true;
                        }}) {
        const bool open = m_socket.Connect(url, 5s);
        const std::lock_guard lock(m_mutex);
        m_closed = m_closed || !open;
    }

    void Bind(bool encrypted = true) {
        const std::string raw = std::string("device-1~") + kSessionKey;
        const std::string key = Files::Read(Assets::PathOf("config/rsa_public_key.xml")).value();
        m_socket.Send(encrypted ? "21" + Ciphers::RsaEncrypt(raw, key).value() : "20" + raw);
    }

    void Send(const std::string& text) { m_socket.Send("11" + Ciphers::DesEncrypt(text, Key())); }
    void SendRaw(const std::string& packet) { m_socket.Send(packet); }

    // The next packet's text, decrypted; "" when none comes in time.
    std::string Next() {
        for (auto until = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < until;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_taken < m_received.size()) {
                    const std::string& packet = m_received[m_taken++];
                    const std::string body = packet.substr(2);
                    return packet[1] == '1' ? Ciphers::DesDecrypt(body, Key()).value_or("?") : body;
                }
            }
            std::this_thread::sleep_for(2ms);
        }
        return "";
    }

    bool Closed() {
        for (auto until = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < until;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_closed) return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    bool ClosedNow() {
        const std::lock_guard lock(m_mutex);
        return m_closed;
    }

    void LogIn() {
        Bind();
        ASSERT_EQ(Next(), "Ok");
        Send(R"(PU0001&&{"imei":"device-1","channelId":"0"})");
        ASSERT_TRUE(Next().starts_with("PU0001&"));
    }

private:
    static Ciphers::DesKey Key() {
        Ciphers::DesKey key{};
        std::copy_n(kSessionKey, key.size(), key.begin());
        return key;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_received;
    size_t m_taken = 0;
    bool m_closed = false;
    WebSocket m_socket;
};

// A connection of plain TCP, which speaks WebSocket only as far as a test asks, and never reads what it is
// sent unless asked.
class RawPeer {
public:
    // Told its own port before it connects, when a test asks.
    explicit RawPeer(const std::string& url, const std::function<void(uint16_t)>& beforeConnect = {})
        : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const int small = 4096;  // so that what the server sends piles up in the server
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const timeval patience{.tv_sec = 5};
        setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (beforeConnect) {
            sockaddr_in own{.sin_family = AF_INET};
            own.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof own;
            EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&own), sizeof own), 0);
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&own), &length);
            beforeConnect(ntohs(own.sin_port));
        }
        sockaddr_in address{
            .sin_family = AF_INET,
            .sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawPeer() { close(m_socket); }

    // The opening handshake for a path, with any more header lines, and whether it was upgraded.
    bool Open(const std::string& path = "/", const std::string& headers = "") {
        if (!Say("GET " + path +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" + headers +
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"))
            return false;
        std::string answer;
        for (char byte = 0; !answer.ends_with("\r\n\r\n") && recv(m_socket, &byte, 1, 0) == 1;)
            answer += byte;
        return answer.starts_with("HTTP/1.1 101");
    }

    // One binary message, masked as a client's must be (with a mask of zeros, which leaves it as it is).
    bool Send(const std::string& packet) {
        std::string frame{'\x82'};
        if (packet.size() < 126) {
            frame += static_cast<char>(0x80 | packet.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(packet.size() >> 8);
            frame += static_cast<char>(packet.size() & 0xff);
        }
        frame += std::string(4, '\0');
        return Say(frame + packet);
    }

    // The payload of the next message that the server sends, unmasked as a server's is; "" once closed.
    std::string Receive() {
        const auto exactly = [this](size_t count) {
            std::string bytes(count, '\0');
            return recv(m_socket, bytes.data(), count, MSG_WAITALL) == static_cast<ssize_t>(count) ? bytes
                                                                                                   : "";
        };
        const std::string head = exactly(2);
        if (head.empty()) return "";
        size_t length = static_cast<unsigned char>(head[1]) & 0x7f;
        if (length == 126) {
            const std::string more = exactly(2);
            length = more.empty()
                         ? 0
                         : (static_cast<unsigned char>(more[0]) << 8) | static_cast<unsigned char>(more[1]);
        }
        return exactly(length);
    }

    // A ping of so many bytes, masked as a client's must be.
    bool Ping(size_t length) {
        std::string frame{'\x89', static_cast<char>(0x80 | length)};
        return Say(frame + std::string(4, '\0') + std::string(length, 'p'));
    }

    // False once the server has cut it off.
    bool Say(const std::string& bytes) {
        return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Whether the server closes it within a little while.
    bool IsClosedWithin(std::chrono::milliseconds patience) {
        char bytes[4096];
        for (auto until = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < until;) {
            pollfd ready{.fd = m_socket, .events = POLLIN};
            if (poll(&ready, 1, 10) == 1 && recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT) <= 0)
                return true;
        }
        return false;
    }

    // Whether the server has closed it already: what it was sent is read and dropped.
    bool IsClosedNow() {
        char bytes[4096];
        for (pollfd ready{.fd = m_socket, .events = POLLIN}; poll(&ready, 1, 0) == 1;) {
            if (recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
        }
        return false;
    }

private:
    int m_socket;
};

class SocketServiceTest : public testing::Test {
protected:
    SocketServiceTest() {
        std::ofstream(m_folder.Path() / "socket.jsonc")
            << R"({"socket": {"privateKey": ")" << Assets::PathOf("config/socket-test-key.pem").string()
            << R"(", "giftCodes": [{"code": "FISH", "gift": "Fish", "giftid": 3,
                  "itemList": [{"id": "Ie_jewel_01", "total": 30}]}]}})";
        Restart();
    }

    // As nuvifin-server, or as the embedded server of a game with its socket channel on; for the embedded
    // one, with the kernel's word of who owns a peer, or a test's.
    void Restart(bool embedded = false,
                 std::function<PeerOwner(int socket)> ownerOfPeer = OwnerOfLoopbackPeer) {
        m_server.reset();
        m_server.emplace(
            ServerOptions{.database = m_folder.Path() / "server.sqlite",
                          .config = m_folder.Path() / "socket.jsonc",
                          .unixSocket = embedded ? m_folder.Path() / "server.sock" : std::filesystem::path(),
                          .ownerOfPeer = std::move(ownerOfPeer)});
        HttpRequest asked = Http::Post(m_server->Address() + "/socket", "");
        Http::WaitForAll();
        m_url = ParseJson(asked.Text()).at("url");
    }

    // As serve-public starts it, behind the proxy: the channel's address as the proxy asks for it, on a
    // connection of its own that names no peer.
    void RestartBehindProxy(std::function<PeerOwner(int socket)> ownerOfPeer) {
        m_server.reset();
        const std::filesystem::path socketFile = m_folder.Path() / "server.sock";
        m_server.emplace(ServerOptions{.database = m_folder.Path() / "server.sqlite",
                                       .config = m_folder.Path() / "socket.jsonc",
                                       .unixSocket = socketFile,
                                       .behindProxy = true,
                                       .ownerOfPeer = std::move(ownerOfPeer)});
        const int proxy = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        std::ranges::copy(socketFile.string(), address.sun_path);
        ASSERT_EQ(connect(proxy, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string asked =
            "PROXY UNKNOWN\r\nPOST /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
        ASSERT_EQ(send(proxy, asked.data(), asked.size(), MSG_NOSIGNAL), static_cast<ssize_t>(asked.size()));
        std::string answer(4096, '\0');
        answer.resize(std::max<ssize_t>(recv(proxy, answer.data(), answer.size(), MSG_WAITALL), 0));
        close(proxy);
        m_url = ParseJson(answer.substr(answer.find("\r\n\r\n") + 4)).at("url");
    }

    TemporaryFolder m_folder;
    std::optional<Server> m_server;
    std::string m_url;
};

TEST_F(SocketServiceTest, APacketOfTheWrongShapeClosesItsOwnConnectionAndNoOther) {
    Client bystander(m_url);
    bystander.LogIn();
    const auto bad = [&](const std::function<void(Client&)>& send) {
        Client client(m_url);
        client.LogIn();
        send(client);
        return client.Closed();
    };
    for (const char* text :
         {R"(PEC0001&&[1,2])", R"(PEC0001&&{"exchangeCode":5})", R"(PEC0002&&{"exchangeCode":["FISH"]})",
          R"(PU0001&&{"imei":{}})", R"(PS0002&&7)"}) {
        EXPECT_TRUE(bad([&](Client& client) { client.Send(text); })) << text;
    }
    EXPECT_TRUE(bad([](Client& client) { client.SendRaw("1"); })) << "shorter than its types";
    EXPECT_TRUE(bad([](Client& client) { client.SendRaw("10PEC0001&&{}"); })) << "a message in the clear";
    EXPECT_TRUE(bad([](Client& client) { client.SendRaw("11not whole blocks"); })) << "does not decrypt";
    EXPECT_TRUE(bad([](Client& client) { client.SendRaw("9xanything"); })) << "no such packet type";
    EXPECT_TRUE(bad([](Client& client) {
        client.Send(R"(PEC0001&&{"exchangeCode":"fish","more":")" + std::string(1 << 20, 'x') + "\"}");
    })) << "far longer than any message of the game";

    // The other connection never noticed.
    bystander.Send(R"(PEC0001&&{"exchangeCode":"fish"})");
    EXPECT_TRUE(bystander.Next().find(R"("state":1)") != std::string::npos);
    EXPECT_FALSE(bystander.Closed());
}

// A crowd of connections that never bind holds no more than a bounded number of the process's files.
TEST_F(SocketServiceTest, OnlySoManyConnectionsAreOpenAtOnce) {
    std::vector<std::unique_ptr<Client>> crowd;
    for (int i = 0; i < 32; ++i) crowd.push_back(std::make_unique<Client>(m_url));
    // Closed as it opens, which may be before its handshake has told it so.
    Client late(m_url);
    EXPECT_TRUE(late.Closed());
    for (auto& client : crowd) EXPECT_FALSE(client->ClosedNow());
    crowd.pop_back();
    std::this_thread::sleep_for(300ms);  // for the server to see it go
    Client next(m_url);
    next.LogIn();
    EXPECT_FALSE(next.Closed()) << "one left, so one more may come";
}

// A connection counts from its accept, so a crowd that never finishes its handshake keeps the bound too (each
// is closed soon), but keeps no newcomer out: the one accepted first of those still in their handshake gives
// way at once. When every place is taken by connections that are open, the one held longest gives way to a
// newcomer once it has held its place a while.
TEST_F(SocketServiceTest, EveryConnectionCountsFromItsAcceptAndTheOneHeldLongestGivesWay) {
    {
        std::vector<std::unique_ptr<RawPeer>> slow;
        for (int i = 0; i < 32; ++i) {
            slow.push_back(std::make_unique<RawPeer>(m_url));
            ASSERT_TRUE(slow.back()->Say("GET / HT"));  // a handshake that comes a byte at a time
        }
        std::this_thread::sleep_for(300ms);  // for the server to take them all up
        Client late(m_url);
        late.LogIn();
        Client later(m_url);
        later.LogIn();
        EXPECT_TRUE(slow[0]->IsClosedNow());
        EXPECT_TRUE(slow[1]->IsClosedNow());
        EXPECT_FALSE(slow[2]->IsClosedNow());
        EXPECT_FALSE(late.ClosedNow()) << "an open connection does not give way to a newcomer at once";
        for (size_t i = 2; i < slow.size(); ++i)
            EXPECT_TRUE(slow[i]->IsClosedWithin(5s)) << "a handshake that never comes";
        EXPECT_FALSE(later.ClosedNow());
    }

    std::vector<std::unique_ptr<Client>> crowd;
    for (int i = 0; i < 32; ++i) {
        crowd.push_back(std::make_unique<Client>(m_url));
        crowd.back()->LogIn();
    }
    std::this_thread::sleep_for(5500ms);  // longer than a place is held before it may have to give way
    Client next(m_url);
    next.LogIn();
    next.Send(R"(PEC0001&&{"exchangeCode":"fish"})");
    EXPECT_NE(next.Next().find(R"("state":1)"), std::string::npos);
    EXPECT_TRUE(crowd.front()->Closed()) << "the one held longest";
    for (size_t i = 1; i < crowd.size(); ++i) EXPECT_FALSE(crowd[i]->ClosedNow()) << i;
}

// A peer that sends look-ups as fast as it can and never reads the answers is cut off once what waits for it
// passes a bound, rather than growing the process for as long as it likes; the others go on.
TEST_F(SocketServiceTest, APeerThatNeverReadsItsAnswersIsCutOff) {
    Client bystander(m_url);
    bystander.LogIn();

    RawPeer greedy(m_url);
    ASSERT_TRUE(greedy.Open());
    const std::string key = Files::Read(Assets::PathOf("config/rsa_public_key.xml")).value();
    ASSERT_TRUE(greedy.Send("21" + Ciphers::RsaEncrypt(std::string("device-2~") + kSessionKey, key).value()));
    Ciphers::DesKey sessionKey{};
    std::copy_n(kSessionKey, sessionKey.size(), sessionKey.begin());
    ASSERT_TRUE(greedy.Send("11" + Ciphers::DesEncrypt(R"(PU0001&&{"imei":"device-2"})", sessionKey)));
    const std::string lookUp = "11" + Ciphers::DesEncrypt(R"(PEC0001&&{"exchangeCode":"fish"})", sessionKey);
    // Answers of 30 MB, far more than a bounded server holds for one peer.
    int sent = 0;
    while (sent < 200'000 && greedy.Send(lookUp)) ++sent;
    EXPECT_LT(sent, 200'000) << "never cut off";

    bystander.Send(R"(PEC0001&&{"exchangeCode":"fish"})");
    EXPECT_NE(bystander.Next().find(R"("state":1)"), std::string::npos);
}

// A peer that pings as fast as it can and never reads a pong: each pong waits for it within the same bound as
// the answers, so that the peer is cut off, and what waited for it is freed; the others go on.
TEST_F(SocketServiceTest, APeerThatPingsAndNeverReadsThePongsIsCutOff) {
    Client bystander(m_url);
    bystander.LogIn();

    RawPeer flood(m_url);
    ASSERT_TRUE(flood.Open());
    // Far more pongs than a bounded server holds for one peer, empty ones too.
    int sent = 0;
    while (sent < 400'000 && flood.Ping(static_cast<size_t>(sent % 126))) ++sent;
    EXPECT_LT(sent, 400'000) << "never cut off";

    bystander.Send(R"(PEC0001&&{"exchangeCode":"fish"})");
    EXPECT_NE(bystander.Next().find(R"("state":1)"), std::string::npos);
}

// Every place taken by peers that ping to keep it keeps no newcomer out: the place held longest gives way
// once it has been held a while, whatever its peer sends; and the peer that gave way may come again.
TEST_F(SocketServiceTest, PeersThatPingKeepNoNewcomerOut) {
    std::vector<std::unique_ptr<RawPeer>> holders;
    for (int i = 0; i < 32; ++i) {
        holders.push_back(std::make_unique<RawPeer>(m_url));
        ASSERT_TRUE(holders.back()->Open()) << i;
    }
    std::unique_ptr<Client> newcomer;
    for (auto until = std::chrono::steady_clock::now() + 15s;
         !newcomer && std::chrono::steady_clock::now() < until;) {
        for (auto& holder : holders) holder->Ping(0);
        auto trying = std::make_unique<Client>(m_url);
        if (!trying->ClosedNow()) newcomer = std::move(trying);
        std::this_thread::sleep_for(500ms);
    }
    ASSERT_TRUE(newcomer) << "kept out";
    newcomer->LogIn();
    EXPECT_TRUE(holders.front()->IsClosedWithin(1s)) << "the one held longest";

    RawPeer back(m_url);
    EXPECT_TRUE(back.Open());
    EXPECT_FALSE(newcomer->ClosedNow());
}

// The embedded server's channel is on a loopback port, which anyone on the machine reaches, but only its own
// game is upgraded: the address that the game is told over the player's socket file holds a key, and a
// handshake without it, or with another, is refused. So no stranger spends the machine's gift uses.
TEST_F(SocketServiceTest, TheEmbeddedServersChannelUpgradesItsOwnGameAlone) {
    Restart(/*embedded=*/true);
    const size_t path = m_url.find('/', std::string_view("ws://").size());
    ASSERT_NE(path, std::string::npos) << m_url;
    const std::string key = m_url.substr(path);
    EXPECT_GE(key.size(), 33) << "128 bits";
    std::string near = key;
    near.back() = near.back() == '0' ? '1' : '0';
    for (const std::string& guess : {std::string("/"), near, key + "0", key.substr(0, key.size() - 1)}) {
        RawPeer stranger(m_url);
        EXPECT_FALSE(stranger.Open(guess)) << guess;
        EXPECT_TRUE(stranger.IsClosedWithin(1s)) << guess;
    }
    Client stranger(m_url.substr(0, path));
    EXPECT_TRUE(stranger.Closed());

    Client game(m_url);
    game.LogIn();
    game.Send(R"(PEC0002&&{"exchangeCode":"FISH"})");
    EXPECT_EQ(game.Next(), R"(CEP0002&&{"state":1})");
}

// Holders that take every place of the embedded server's channel, and keep them by coming again as soon as
// they are closed, never push the game's own connection out; and when the game connects again, a holder's
// place is its at once, though none has held its place long.
TEST_F(SocketServiceTest, TheGamesOwnConnectionNeverGivesWayToHolders) {
    Restart(/*embedded=*/true);
    Client game(m_url);
    game.LogIn();
    std::vector<std::unique_ptr<RawPeer>> holders(32);
    const auto hold = [&] {
        for (size_t i = 0; i < holders.size(); ++i) {
            if (holders[i] && !holders[i]->IsClosedNow()) continue;
            holders[i] = std::make_unique<RawPeer>(m_url);
            // Half say nothing, and half ask for the upgrade without the key and ping.
            if (i % 2 == 1 && holders[i]->Open()) holders[i]->Ping(0);
        }
    };
    for (auto until = std::chrono::steady_clock::now() + 6s; std::chrono::steady_clock::now() < until;) {
        hold();
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(game.ClosedNow()) << "the game's own gave way";
    game.Send(R"(PEC0001&&{"exchangeCode":"fish"})");
    EXPECT_NE(game.Next().find(R"("state":1)"), std::string::npos);

    hold();
    Client again(m_url);
    again.LogIn();
    EXPECT_FALSE(again.ClosedNow());
    EXPECT_FALSE(game.ClosedNow());
}

// A listener on the loopback address of a family, at a port of the kernel's choosing.
struct LoopbackListener {
    explicit LoopbackListener(int family) {
        if (family == AF_INET) {
            auto& ip = reinterpret_cast<sockaddr_in&>(address);
            ip = {.sin_family = AF_INET};
            ip.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof ip;
        } else {
            auto& ip = reinterpret_cast<sockaddr_in6&>(address);
            ip = {.sin6_family = AF_INET6};
            ip.sin6_addr = in6addr_loopback;
            length = sizeof ip;
        }
        listener = socket(family, SOCK_STREAM, 0);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            close(listener);
            listener = -1;
        }
    }

    sockaddr_storage address{};
    socklen_t length = 0;
    int listener = -1;
};

// The kernel tells who owns the other end of a loopback connection, over IPv4 and IPv6, whether asked or read
// from its tables: here, this process's own user; and nothing for a socket that is no TCP connection over
// loopback.
TEST(OwnerOfLoopbackPeerTest, TheKernelTellsTheUserOfThePeer) {
    for (const int family : {AF_INET, AF_INET6}) {
        const LoopbackListener loopback(family);
        ASSERT_GE(loopback.listener, 0) << family;
        const int listener = loopback.listener;
        const sockaddr_storage& address = loopback.address;
        const socklen_t length = loopback.length;
        const int peer = socket(family, SOCK_STREAM, 0);
        ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), length), 0);
        const int accepted = accept(listener, nullptr, nullptr);
        EXPECT_EQ(OwnerOfLoopbackPeer(accepted).user, geteuid()) << family;
        EXPECT_TRUE(OwnerOfLoopbackPeer(accepted).isAsked) << family;
        EXPECT_EQ(OwnerOfLoopbackPeerInTables(accepted).user, geteuid()) << family;
        EXPECT_EQ(OwnerOfLoopbackPeer(listener).user, std::nullopt) << "no peer";
        EXPECT_EQ(OwnerOfLoopbackPeerInTables(listener).user, std::nullopt) << "no peer";
        for (const int open : {listener, peer, accepted}) close(open);
    }
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_EQ(OwnerOfLoopbackPeer(pair[0]).user, std::nullopt) << "no TCP";
    for (const int open : pair) close(open);
}

// The same of a peer that another user opened (a test run as root becomes one in a process of its own): the
// kernel names that user, and not ours, whose socket is the connection's other end; and the embedded server
// closes that user's connection, key or none.
TEST_F(SocketServiceTest, AnotherUsersPeerIsToldAndClosed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can be another user";
    const uid_t user = UserOfItsOwn();
    const auto asTheUser = [user](const std::function<int()>& work) {
        const pid_t child = fork();
        if (child == 0) _exit(setgid(user) == 0 && setuid(user) == 0 ? work() : 100);
        return child;
    };
    const auto ended = [](pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    for (const int family : {AF_INET, AF_INET6}) {
        const LoopbackListener loopback(family);
        ASSERT_GE(loopback.listener, 0) << family;
        const int listener = loopback.listener;
        const sockaddr_storage& address = loopback.address;
        const socklen_t length = loopback.length;
        // It holds its connection open until ours closes.
        const pid_t child = asTheUser([&] {
            const int peer = socket(family, SOCK_STREAM, 0);
            if (connect(peer, reinterpret_cast<const sockaddr*>(&address), length) != 0) return 101;
            char byte = 0;
            return read(peer, &byte, 1) == 0 ? 0 : 102;
        });
        const int accepted = accept(listener, nullptr, nullptr);
        EXPECT_EQ(OwnerOfLoopbackPeer(accepted).user, user) << family;
        EXPECT_EQ(OwnerOfLoopbackPeerInTables(accepted).user, user) << family;
        for (const int open : {listener, accepted}) close(open);
        EXPECT_EQ(ended(child), 0) << family;
    }

    Restart(/*embedded=*/true);
    const std::string key = m_url.substr(m_url.find('/', std::string_view("ws://").size()));
    EXPECT_EQ(ended(asTheUser([&] { return RawPeer(m_url).Open(key) ? 1 : 0; })), 0) << "upgraded";
    RawPeer game(m_url);
    EXPECT_TRUE(game.Open(key));
}

// On the embedded server, a connection that another user of the machine opened is closed as it is accepted
// and takes no place: a stranger that opens connections as fast as it can never pushes out the game's new
// connection, even one that waits a while before its handshake. The owner is told by a seam here, since a
// test cannot be another user: the game's peers are those whose ports it was told before they connected.
TEST_F(SocketServiceTest, AnotherUsersConnectionsTakeNoPlaceOfTheGames) {
    // The server's, which may still take up a stranger's connection as the test ends.
    struct Games {
        std::mutex mutex;
        std::set<uint16_t> ports;
    };
    const auto games = std::make_shared<Games>();
    Restart(/*embedded=*/true, [games](int socket) -> PeerOwner {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
        const std::scoped_lock lock(games->mutex);
        return {.user = games->ports.contains(ntohs(peer.sin_port)) ? geteuid() : geteuid() + 1};
    });
    const size_t path = m_url.find('/', std::string_view("ws://").size());
    const std::string key = m_url.substr(path);

    std::atomic<bool> churning = true;
    std::atomic<int> churned = 0;
    std::thread churner([&] {
        std::vector<std::unique_ptr<RawPeer>> held(40);
        // Paced, so that the ports its closed connections wait out stay few on a busy machine.
        for (size_t i = 0; churning; i = (i + 1) % held.size(), ++churned) {
            held[i] = std::make_unique<RawPeer>(m_url);
            std::this_thread::sleep_for(1ms);
        }
    });
    constexpr int kTries = 40;
    int upgraded = 0;
    for (int i = 0; i < kTries; ++i) {
        RawPeer game(m_url, [&](uint16_t port) {
            const std::scoped_lock lock(games->mutex);
            games->ports.insert(port);
        });
        std::this_thread::sleep_for(20ms);
        upgraded += game.Open(key) ? 1 : 0;
    }
    churning = false;
    churner.join();
    EXPECT_EQ(upgraded, kTries);
    EXPECT_GT(churned.load(), 100) << "the stranger hardly tried";
}

// A machine whose kernel tells no program who opened a connection (neither its records nor its tables can be
// read) does not lock the game out of its own channel: the key alone tells the game's connection, which is
// upgraded, from a stranger's, which is refused as before.
TEST_F(SocketServiceTest, AMachineThatTellsNoUserLeavesTheKeyToTellTheGame) {
    Restart(/*embedded=*/true, [](int) { return PeerOwner{.isAsked = false}; });
    const std::string key = m_url.substr(m_url.find('/', std::string_view("ws://").size()));
    RawPeer game(m_url);
    EXPECT_TRUE(game.Open(key));
    RawPeer keyless(m_url);
    EXPECT_FALSE(keyless.Open("/"));
    // A peer that the kernel does tell of, and whose user it cannot name, is still closed.
    Restart(/*embedded=*/true, [](int) { return PeerOwner{}; });
    RawPeer untold(m_url);
    EXPECT_FALSE(untold.Open(m_url.substr(m_url.find('/', std::string_view("ws://").size()))));
}

// Strangers of the player's own user that crowd the embedded server's channel, ask to be upgraded without the
// key, or send what cannot be read, leave one line in the log for each kind, not one for each stranger.
TEST_F(SocketServiceTest, ACrowdOfStrangersIsLoggedOnce) {
    Restart(/*embedded=*/true);
    std::vector<std::string> lines;
    std::mutex mutex;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (line.starts_with("socket: ")) lines.push_back(line);
    });
    std::vector<std::unique_ptr<RawPeer>> crowd;
    for (int i = 0; i < 64; ++i) crowd.push_back(std::make_unique<RawPeer>(m_url));
    const std::string key = m_url.substr(m_url.find('/', std::string_view("ws://").size()));
    for (int i = 0; i < 20; ++i) {
        RawPeer keyless(m_url);
        EXPECT_FALSE(keyless.Open("/"));
        RawPeer unreadable(m_url);
        ASSERT_TRUE(unreadable.Open(key));
        unreadable.Send("9");
        EXPECT_TRUE(unreadable.IsClosedWithin(2s));
    }
    Log::RemoveListener(listener);
    const auto count = [&](const char* words) {
        return std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    EXPECT_EQ(count("gives way"), 1);
    EXPECT_EQ(count("without the game's key"), 1);
    EXPECT_EQ(count("cannot be read"), 1);
    EXPECT_EQ(lines.size(), 3) << fmt::format("{}", fmt::join(lines, "\n"));
}

TEST_F(SocketServiceTest, ABindingInTheClearIsNotTaken) {
    Client client(m_url);
    client.Bind(/*encrypted=*/false);
    EXPECT_TRUE(client.Closed());
    EXPECT_NE(client.Next(), "Ok");
}

TEST_F(SocketServiceTest, AGiftCodesUseOutlivesARestart) {
    {
        Client client(m_url);
        client.LogIn();
        client.Send(R"(PEC0002&&{"exchangeCode":"FISH"})");
        EXPECT_EQ(client.Next(), R"(CEP0002&&{"state":1})");
        client.Send(R"(PEC0002&&{"exchangeCode":"fish"})");
        EXPECT_EQ(client.Next(), R"(CEP0002&&{"state":0})");
    }
    Restart();
    Client client(m_url);
    client.LogIn();
    client.Send(R"(PEC0001&&{"exchangeCode":"FISH"})");
    EXPECT_NE(client.Next().find(R"("state":2)"), std::string::npos);
    client.Send(R"(PEC0002&&{"exchangeCode":"FISH"})");
    EXPECT_EQ(client.Next(), R"(CEP0002&&{"state":0})");
}

// Each device takes a code once; a place that makes up devices takes only so many within a day, and one more
// is told no, with nothing kept.
TEST_F(SocketServiceTest, OnePlaceTakesCodesForOnlySoManyDevicesADay) {
    Client client(m_url);
    client.LogIn();
    const int64_t bound = BoundsOf("socketGiftUses").perOwnerADay;
    for (int64_t device = 0; device <= bound; ++device) {
        client.Send(fmt::format(R"(PU0001&&{{"imei":"made-up-{}","channelId":"0"}})", device));
        ASSERT_TRUE(client.Next().starts_with("PU0001&")) << device;
        client.Send(R"(PEC0002&&{"exchangeCode":"FISH"})");
        EXPECT_EQ(client.Next(), device < bound ? R"(CEP0002&&{"state":1})" : R"(CEP0002&&{"state":0})")
            << device;
    }
    const std::vector<JsonValue> kept =
        Database(m_folder.Path() / "server.sqlite").Run("SELECT source, count(*) AS n FROM socketGiftUses");
    EXPECT_EQ(kept.at(0).at("n"), bound);
    EXPECT_EQ(kept.at(0).at("source"), "this machine");

    // A registered player's own device is not one that the place makes up: what the place spent is not its.
    HttpRequest registered = Http::Post(m_server->Address() + "/game", R"(regv2={"IMEI":"the-players-own"})");
    Http::WaitForAll();
    ASSERT_EQ(registered.Status(), 200);
    client.Send(R"(PU0001&&{"imei":"the-players-own","channelId":"0"})");
    ASSERT_TRUE(client.Next().starts_with("PU0001&"));
    client.Send(R"(PEC0002&&{"exchangeCode":"FISH"})");
    EXPECT_EQ(client.Next(), R"(CEP0002&&{"state":1})");
    client.Send(R"(PEC0002&&{"exchangeCode":"FISH"})");
    EXPECT_EQ(client.Next(), R"(CEP0002&&{"state":0})") << "once";
    EXPECT_FALSE(client.ClosedNow());
    EXPECT_EQ(Database(m_folder.Path() / "server.sqlite")
                  .Run("SELECT count(*) AS n FROM socketGiftUses JOIN players ON own = uid WHERE device = ?",
                       std::string("the-players-own"))
                  .at(0)
                  .at("n"),
              1)
        << "the use names the player whose device it is";
}

// Behind the proxy, a connection to the channel comes from the peer that the proxy's forwarded address names,
// for the bounds of its place: from a connection of the server's own user, as the proxy's is; another user's
// that names an address keeps its own place.
TEST_F(SocketServiceTest, BehindTheProxyAPeerIsThePlaceThatTheProxyForwards) {
    const auto others = std::make_shared<std::atomic<int>>(-1);  // the port of another user's connection
    RestartBehindProxy([others](int socket) -> PeerOwner {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
        return {.user = ntohs(peer.sin_port) == others->load() ? geteuid() + 1 : geteuid()};
    });
    EXPECT_TRUE(m_url.starts_with("ws://127.0.0.1:")) << m_url;
    const auto spend = [this](const std::string& forwarded, const std::string& device,
                              const std::function<void(uint16_t)>& beforeConnect = {}) {
        RawPeer peer(m_url, beforeConnect);
        EXPECT_TRUE(peer.Open("/", "X-Forwarded-For: " + forwarded + "\r\n"));
        Ciphers::DesKey key{};
        std::copy_n(kSessionKey, key.size(), key.begin());
        const std::string publicKey = Files::Read(Assets::PathOf("config/rsa_public_key.xml")).value();
        peer.Send("21" + Ciphers::RsaEncrypt(device + "~" + kSessionKey, publicKey).value());
        const auto next = [&peer, &key] {
            const std::string packet = peer.Receive();
            return packet.size() > 2 ? Ciphers::DesDecrypt(packet.substr(2), key).value_or("?") : packet;
        };
        EXPECT_EQ(next(), "Ok");
        for (const std::string& message : {R"(PU0001&&{"imei":")" + device + R"(","channelId":"0"})",
                                           std::string(R"(PEC0002&&{"exchangeCode":"FISH"})")}) {
            peer.Send("11" + Ciphers::DesEncrypt(message, key));
            EXPECT_FALSE(next().empty()) << message;
        }
    };
    spend("198.51.100.7", "device-a");
    spend("2001:db8:1:2::5", "device-b");
    spend("198.51.100.7", "device-c", [others](uint16_t port) { others->store(port); });
    std::vector<std::string> sources;
    for (const JsonValue& row :
         Database(m_folder.Path() / "server.sqlite").Run("SELECT source FROM socketGiftUses ORDER BY rowid"))
        sources.push_back(row.at("source"));
    EXPECT_EQ(sources, (std::vector<std::string>{"198.51.100.7", "2001:db8:1:2::/64", "this machine"}));
}

}  // namespace
}  // namespace nv::standin
