// The real-time socket server, on a loopback port of its own: it takes a session key that the client
// encrypts with the public key shipped in the game, logs devices in under a user id that stays the same for
// each device, tells a client of the files it may download, and looks gift codes up in a table of the
// configuration; their uses are kept in the database. Messages before the binding are ignored; a packet that
// cannot be read closes its own connection with a warning; one over 64 KB closes it too. Keys and tokens go
// to no log.
//
// What a stranger can make it hold is bounded: connections from their accept (so those still in their
// handshake count), and everything that waits to go out to a peer that does not read it (answers, pongs and
// closes alike). It listens only while the socket channel is on.
//
// The embedded server's serves its own game alone. Its port is on loopback TCP, which anyone on the machine
// reaches (the socket library's transport is TCP only), so its address holds a key drawn at each start, which
// only the game learns, over the socket file of the player's folder: a handshake without it is refused. The
// game's own connection, once its handshake has shown the key, never gives way to a newcomer; a connection
// that has not shown it gives way at once when every place is taken.
#define ASIO_STANDALONE
#define _WEBSOCKETPP_CPP11_STL_

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <openssl/crypto.h>
#include <unistd.h>
#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Ciphers.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/PeerBytes.h"
#include "standin/server/Place.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"
#include "standin/server/SocketProtocol.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{
        {.table = "socketGiftUses",
         .texts = {{"code", longest::kCode}, {"source", longest::kSource}},
         .key = {"userId", "code"},
         .owner = "source",
         .ownerName = "place",
         .perOwnerADay = 50,
         .total = 5 * totals.players,
         // A registered player's own device (`own` names the player) is bounded by registration, each code
         // once: neither the place's uses nor the table's total count it, so that no stranger there spends
         // what is the player's. Its uses keep the player, who holds at most one of each code. (An older
         // server marked such a use 1, which names no registered player.)
         .ownRows = "ifnull({0}own, 0) != 0",
         .player = "own",
         .perPlayer = kMostGiftCodes},
    };
});

using Clock = std::chrono::steady_clock;

// What a message holds beside its payload (the message itself, its header, its place in a queue), counted
// high. A pong or a close holds little payload and as much of this as any answer.
constexpr size_t kMessageCost = 256;

// Makes each connection's messages and counts the bytes that they hold, so that everything a connection
// holds is known where something is queued for it: what waits to go out (answers, pongs and closes), what is
// being written, and the message being read. The endpoint's own count is of the payloads that wait alone.
template <class Message>
class CountedMessages : public std::enable_shared_from_this<CountedMessages<Message>> {
public:
    using type = CountedMessages<Message>;
    using ptr = std::shared_ptr<type>;
    using weak_ptr = std::weak_ptr<type>;
    using message_ptr = typename Message::ptr;

    // Each message's deleter, which gives back what it counted.
    struct Release {
        std::shared_ptr<std::atomic<size_t>> held;
        size_t bytes = 0;
        void operator()(Message* message) const {
            *held -= bytes;
            delete message;
        }
    };

    message_ptr get_message() { return Counted(new Message(this->shared_from_this()), 0); }
    message_ptr get_message(websocketpp::frame::opcode::value opcode, size_t size) {
        return Counted(new Message(this->shared_from_this(), opcode, size), size);
    }
    bool recycle(Message*) { return false; }  // each is freed

private:
    message_ptr Counted(Message* message, size_t size) {
        const size_t bytes = size + kMessageCost;
        *m_held += bytes;
        return message_ptr(message, Release{m_held, bytes});
    }

    std::shared_ptr<std::atomic<size_t>> m_held = std::make_shared<std::atomic<size_t>>(0);
};

struct CountedConfig : websocketpp::config::asio {
    using type = CountedConfig;
    using message_type = websocketpp::message_buffer::message<CountedMessages>;
    using con_msg_manager_type = CountedMessages<message_type>;
    using endpoint_msg_manager_type =
        websocketpp::message_buffer::alloc::endpoint_msg_manager<con_msg_manager_type>;
};

