// The socket channel against the stand-in's socket service, with the socket switch on: the binding under the
// shipped public key, the login, the download notice and a gift code, and a service that goes away.

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/socket.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "game/foundation/EventManager.h"
#include "game/net/Regist.h"
#include "game/net/socket/ClientX.h"
#include "game/net/socket/NetManager.h"
#include "pilot/Pilot.h"
#include "standin/server/Server.h"
#include "support/ListeningSockets.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using namespace std::chrono_literals;

// The quiet configuration with a socket section that has one gift code.
std::filesystem::path ConfigWithAGiftCode(const TemporaryFolder& folder) {
    const std::filesystem::path file = folder.Path() / "socket.jsonc";
    std::ofstream(file) << R"({"oldestApk": 0, "socket": {"privateKey": ")"
                        << Assets::PathOf("config/socket-test-key.pem").string()
                        << R"(", "giftCodes": [{"code": "FISHCHIPS", "gift": "Angler & friends", "giftid": 7,
                              "itemList": [{"id": "Ie_jewel_01", "total": 30}]}]}})";
    return file;
}

// The socket lives on threads of its own, in real time: plays frames until the condition holds, false if it
// does not within the limit.
bool StepWithin(Pilot& pilot, std::chrono::milliseconds limit, const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        pilot.Step();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class SocketChannel : public testing::Test {
protected:
    SocketChannel() {
        PilotOptions options;
        options.game.devSwitches = {"socket"};
        options.game.serverConfig = ConfigWithAGiftCode(config);
        pilot.emplace(options);
    }

    bool Within(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
        return StepWithin(*pilot, limit, condition);
    }

    TemporaryFolder config;
    std::optional<Pilot> pilot;
};

TEST_F(SocketChannel, BindsLogsInAndLooksAGiftCodeUp) {
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    const int64_t userId = NetManager::GetServerUId();
    EXPECT_GT(userId, 0);
    EXPECT_EQ(NetManager::GetUserId(), userId + ClientX::kPlayerIdOffset);
    EXPECT_EQ(NetManager::Instance()->ConnectState(), Connection_States::Connected);

    std::vector<EventArgs> answers;
    const auto subscription =
        EventManager::Subscribe("CEP0001", [&](const EventArgs& args) { answers.push_back(args); });
    // The client does not escape an "&" of its own: that request splits apart and gets no answer.
    NetSender::Instance().Send_CDKFind("fish&chips");
    NetSender::Instance().Send_CDKFind("fishchips");
    ASSERT_TRUE(Within(5s, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers.size(), 1);
    const JsonValue& gift = answers.back().Get<JsonValue>(1);
    EXPECT_TRUE(answers.back().Get<bool>(0));
    EXPECT_EQ(gift.value("state", 0), 1);
    EXPECT_EQ(gift.value("gift", ""), "Angler & friends");
    EXPECT_EQ(gift.value("giftid", 0), 7);
}

TEST_F(SocketChannel, AServiceThatGoesAwayCostsNothingAndQuittingDoesNotWait) {
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    pilot->Run("server down");
    EXPECT_TRUE(Within(5s, [] { return !NetManager::IsWebSocketConnect(); }));
    NetSender::Instance().Send_CDKFind("FISHCHIPS");  // dropped: not logged in
    pilot->Run("wait 2");
    const auto before = std::chrono::steady_clock::now();
    pilot.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
}

// A logged-in connection that drops is made again within seconds, not at the next tick of the normal period
// twenty minutes on.
TEST_F(SocketChannel, ALoggedInConnectionThatDropsIsMadeAgainSoon) {
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    pilot->Run("server down");
    ASSERT_TRUE(Within(5s, [] { return !NetManager::IsWebSocketConnect(); }));
    pilot->Run("server up");
    EXPECT_TRUE(Within(ClientX::kFastPeriod + 5s, NetManager::IsUserLoginend));
}

// Cuts the game's socket connection, as a network that drops it does: the channel's are this process's only
// TCP connections (the game's requests go through the socket file of the player's folder).
void CutTheConnection() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        int domain = 0;
        int type = 0;
        sockaddr_storage peer{};
        socklen_t length = sizeof domain;
        if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &length) != 0 || domain != AF_INET) continue;
        length = sizeof type;
        getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length);
        length = sizeof peer;
        if (type == SOCK_STREAM && getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0)
            shutdown(fd, SHUT_RDWR);
    }
}

