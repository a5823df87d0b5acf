// The socket channel's packets, messages and ciphers, and the keep-alive component's arithmetic.

#include <gmock/gmock.h>

#include "engine/io/Assets.h"
#include "engine/io/Ciphers.h"
#include "game/net/socket/ClientX.h"
#include "game/net/socket/Packet.h"
#include "game/net/socket/ProtocolMessage.h"
#include "game/net/socket/RSAUtils.h"
#include "game/net/socket/SocketRecords.h"
#include "game/net/socket/WebSocketHandler.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

// Twenty-four characters, which fill a Ciphers::DesKey exactly, so none of it is zero filling.
constexpr const char* kKey = "0123456789ABCDEFGHIJKLMN";

TEST(SocketParts, AGiftCodeRequestIsItsCodeTwoSeparatorsAndItsJsonInWholeBlocks) {
    Packet packet = Packet::Build_CDKFind("FISH");
    EXPECT_EQ(packet.SendData, R"(PEC0001&&{"exchangeCode":"FISH"})");
    // The plain text is 32 characters, already a multiple of 8, yet the sealed part has to come
    // out longer: a full last block is padded too.
    const size_t plain = packet.SendData.size();
    packet.ParseSend(kKey);
    // Two characters stand in front of the sealed text, so the sizes below leave them out.
    EXPECT_EQ(packet.SendData.substr(0, 2), "11");
    EXPECT_EQ((packet.SendData.size() - 2) % 8, 0);
    EXPECT_GT(packet.SendData.size() - 2, plain);

    Packet received;
    received.ReadyReceive(packet.SendData);
    received.ParseReceive(kKey);
    EXPECT_EQ(received.strMessage, R"(PEC0001&&{"exchangeCode":"FISH"})");
    // Parsing again starts from what ReadyReceive kept, and has to replace the text that the right
    // key gave a moment ago.
    received.ParseReceive("ANOTHERKEY");
    EXPECT_EQ(received.strMessage, "") << "what the key does not open reads as nothing";
}

TEST(SocketParts, TheSessionKeyIsItsOwnBytesAndAShorterOneIsFilledWithZeros) {
    const Ciphers::DesKey whole = RSAUtils::desKey(kKey);
    EXPECT_EQ(std::string(whole.begin(), whole.end()), kKey);
    const Ciphers::DesKey shorter = RSAUtils::desKey("ABC");
    // The three letters take places 0 to 2, so 3 is the first filled place and 23 the last.
    EXPECT_EQ(shorter[2], 'C');
    EXPECT_EQ(shorter[3], 0);
    EXPECT_EQ(shorter[23], 0);
}

TEST(SocketParts, AMessageSplitsAtEveryAmpersandAndHoldsOnlyThreeParts) {
    const ProtocolMessage login("PU0001&tok&{\"state\":1}");
    EXPECT_EQ(login.transcode, "PU0001");
    EXPECT_EQ(login.token, "tok");
    EXPECT_EQ(login.content, "{\"state\":1}");
    // The ampersand inside the JSON counts as a separator too: the pieces are the code, an empty
    // token, the text up to "fish " and the rest. That makes four, so none of the three members is
    // set.
    const ProtocolMessage odd("CEP0001&&{\"gift\":\"fish & chips\"}");
    EXPECT_FALSE(odd.transcode || odd.token || odd.content);
    // This constructor takes the content before the token, while the message is written as code,
    // token, content; the empty token leaves the two separators side by side.
    EXPECT_EQ(ProtocolMessage("PS0002", "{}", "").Message(), "PS0002&&{}");
}

TEST(SocketParts, ABindingReplyWithoutEncryptionIsReadAsItIs) {
    Packet reply;
    // The first character gives the packet type and the second says that nothing is encrypted, so
    // the key passed below has no effect on "Ok".
    reply.ReadyReceive("20Ok");
    reply.ParseReceive(kKey);
    EXPECT_EQ(reply.packetType, Packet::kBinding);
    EXPECT_EQ(reply.strMessage, "Ok");
    Packet tooShort;
    // One character is less than the two that stand in front of a message, and reads as an empty
    // text.
    tooShort.ReadyReceive("2");
    tooShort.ParseReceive(kKey);
    EXPECT_EQ(tooShort.strMessage, "");
}