using WsServer = websocketpp::server<CountedConfig>;

constexpr int kLastPort = 65535;
// When all places are taken, a connection still in its handshake gives way to a newcomer at once, the one
// accepted first: it has shown nothing, and the game sends its handshake at once, so that a crowd that sends
// its handshakes slowly keeps nobody out. Else the one held longest gives way, once it has held its place
// this long; whatever it sends, since a stranger can send as much as the game. One that gave way may come
// again, as a newcomer. On nuvifin-server, the game's own, which may be idle for many minutes between its
// pings, is left alone while there is room, and connects again at its next tick; on the embedded server,
// where the game's own is known by its key, it never gives way.
constexpr auto kHeldLongEnough = std::chrono::seconds(5);
// The game sends its handshake at once.
constexpr long kHandshakeMilliseconds = 2000;
// The key in the embedded server's address: 128 bits of the system's randomness.
constexpr int kKeyDigits = 32;

class SocketService : public Service {
public:
    explicit SocketService(ServiceContext& context)
        : m_settings(ReadSettings(context.config, context.tables)),
          m_protocol(m_settings, PrivateKey(context.config, m_settings), Uses(context)),
          m_ownerOfPeer(context.ownerOfPeer ? context.ownerOfPeer : OwnerOfLoopbackPeer),
          m_isBehindProxy(context.behindProxy) {
        context.database.Run(
            "CREATE TABLE IF NOT EXISTS socketGiftUses (userId INTEGER, code TEXT, PRIMARY KEY (userId, "
            "code))");
        // The uses of a server that kept no places have none, and count for no place; nor were they told
        // apart as the uses of a registered player's own device.
        for (const char* column : {"source TEXT", "own INTEGER"}) {
            const std::string name = std::string(column).substr(0, std::string(column).find(' '));
            if (context.database.Run("SELECT 1 FROM pragma_table_info('socketGiftUses') WHERE name = ?", name)
                    .empty())
                context.database.Run(
                    ("ALTER TABLE socketGiftUses ADD COLUMN " + std::string(column)).c_str());
        }

        if (!context.socketChannel) return;
        if (context.ownGameOnly) m_key = Ciphers::RandomText(kKeyDigits, "0123456789abcdef");
        m_server.clear_access_channels(websocketpp::log::alevel::all);
        m_server.clear_error_channels(websocketpp::log::elevel::all);
        m_server.init_asio();
        m_server.set_reuse_addr(true);
        m_server.set_max_message_size(kLongestSocketMessage);
        m_server.set_open_handshake_timeout(kHandshakeMilliseconds);
        m_server.set_tcp_pre_init_handler([this](websocketpp::connection_hdl hdl) { Admit(hdl); });
        m_server.set_validate_handler([this](websocketpp::connection_hdl hdl) { return Validate(hdl); });
        m_server.set_open_handler([this](websocketpp::connection_hdl hdl) {
            if (m_down) return CloseOnThisThread(hdl);
            // A connection reset before its address is read is nobody's place, not the machine's.
            const std::optional<std::string> place = PlaceOfPeer(hdl);
            if (!place) return CloseOnThisThread(hdl);
            if (const auto peer = m_peers.find(hdl); peer != m_peers.end()) peer->second.isOpen = true;
            const std::lock_guard lock(m_mutex);
            m_sessions[hdl].place = *place;
        });
        // Answered here, within the bound of what may wait for the peer, and not by the endpoint.
        m_server.set_ping_handler([this](websocketpp::connection_hdl hdl, const std::string& payload) {
            if (const WsServer::connection_ptr connection = Connection(hdl)) {
                if (HasRoomFor(connection, payload.size())) {
                    websocketpp::lib::error_code ignored;
                    connection->pong(payload, ignored);
                }
            }
            return false;
        });
        m_server.set_close_handler([this](websocketpp::connection_hdl hdl) {
            const std::lock_guard lock(m_mutex);
            m_sessions.erase(hdl);
        });
        m_server.set_message_handler([this](websocketpp::connection_hdl hdl, WsServer::message_ptr message) {
            OnMessage(hdl, message->get_payload());
        });
        m_server.start_perpetual();
        m_thread = std::thread([this] { m_server.run(); });
        Listen();
    }