// A server that takes the login and drops the connection at once, again and again, gets it back soon a few
// times, and then at the ticks of the normal period; once a connection holds until its ping, a drop is made
// good soon again.
TEST_F(SocketChannel, AServerThatDropsEachLoginIsNotAskedForEver) {
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    int comebacks = 0;
    for (int drop = 0; drop <= ClientX::kQuickRetries; ++drop) {
        CutTheConnection();
        ASSERT_TRUE(Within(5s, [] { return !NetManager::IsWebSocketConnect(); }));
        if (!Within(ClientX::kFastPeriod + 5s, NetManager::IsUserLoginend)) break;
        ++comebacks;
    }
    EXPECT_EQ(comebacks, ClientX::kQuickRetries);

    // Fast mode's ticks connect again; the tick at once of the normal period that follows pings.
    NetManager::Instance()->NetConnectRatio(true);
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    NetManager::Instance()->NetConnectRatio(false);
    EXPECT_FALSE(Within(2s, [] { return !NetManager::IsUserLoginend(); }));
    CutTheConnection();
    ASSERT_TRUE(Within(5s, [] { return !NetManager::IsWebSocketConnect(); }));
    EXPECT_TRUE(Within(ClientX::kFastPeriod + 5s, NetManager::IsUserLoginend));
}

// nuvifin-server on a port of the operator's, whose socket channel takes any free port: started again, it
// listens for the channel elsewhere. The game asks for the address again once a connection to it fails, and
// asks again after a while when the server does not answer, so that it finds the channel again whether the
// server went away under it or was down when the game started.
class SocketChannelOfNuvifinServer : public testing::Test {
protected:
    SocketChannelOfNuvifinServer() {
        Start();
        m_url = m_server->Address();
        m_port = std::stoi(m_url.substr(m_url.rfind(':') + 1));
    }

    void Start() {
        m_server.emplace(standin::ServerOptions{.database = m_folder.Path() / "server.sqlite",
                                                .config = ConfigWithAGiftCode(m_folder),
                                                .port = m_port});
    }

    void Play() {
        PilotOptions options;
        options.game.devSwitches = {"socket"};
        options.game.server = m_url;
        options.game.serverConfig = ConfigWithAGiftCode(m_folder);
        m_pilot.emplace(options);
    }

    bool Within(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
        return StepWithin(*m_pilot, limit, condition);
    }

    TemporaryFolder m_folder;
    std::optional<standin::Server> m_server;
    std::string m_url;
    int m_port = 0;
    std::optional<Pilot> m_pilot;
};

TEST_F(SocketChannelOfNuvifinServer, IsFoundAgainAfterTheServerStartsAgainElsewhere) {
    Play();
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    m_server.reset();
    ASSERT_TRUE(Within(5s, [] { return !NetManager::IsWebSocketConnect(); }));
    Start();
    EXPECT_TRUE(Within(20s, NetManager::IsUserLoginend));
}

TEST_F(SocketChannelOfNuvifinServer, IsFoundOnceTheServerIsUpThatWasDownAtTheStart) {
    m_server.reset();
    Play();
    ASSERT_FALSE(Within(2s, NetManager::IsUserLoginend));
    Start();
    EXPECT_TRUE(Within(20s, NetManager::IsUserLoginend));
}

// A connection that closes takes what it left in the send queue with it, and the next one begins with its
// binding: a request left over from before never reaches the service ahead of it.
TEST_F(SocketChannel, AClosedConnectionLeavesNothingQueuedAndTheNextOneBeginsWithItsBinding) {
    ASSERT_TRUE(Within(10s, NetManager::IsUserLoginend));
    std::atomic<int> early = 0;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("before the binding") != std::string::npos) ++early;
    });
    ClientX& client = *NetManager::Instance()->Client();
    pilot->Run("server down");
    // The service closes the connection at the first of these; the client does not send the rest.
    for (int i = 0; i < 200; ++i) client.SendPacket(Packet::Build_CDKFind("FISHCHIPS"));
    ASSERT_TRUE(Within(5s, [] { return !NetManager::IsWebSocketConnect(); }));
    EXPECT_EQ(client.QueuedToSend(), 0);

    client.SendPacket(Packet::Build_CDKFind("FISHCHIPS"));  // while there is no connection
    pilot->Run("server up");
    NetManager::Instance()->NetConnectRatio(true);
    EXPECT_TRUE(Within(10s, NetManager::IsUserLoginend));
    // What the login itself asks for next, or a request queued behind a binding, goes out in the frames after
    // it.
    EXPECT_TRUE(Within(2s, [&] { return client.QueuedToSend() == 0; }));
    EXPECT_EQ(early, 0);
    Log::RemoveListener(listener);
}

// The embedded server serves this game alone: the game reaches it through a socket in the player's folder,
// which only the player may open, and the process listens on no port but the socket channel's, and on that
// one only while the channel is on.
TEST(EmbeddedServer, ListensOnAPortOnlyForTheSocketChannel) {
    for (const bool channel : {false, true}) {
        const int before = ListeningTcpSockets();
        PilotOptions options;
        if (channel) options.game.devSwitches = {"socket"};
        Pilot pilot(options);
        pilot.Run("wait 5");
        EXPECT_GT(Regist::UID(), 0) << "registered through the socket";
        EXPECT_EQ(ListeningTcpSockets() - before, channel ? 1 : 0) << channel;
        EXPECT_TRUE(std::filesystem::is_socket(pilot.DataDirectory() / "server.sock"));
    }
}

}  // namespace
}  // namespace nv