// The shipped public key and the stand-in's test key belong together.
TEST(SocketParts, TheBindingOpensWithTheTestKeyAndTheKeysAreDrawnFreshFromTheRightLetters) {
    Pilot pilot;
    const std::string xml = Assets::Read("config/rsa_public_key.xml").value();
    const std::string pem = Assets::Read("config/socket-test-key.pem").value();
    const std::optional<std::string> sealed = Ciphers::RsaEncrypt("device~" + std::string(kKey), xml);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(Ciphers::RsaDecrypt(*sealed, pem), "device~" + std::string(kKey));
    // A key without modulus and exponent gives no result instead of an unusable cipher text.
    EXPECT_FALSE(Ciphers::RsaEncrypt("x", "<RSAKeyValue></RSAKeyValue>"));

    const ClientX first;
    const ClientX second;
    EXPECT_EQ(first.strDesKey.size(), 24);
    EXPECT_THAT(first.strDesKey, testing::MatchesRegex("[0-9A-Z]+"));
    // Both clients are made one right after the other, so keys that hung on a coarse clock could
    // come out alike.
    EXPECT_NE(first.strDesKey, second.strDesKey);
}

TEST(SocketParts, AFileNameIsWhatFollowsTheLastSlash) {
    EXPECT_EQ(PS0002DownFile::_GetFileName("a/b/c.zip"), "c.zip");
    EXPECT_EQ(PS0002DownFile::_GetFileName("c.zip"), "c.zip");
    EXPECT_EQ(PS0002DownFile::_GetFileName("a/b/"), "");
    PS0002DownFile file;
    // Only md5 is given: the absent size and url take 0 and the empty text, and the name, being
    // cut from the url, is empty as well.
    file.Read(JSONObject(R"({"md5":"ab"})"));
    EXPECT_EQ(file.size, 0);
    EXPECT_EQ(file.url, "");
    EXPECT_EQ(file.name, "");
}

TEST(SocketParts, TheKeepAliveRatioSetsBothPeriods) {
    Pilot pilot;
    const Ref<WebSocketHandler> handler = Node::Create("KeepAlive")->AddComponent<WebSocketHandler>();
    // The periods are in milliseconds. Ratios 0 and 0.5 fit 120,000 times (1 - ratio), while 0.75
    // and 0.8 fit 12,000 times (1 - ratio). For 0.8 that is 2,399 and not 2,400, because the float
    // lies just off 0.8 and the fraction is cut. Ratios outside 0 to 1 give the same as 0.5.
    const struct {
        float ratio;
        int reconnect;
    } cases[] = {{0, 120'000}, {0.5f, 60'000}, {0.75f, 3'000}, {0.8f, 2'399}, {1.5f, 60'000}, {-1, 60'000}};
    for (const auto& c : cases) {
        handler->SetRadio(c.ratio);
        EXPECT_EQ(handler->ReconnectPeriod(), c.reconnect) << c.ratio;
        // At ratio 0 the heartbeat is 1,200,000 ms, which is 20 minutes.
        EXPECT_EQ(handler->HeartBeatPeriod(), 10 * c.reconnect) << c.ratio;
    }
    handler->urlMain = "ws://main";
    handler->urlSub = "ws://sub";
    // Ten errors in a row still keep the main address; the eleventh moves to the other one.
    handler->SetConsecutiveError(10);
    EXPECT_EQ(handler->Url(), "ws://main");
    handler->SetConsecutiveError(11);
    EXPECT_EQ(handler->Url(), "ws://sub");
}

}  // namespace
}  // namespace nv

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nv {
namespace {

// A server that takes the connection and never answers its opening handshake.
class SilentListener {
public:
    // Port 0, left by the zeroed address, lets the system choose a free port, which getsockname
    // reads back. The system completes TCP connections on a listening socket without an accept, so
    // a client gets its connection and then waits for bytes that do not come.
    SilentListener() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, 4);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentListener() { close(m_fd); }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    int m_fd = -1;
    int m_port = 0;
};

TEST(SocketParts, QuittingDoesNotWaitForAConnectionThatHangs) {
    Pilot pilot;
    // Made before the client and so destroyed after it: the connection goes on hanging for the
    // client's whole life.
    const SilentListener silent;
    auto client = std::make_unique<ClientX>();
    client->SetUrls(silent.Url(), silent.Url());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the tick is inside its connect by now
    const auto before = std::chrono::steady_clock::now();
    client->DisConnect();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_FALSE(client->IsConnet());
}

// The game gives the address again after each failed connection, on the main thread: that never waits for
// a connection under way, which may hang for seconds.
TEST(SocketParts, GivingTheAddressAgainDoesNotWaitForAConnectionThatHangs) {
    Pilot pilot;
    const SilentListener silent;
    ClientX client;
    client.SetUrls(silent.Url(), silent.Url());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the tick is inside its connect by now
    // The second round shows that the first call has left nothing behind that the next one would
    // wait for.
    for (int i = 0; i < 2; ++i) {
        const auto before = std::chrono::steady_clock::now();
        client.SetUrls(silent.Url(), silent.Url());
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500)) << i;
    }
    client.DisConnect();
}