    ~SocketService() override {
        if (!m_thread.joinable()) return;  // it never listened
        // The endpoint's own thread is stopped first, so that nothing runs on it while it stops listening.
        m_server.stop_perpetual();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
        StopListening();
    }

    // Without the socket channel, there is no such route.
    void AddRoutes(Routes& routes) override {
        if (!m_thread.joinable()) return;
        routes.Json("/socket", [this](const Call& call) { return JsonValue{{"url", Url(call)}}; });
    }

    // The endpoint is touched only on its own thread, so a network that drops out is played there: while
    // down, each connection is closed at its next event, and a new one at once.
    void SetReachable(bool reachable) override { m_down = !reachable; }

private:
    static SocketSettings ReadSettings(const ServerConfig& config, const JsonValue& tables) {
        const ConfigSection settings = config.SettingsOf("socket");
        settings.Int("port", 0, 0, kLastPort);
        settings.Text("privateKey", "");
        SocketSettings read = settings.Read<SocketSettings>();
        // Each device uses each code once at most: what a player's own device may keep is bounded so.
        if (read.giftCodes.size() > static_cast<size_t>(kMostGiftCodes))
            settings.Refuse("giftCodes", fmt::format("a list of at most {} codes", kMostGiftCodes));
        std::set<std::string> codes;  // a look-up finds the first of a code alone
        const std::set<std::string> items = ItemIdsOf(tables);
        for (std::size_t i = 0; i < read.giftCodes.size(); ++i) {
            const SocketGiftCode& gift = read.giftCodes[i];
            const std::string at = fmt::format("giftCodes[{}]", i);
            if (gift.code.empty()) settings.RefuseAt(at + ".code", "must be a code, not empty");
            for (std::size_t j = 0; j < gift.itemList.size(); ++j) {
                const SocketGiftItem& item = gift.itemList[j];
                CheckAGivenItem(settings, fmt::format("{}.itemList[{}]", at, j), "id", item.id, "total",
                                item.total, items);
            }
            if (!codes.insert(ToUpper(gift.code)).second)
                settings.RefuseAt(at + ".code",
                                  "must be each code once (upper-cased), not " + gift.code + " twice");
        }
        return read;
    }

    static std::string PrivateKey(const ServerConfig& config, const SocketSettings& settings) {
        const std::filesystem::path keyFile = config.folder / settings.privateKey;
        std::string key = Files::Read(keyFile).value_or("");
        if (key.empty()) Log::Warning("socket: no private key at {}", keyFile.string());
        return key;
    }

    // Each use is the server's at once, as an order is: a restart does not give a code again.
    // Its warning is the service's own, made by the time that anything is spent.
    SocketGiftUses Uses(ServiceContext& context) {
        Database& database = context.database;
        const auto atomically = context.atomically;
        return {
            .isSpent =
                [&database, atomically](int64_t user, const std::string& code) {
                    bool spent = false;
                    atomically([&] {
                        spent = !database
                                     .Run("SELECT 1 FROM socketGiftUses WHERE userId = ? AND code = ?", user,
                                          code)
                                     .empty();
                    });
                    return spent;
                },
            .spend =
                [this, &database, atomically](int64_t user, const std::string& code, const std::string& place,
                                              const std::string& device) {
                    bool first = false;
                    try {
                        // A device that registration knows is a player's own, and its use names that
                        // player: its place's bound does not count it, so that no stranger there spends what
                        // is the player's.
                        atomically([&] {
                            first =
                                !database
                                     .Run(
                                         "INSERT OR IGNORE INTO socketGiftUses (userId, code, source, own) "
                                         "VALUES (?, ?, ?, (SELECT max(uid) FROM players WHERE device = ? "
                                         "AND device != '')) RETURNING userId",
                                         user, code, place, device)
                                     .empty();
                        });
                    } catch (const BoundError& error) {
                        m_notGiven.Say(error.what());
                        return false;
                    }
                    return first;
                }};
    }

