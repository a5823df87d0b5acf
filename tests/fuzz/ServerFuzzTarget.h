// The stand-in server as a stranger on the machine meets it: one input is one request to one of its routes,
// one packet to its socket service, or bytes sent as they are over a connection of their own, where the
// server reads a request's head and its chunks' lines itself. What no input may cause: an answer of 500 (an
// error that the server did not foresee), any error of the socket's packets but the one that closes a
// connection, or a crash. Both scripts/fuzz server and a test of the game's (over the seeds and their
// mutations) run it.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/io/Ciphers.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "standin/server/PayNotice.h"
#include "standin/server/Server.h"
#include "standin/server/SocketProtocol.h"

namespace nv::fuzz {

inline constexpr const char* kRoutes[] = {"/game",       "/cloud/info",     "/cloud/upload", "/cloud/bind",
                                          "/cloud/sync", "/cloud/chdevice", "/cloud/chimei", "/activities",
                                          "/board",      "/board/pictures", "/notices",      "/notices/send",
                                          "/pay",        "/notify/fsk",     "/cdk",          "/social",
                                          "/rank",       "/feedback",       "/competition",  "/socket"};
inline constexpr size_t kRouteCount = std::size(kRoutes);
inline constexpr uint8_t kSocket = kRouteCount;   // the first byte of an input for the socket
inline constexpr uint8_t kRaw = kRouteCount + 1;  // ... for bytes sent as they are
inline constexpr uint8_t kTargetCount = kRouteCount + 2;
inline constexpr const char* kSessionKey = "FUZZFUZZFUZZFUZZFUZZFUZZ";

// Flags, the second byte of an input.
inline constexpr uint8_t kGzip = 1;    // a route's body goes compressed
inline constexpr uint8_t kSigned = 2;  // a payment notice is signed as the channel signs it
// ... and names an order that the server has just issued, whose id no input could guess: so that the code
// that prices and grants is reached, and not only its refusals.
inline constexpr uint8_t kIssued = 4;
inline constexpr uint8_t kBound = 1;     // a socket session is bound before the packet
inline constexpr uint8_t kLoggedIn = 2;  // ... and logged in
inline constexpr uint8_t kSealed = 4;    // the packet is a message under the session's key
// Bytes sent as they are: what follows the first zero byte of the body goes again and again after what comes
// before it, as many times as the flags times 16, so that a short input passes the bounds of a request's
// head.
inline constexpr size_t kRepeats = 16;

// An input: what it goes to, its flags, and its body.
inline std::string Input(uint8_t target, uint8_t flags, std::string_view body) {
    return std::string{static_cast<char>(target), static_cast<char>(flags)} + std::string(body);
}

// Requests of every kind as the game sends them, for the mutations to start from.
inline std::vector<std::string> Seeds() {
    const auto route = [](std::string_view path) {
        for (size_t i = 0; i < kRouteCount; ++i) {
            if (kRoutes[i] == path) return static_cast<uint8_t>(i);
        }
        std::abort();
    };
    const auto repeated = [](uint8_t times, std::string_view before, std::string_view again) {
        return Input(kRaw, times, std::string(before) + '\0' + std::string(again));
    };
    return {
        Input(route("/game"), 0, "regv2={\"IMEI\":\"d\"}"),
        Input(route("/game"), 0, "levelup={\"UID\":100001,\"Lv\":3}"),
        Input(route("/cloud/info"), 0, R"({"Exp":1,"Ver":2,"Apk":1,"UID":100001})"),
        Input(
            route("/cloud/upload"), kGzip,
            R"({"UID":100001,"Ver":3,"Style":3,"Exp":1,"Lv":2,"Gold":5,"Jewel":1,"Chan":0,"Apk":1,"IMEI":"d","Dic":{"main":"{\"a\":1}"}})"),
        Input(route("/cloud/bind"), 0,
              R"({"IMEI":"d","UID":100001,"Plat":"tbid","Acct":"555","Phone":null,"Apk":1})"),
        Input(route("/cloud/sync"), 0,
              R"({"Ver":1,"UID":100001,"Plat":"tbid","Acct":"555","Phone":null,"Apk":1})"),
        Input(route("/cloud/chdevice"), 0, R"({"UID":100001,"IMEI":"e"})"),
        Input(route("/board"), 0, R"({"code":"announcements"})"),
        Input(route("/notices/send"), 0,
              R"({"uid":100001,"N":"A marlin!","NType":1,"NAction":0,"NValue":6})"),
        Input(
            route("/pay"), 0,
            R"({"Code":"800","MainArg":null,"SubArg":{"UserID":"100001","ChannelID":"10","Count":"2","Level":"3","Version":"1"}})"),
        Input(route("/pay"), 0,
              R"({"Code":"801","MainArg":null,"SubArg":{"UserID":"100001","OrderID":"NV1"}})"),
        Input(
            route("/pay"), 0,
            R"({"Code":"802","MainArg":null,"SubArg":{"UserID":"100001","OrderDeliveryCompleted":["NV1"]}})"),
        Input(
            route("/pay"), 0,
            R"({"Code":"805","MainArg":null,"SubArg":{"IosVerifyReq":"{\"UserID\":\"100001\",\"Index\":1,\"ProductID\":\"p\",\"Encode\":\"e30=\"}"}})"),
        Input(
            route("/notify/fsk"), kSigned,
            R"({"order":"NV00000000010000000000000000","product":"jewel_6_ol","fen":600,"player":100001,"paid":true})"),
        Input(route("/notify/fsk"), kSigned | kIssued,
              R"({"order":"","product":"jewel_6_ol","fen":600,"player":100001,"paid":true})"),
        Input(route("/cdk"), 0,
              R"({"code":"PEC0001","channelId":"0","cdkCode":"FUZZ","userId":"100001","requestKey":"k"})"),
        Input(route("/social"), 0,
              R"({"Code":"getFriends","UID":100001,"PlayerInfo":{"UID":100001,"Name":"a"}})"),
        Input(route("/rank"), 0,
              R"(uploadRank={"FishID":"f","UID":100001,"RankInfo":{"Weight":1.5},"Best":true})"),
        Input(route("/feedback"), 0, R"({"UID":100001,"FeedBack":"hello","Email":"a@b"})"),
        Input(route("/competition"), 0, R"(getBaseInfo={})"),
        Input(kSocket, kBound | kLoggedIn | kSealed, R"(PEC0001&&{"exchangeCode":"FUZZ"})"),
        Input(kSocket, kBound | kLoggedIn | kSealed, R"(PEC0002&&{"exchangeCode":"FUZZ"})"),
        Input(kSocket, kBound | kSealed, R"(PU0001&&{"imei":"d","channelId":"0"})"),
        Input(kSocket, 0, "21garbage"),
        Input(kRaw, 0, "POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: 12\r\n\r\ngettime=null"),
        Input(
            kRaw, 0,
            "POST /feedback HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"
            "POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: 12\r\n\r\ngettime=null"),
        repeated(8, "POST /game HTTP/1.1\r\nHost: x\r\n", "X-a: 1\r\n"),
        repeated(255, "POST /game HTTP/1.1\r\nHost: x\r\nX-Long: ", "hhhhhhhhhhhhhhhh"),
        repeated(64, "POST /game HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\na\r\n"),
    };
}