// A server that takes each connection and closes it at once, before its opening handshake, as a crowd of
// strangers pushing the connection out would; it counts them.
class ClosingListener {
public:
    ClosingListener() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, 4);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Started last, when the socket listens and the members that the thread reads have their
        // values.
        m_thread = std::thread([this] {
            while (!m_stopping) {
                pollfd waiting{.fd = m_fd, .events = POLLIN};
                // The wait ends after 50 ms at the latest, so that the loop sees m_stopping; a
                // bare accept could block for ever and the destructor's join with it.
                if (poll(&waiting, 1, 50) <= 0) continue;
                const int accepted = accept(m_fd, nullptr, nullptr);
                if (accepted < 0) continue;
                close(accepted);
                ++m_accepted;
            }
        });
    }
    // The thread is joined before the socket closes, so it cannot poll a descriptor that is gone
    // or has been given to another file.
    ~ClosingListener() {
        m_stopping = true;
        m_thread.join();
        close(m_fd);
    }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int Accepted() const { return m_accepted; }

private:
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_accepted = 0;
    std::thread m_thread;
};

// A connection that closes before its handshake is made again within seconds, not at the next tick 20 minutes
// on, a few times in a row; then each wait is twice the last, so that a server that closes is not asked for
// ever, and one that was down for a while is found again within a minute or two.
TEST(SocketParts, AConnectionClosedBeforeItsLoginIsTriedAgainSoonAFewTimesAndThenLessOften) {
    Pilot pilot;
    const ClosingListener closing;
    ClientX client;
    client.SetUrls(closing.Url(), closing.Url());
    // Waits for that many connections or until the time is up, and returns the moment either way;
    // the check that follows each call tells which of the two it was.
    const auto reach = [&](int accepted, std::chrono::steady_clock::duration within) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (closing.Accepted() < accepted && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::chrono::steady_clock::now();
    };
    // The first connection and its quick retries: were kQuickRetries 3, the count would have to
    // stop at exactly 4 here. The time allowed is far above what the retries need.
    const auto quick = reach(1 + ClientX::kQuickRetries, 4 * ClientX::kQuickRetries * ClientX::kFastPeriod);
    EXPECT_EQ(closing.Accepted(), 1 + ClientX::kQuickRetries);
    const auto backedOff =
        reach(2 + ClientX::kQuickRetries, 2 * ClientX::kFastPeriod + std::chrono::seconds(3));
    EXPECT_EQ(closing.Accepted(), 2 + ClientX::kQuickRetries) << "a server down a while is asked again";
    // The half second allows for the moments being taken by a loop that looks only every 20 ms,
    // which can make the gap look shorter than it was.
    EXPECT_GT(backedOff - quick, 2 * ClientX::kFastPeriod - std::chrono::milliseconds(500))
        << "twice as late";
    // The last connection counted by the server may not yet have failed on the client's side, so
    // it is left out of the minimum.
    EXPECT_GE(client.FailedConnects(), 1U + ClientX::kQuickRetries);
    client.DisConnect();
}

}  // namespace
}  // namespace nv