    // On the endpoint's thread.
    std::optional<std::string> PlaceOfPeer(websocketpp::connection_hdl hdl) {
        websocketpp::lib::error_code ignored;
        const WsServer::connection_ptr connection = m_server.get_con_from_hdl(hdl, ignored);
        asio::error_code unknown;
        const auto peer =
            connection ? connection->get_raw_socket().remote_endpoint(unknown) : asio::ip::tcp::endpoint();
        if (const std::optional<std::string> named = ProxiedPeer(connection)) return PlaceOf(*named);
        if (!connection || unknown) return std::nullopt;
        return PlaceOf(peer.address().to_string());
    }

    // Behind the proxy, which passes the channel's handshakes on with the address of the peer that it speaks
    // for, that address: only from a connection of the server's own user, as the kernel tells it, as the
    // proxy is; anyone else who reaches the port and names an address keeps its own place.
    std::optional<std::string> ProxiedPeer(const WsServer::connection_ptr& connection) const {
        if (!m_isBehindProxy || !connection) return std::nullopt;
        const std::string named = connection->get_request_header("X-Forwarded-For");
        in6_addr bytes{};
        if (inet_pton(AF_INET, named.c_str(), &bytes) != 1 && inet_pton(AF_INET6, named.c_str(), &bytes) != 1)
            return std::nullopt;
        const PeerOwner owner = m_ownerOfPeer(connection->get_raw_socket().native_handle());
        if (owner.user != geteuid()) return std::nullopt;
        return named;
    }

    // The address that a game is given. Behind the proxy, which passes the channel's handshakes on at the
    // server's own public address, that address as the game named it (its Host); for the proxy's own request,
    // which names no peer, the channel's loopback port, which the proxy passes them to.
    std::string Url(const Call& call) const {
        const std::string host = call.header("Host");
        const bool isHost = !host.empty() && host.size() <= 255 &&
                            host.find_first_not_of(
                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                "0123456789.-:[]") == std::string::npos;
        if (m_isBehindProxy && !call.peer.empty() && isHost) return fmt::format("ws://{}/", host);
        return fmt::format("ws://127.0.0.1:{}{}", m_port, Resource());
    }

    // The path of the address that the game is given: the key, where the server serves its own game alone.
    std::string Resource() const { return m_key.empty() ? "" : "/" + m_key; }

    // On the endpoint's thread, as a connection's handshake has come: where the server serves its own game
    // alone, only one that names the key is upgraded, and is the game's own from then on.
    bool Validate(websocketpp::connection_hdl hdl) {
        if (m_key.empty()) return true;
        const WsServer::connection_ptr connection = Connection(hdl);
        if (!connection) return false;
        const std::string resource = connection->get_resource();
        const std::string expected = Resource();
        if (resource.size() == expected.size() &&
            CRYPTO_memcmp(resource.data(), expected.data(), expected.size()) == 0) {
            if (const auto peer = m_peers.find(hdl); peer != m_peers.end()) peer->second.isOwnGame = true;
            return true;
        }
        m_keyless.Say();
        connection->set_status(websocketpp::http::status_code::forbidden);
        return false;
    }