class ServerFuzz {
public:
    // `content` holds config/socket-test-key.pem.
    explicit ServerFuzz(const std::filesystem::path& content) {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuvifin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_folder = pattern;
        const std::filesystem::path config = m_folder / "fuzz.jsonc";
        const std::string key = (content / "config/socket-test-key.pem").string();
        if (!Files::WriteAtomic(config, R"({"payment": {"noticeKey": "fuzz"},
            "giftCodes": {"codes": [{"code": "FUZZ", "items": [{"equipId": "Ie_gold_01", "count": 5}]}]},
            "socket": {"privateKey": ")" + key +
                                            R"(", "giftCodes": [{"code": "FUZZ", "gift": "g", "giftid": 1,
            "itemList": [{"id": "Ie_jewel_01", "total": 1}]}]}})"))
            std::abort();
        m_server.emplace(standin::ServerOptions{.database = m_folder / "server.sqlite", .config = config});
        m_client = std::make_unique<httplib::Client>(m_server->Address());
        m_port =
            static_cast<uint16_t>(std::stoi(m_server->Address().substr(m_server->Address().rfind(':') + 1)));
        m_client->set_read_timeout(10, 0);
        m_client->Post("/game", "regv2={}", "text/plain");  // player 100001
        m_settings = standin::SocketSettings{.giftCodes = {{.code = "FUZZ", .gift = "g", .giftid = 1}}};
        m_protocol.emplace(
            m_settings, Files::Read(key).value_or(""),
            standin::SocketGiftUses{
                .isSpent = [this](int64_t user,
                                  const std::string& code) { return m_uses.contains({user, code}); },
                .spend = [this](int64_t user, const std::string& code, const std::string&,
                                const std::string&) { return m_uses.insert({user, code}).second; }});
    }