    // On the endpoint's thread, as a connection has just been accepted and before its handshake.
    void Admit(websocketpp::connection_hdl hdl) {
        const Clock::time_point now = Clock::now();
        websocketpp::lib::error_code ignored;
        const WsServer::connection_ptr connection = m_server.get_con_from_hdl(hdl, ignored);
        if (!connection) return;
        if (!m_key.empty()) {
            // A machine that tells no program who opened a connection leaves the key alone to tell the game's
            // own, rather than close every connection, the game's too.
            const PeerOwner owner = m_ownerOfPeer(connection->get_raw_socket().native_handle());
            if (!owner.isAsked) {
                m_untold.Say();
            } else if (owner.user != geteuid()) {
                m_otherUser.Say();
                return CutOff(connection);
            }
        }
        std::erase_if(m_peers, [](const auto& peer) { return peer.first.expired(); });
        const size_t most = m_isBehindProxy ? kMostSocketConnectionsBehindProxy : kMostSocketConnections;
        if (m_peers.size() >= most) MakeWay(now);
        if (m_peers.size() < most && !IsInTheGamesReserve(connection->get_raw_socket().native_handle())) {
            m_peers[hdl] = {.accepted = now};
            if (m_peers.size() < most / 2) m_isCrowded = false;
            return;
        }
        if (!std::exchange(m_isCrowded, true))
            Log::Warning("socket: {} connections are open, or few files are left; more are closed at once",
                         m_peers.size());
        CutOff(connection);
    }

    // The first accepted of those still in their handshake goes at once; else the connection held longest
    // goes, if it has held its place long enough. Where the server serves its own game alone, the one held
    // longest of those that have not shown the key goes at once, and the game's own stay; they would go only
    // if the game itself held every place.
    void MakeWay(Clock::time_point now) {
        const auto heldLongest = [this](const auto& isCandidate) {
            auto candidates = m_peers | std::views::filter(isCandidate);
            const auto found = std::ranges::min_element(
                candidates, {}, [](const auto& peer) { return peer.second.accepted; });
            return found == candidates.end() ? m_peers.end() : found.base();
        };
        auto oldest =
            heldLongest([](const auto& peer) { return !peer.second.isOpen && !peer.second.isOwnGame; });
        if (oldest == m_peers.end() && !m_key.empty())
            oldest = heldLongest([](const auto& peer) { return !peer.second.isOwnGame; });
        if (oldest == m_peers.end()) {
            oldest = heldLongest([](const auto&) { return true; });
            if (oldest == m_peers.end() || now - oldest->second.accepted < kHeldLongEnough) return;
        }
        const WsServer::connection_ptr connection = Connection(oldest->first);
        m_peers.erase(oldest);
        if (!connection) return;
        m_gaveWay.Say();
        CutOff(connection);
    }

    WsServer::connection_ptr Connection(websocketpp::connection_hdl hdl) {
        websocketpp::lib::error_code ignored;
        return m_server.get_con_from_hdl(hdl, ignored);
    }

    // What the connection's messages hold now.
    static size_t Held(const WsServer::connection_ptr& connection) {
        using Release = CountedMessages<CountedConfig::message_type>::Release;
        const WsServer::message_ptr probe = connection->get_message(websocketpp::frame::opcode::binary, 0);
        const Release* release = std::get_deleter<Release>(probe);
        return release ? *release->held - release->bytes : 0;
    }

    // Whether one more message of this payload may wait for the peer; a peer that would hold more is cut off.
    bool HasRoomFor(const WsServer::connection_ptr& connection, size_t payload) {
        if (Held(connection) + payload + kMessageCost <= kMostWaitingForASocketPeer) return true;
        m_notTaking.Say();
        CutOff(connection);
        return false;
    }

    // Its file is the process's again at once, with no closing handshake to wait for.
    void CutOff(const WsServer::connection_ptr& connection) {
        {
            const std::lock_guard lock(m_mutex);
            m_sessions.erase(connection->get_handle());
        }
        asio::error_code ignored;
        connection->get_raw_socket().close(ignored);
        connection->terminate({});
    }

    void CloseOnThisThread(websocketpp::connection_hdl hdl, websocketpp::close::status::value status =
                                                                websocketpp::close::status::going_away) {
        {
            const std::lock_guard lock(m_mutex);
            m_sessions.erase(hdl);
        }
        const WsServer::connection_ptr connection = Connection(hdl);
        if (!connection || !HasRoomFor(connection, 0)) return;
        websocketpp::lib::error_code ignored;
        connection->close(status, "", ignored);
    }

    void Listen() {
        websocketpp::lib::error_code error;
        m_server.listen(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"),
                                    static_cast<unsigned short>(m_port ? m_port : m_settings.port)),
            error);
        if (!error) m_server.start_accept(error);
        if (error) throw std::runtime_error("socket: cannot listen: " + error.message());
        m_port = m_server.get_local_endpoint(error).port();
    }

    void StopListening() {
        websocketpp::lib::error_code ignored;
        m_server.stop_listening(ignored);
        std::vector<websocketpp::connection_hdl> open;
        {
            const std::lock_guard lock(m_mutex);
            for (const auto& [hdl, session] : m_sessions) open.push_back(hdl);
            m_sessions.clear();
        }
        for (const auto& hdl : open) m_server.close(hdl, websocketpp::close::status::going_away, "", ignored);
    }

    void OnMessage(websocketpp::connection_hdl hdl, const std::string& bytes) {
        if (m_down) return CloseOnThisThread(hdl);
        std::vector<std::string> answers;
        {
            std::unique_lock lock(m_mutex);
            const auto found = m_sessions.find(hdl);
            if (found == m_sessions.end()) return;
            try {
                answers = m_protocol.Take(found->second, bytes);
            } catch (const std::exception& error) {
                m_unreadable.Say(error.what());
                lock.unlock();
                return CloseOnThisThread(hdl, websocketpp::close::status::protocol_error);
            }
        }
        const WsServer::connection_ptr connection = Connection(hdl);
        if (!connection) return;
        for (const std::string& answer : answers) {
            if (!HasRoomFor(connection, answer.size())) return;
            connection->send(answer, websocketpp::frame::opcode::binary);
        }
    }

    const SocketSettings m_settings;
    const SocketProtocol m_protocol;
    WsServer m_server;
    std::thread m_thread;
    int m_port = 0;

    std::atomic<bool> m_down = false;
    // Where the server serves its own game alone, the key of its address; empty on nuvifin-server.
    std::string m_key;

    // On the endpoint's thread: each connection from its accept, with when it was accepted, whether its
    // handshake has come and whether it is the game's own; and whether the warning of a crowd has been said
    // (once for each crowd, which ends when half are free).
    struct Place {
        Clock::time_point accepted;
        bool isOpen = false;  // its handshake has upgraded it
        bool isOwnGame = false;
    };
    std::map<websocketpp::connection_hdl, Place, std::owner_less<websocketpp::connection_hdl>> m_peers;
    bool m_isCrowded = false;
    // Who owns the other end of a connection, where the server serves its own game alone.
    const std::function<PeerOwner(int socket)> m_ownerOfPeer;
    const bool m_isBehindProxy;
    // What each stranger's try would say, said once for a crowd of them.
    CrowdWarning m_otherUser{
        "socket: a connection that another user of the machine opened, or one whose user is not told, is "
        "closed"};
    CrowdWarning m_untold{
        "socket: the kernel tells no user of a connection; it takes a place as any stranger's, and only the "
        "game's key upgrades it"};
    CrowdWarning m_keyless{"socket: a handshake without the game's key is refused"};
    CrowdWarning m_gaveWay{"socket: the connection held longest gives way to a new one", Log::Level::Info};
    CrowdWarning m_notGiven{"socket: a gift code is not given"};
    CrowdWarning m_notTaking{"socket: a peer that does not take what is sent to it is cut off"};
    CrowdWarning m_unreadable{"socket: a packet that cannot be read closes its connection"};
    std::mutex m_mutex;
    std::map<websocketpp::connection_hdl, SocketProtocol::Session,
             std::owner_less<websocketpp::connection_hdl>>
        m_sessions;
};

const ServiceRegistration kRegistration{"socket",
                                        [](ServiceContext& c) { return std::make_unique<SocketService>(c); }};

}  // namespace
}  // namespace nv::standin