    ~ServerFuzz() {
        m_client.reset();
        m_server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Of the payment notices sent, how many the server priced from the game's tables, and how many it took.
    size_t Notices() const { return m_notices; }
    size_t NoticesPriced() const { return m_noticesPriced; }
    size_t NoticesTaken() const { return m_noticesTaken; }

    void Run(std::string_view data) {
        if (data.size() < 2) return;
        const uint8_t target = static_cast<uint8_t>(data[0]) % kTargetCount;
        const uint8_t flags = static_cast<uint8_t>(data[1]);
        const std::string body(data.substr(2));
        if (target == kSocket) return Packet(flags, body);
        if (target == kRaw) return Raw(flags, body);
        Request(kRoutes[target], flags, body);
    }

private:
    [[noreturn]] static void Finding(const char* what, const std::string& where, const std::string& body) {
        std::fprintf(stderr, "finding: %s at %s for %zu bytes\n", what, where.c_str(), body.size());
        std::abort();
    }

    void Request(const std::string& path, uint8_t flags, std::string body) {
        if (path == "/notify/fsk" && (flags & kSigned)) {
            try {
                standin::PayNotice notice =
                    FromJsonText<standin::PayNotice>(body).value_or(standin::PayNotice{});
                if (flags & kIssued) {
                    notice.order = IssueOrder();
                    // Signed, for an order that is there, naming a product and a price: the server prices it.
                    if (!notice.product.empty() && notice.fen > 0) ++m_noticesPriced;
                }
                notice.sign = notice.Signature("fuzz");
                body = ToJsonText(notice);
            } catch (const std::exception&) {
            }
        }
        if (flags & kGzip) body = Gzip(body);
        httplib::Headers headers{{"code", "m"}};
        const httplib::Result result = m_client->Post(path, headers, body, "application/json");
        if (!result) Finding("no answer", path, body);
        if (result->status >= 500) Finding("an answer of 500", path, body);
        if (path == "/notify/fsk") {
            ++m_notices;
            if (result->body.find("\"success\"") != std::string::npos) ++m_noticesTaken;
        }
    }

    // A new order of the fuzz's player, as the game asks for one. The server issues one player at one place
    // so many within a day, which a long run asks for: its calendar then moves on a day, as a player's would
    // before it bought again.
    std::string IssueOrder() {
        const auto ask = [this] {
            return m_client->Post(
                "/pay", httplib::Headers{{"code", "m"}},
                R"({"Code":"800","MainArg":null,"SubArg":{"UserID":"100001","ChannelID":"10","Count":"1","Level":"3","Version":"1"}})",
                "application/json");
        };
        httplib::Result result = ask();
        if (result && result->status == 400 && result->body.find("within a day") != std::string::npos) {
            Calendar::StartAt(DateTime::Now() + TimeSpan::FromDays(1));
            result = ask();
        }
        try {
            const JsonValue reply = ParseJson(result ? result->body : "");
            return ParseJson(reply.at("Result").at(0).at("Arg1").get<std::string>()).at(0).get<std::string>();
        } catch (const std::exception&) {
            Finding("no order issued", "/pay", "");
        }
    }

    // Sent as they are, the connection then closed for sending: every answer that comes before the server
    // closes it too is read.
    void Raw(uint8_t flags, const std::string& body) {
        const size_t zero = body.find('\0');
        std::string bytes = body.substr(0, zero);
        if (zero != std::string::npos) {
            const std::string again = body.substr(zero + 1);
            for (size_t i = 0; i < flags * kRepeats; ++i) bytes += again;
        }
        const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (peer < 0) std::abort();
        const timeval patience{.tv_sec = 5};
        setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            Finding("no connection", "a connection of its own", bytes);
        // The server may answer and close before it has read all (a head over its bounds): what it does not
        // read is no fault of its.
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t went = send(peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (went <= 0) break;
            sent += static_cast<size_t>(went);
        }
        shutdown(peer, SHUT_WR);
        std::string answer;
        char chunk[4096];
        ssize_t got = 0;
        while ((got = recv(peer, chunk, sizeof chunk, 0)) > 0) answer.append(chunk, static_cast<size_t>(got));
        const bool isHeld = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        close(peer);
        if (isHeld) Finding("a connection held open", "a connection of its own", bytes);
        for (size_t at = answer.find("HTTP/1.1 "); at != std::string::npos;
             at = answer.find("HTTP/1.1 ", at + 1)) {
            if ((at == 0 || answer[at - 1] == '\n') && answer.compare(at + 9, 1, "5") == 0)
                Finding("an answer of 500", "a connection of its own", bytes);
        }
    }

    void Packet(uint8_t flags, const std::string& body) {
        standin::SocketProtocol::Session session;
        if (flags & kBound) {
            session.bound = true;
            std::copy_n(kSessionKey, session.key.size(), session.key.begin());
            if (flags & kLoggedIn) session.userId = 10'000'001;
        }
        const std::string packet = (flags & kSealed) ? "11" + Ciphers::DesEncrypt(body, session.key) : body;
        try {
            m_protocol->Take(session, packet);
        } catch (const standin::SocketProtocolError&) {
            // The one error that closes a connection.
        } catch (const std::exception& error) {
            Finding(error.what(), "the socket", body);
        }
    }

    std::filesystem::path m_folder;
    std::optional<standin::Server> m_server;
    std::unique_ptr<httplib::Client> m_client;
    uint16_t m_port = 0;
    standin::SocketSettings m_settings;
    std::optional<standin::SocketProtocol> m_protocol;
    std::set<std::pair<int64_t, std::string>> m_uses;
    size_t m_notices = 0;
    size_t m_noticesPriced = 0;
    size_t m_noticesTaken = 0;
};

}  // namespace nv::fuzz
