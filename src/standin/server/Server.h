#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "standin/server/Bounds.h"
#include "standin/server/CloudService.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/FeedService.h"
#include "standin/server/GameService.h"
#include "standin/server/PeerBytes.h"
#include "standin/server/Place.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"
#include "standin/server/Turns.h"

namespace httplib {
class Server;
}

namespace nv::standin {

struct ServerOptions {
    std::filesystem::path database;
    std::filesystem::path config = ServerConfig::ShippedFile();
    std::string host = "127.0.0.1";
    int port = 0;  // 0 takes any free one
    // When not empty, the server listens here, on a Unix-domain socket that only its own user may open,
    // rather than on TCP (host and port are then not used): the embedded server's, which serves one game,
    // in the player's folder. A socket left there by a run that was killed is removed; anything else that
    // is in the way stops the start. The folder is held open, so that a path longer than a socket's address
    // may hold is reached through it.
    std::filesystem::path unixSocket;
    // With unixSocket: the socket is that of the proxy in front of a server of many players
    // (scripts/serve-public), not a game's. The proxy opens each connection with a line that names the peer
    // it speaks for (ProxyHeader.h), whose address is then the request's, and its place: on this socket
    // alone, which only the proxy reaches. A connection that sends no such line is closed.
    bool behindProxy = false;
    // Whether the socket channel's service listens, on a loopback TCP port of its own. The embedded server
    // opens it only for a game whose socket channel is on.
    bool socketChannel = true;
    // Whether a key of the configuration that nothing reads stops the start, as the bake's check of the
    // content's configurations has it, rather than being named in a warning, so that an operator's older
    // file still starts.
    bool refuseUnread = false;
    // The longest that one connection may take to send its request and be answered, from when a worker
    // takes it up; a peer that is slower is cut off, so that it cannot hold a worker that others wait for.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
    // Of the user's limit of tasks, how many its workers leave to the rest of the process: the embedded
    // server leaves the game what it starts after its server. The workers otherwise start as many as the
    // limit lets them.
    long tasksToLeave = 0;
    // Who owns the other end of a loopback connection to the socket channel; the embedded server takes only
    // its own user's. The kernel's record, but for a test that plays another user.
    std::function<PeerOwner(int socket)> ownerOfPeer = OwnerOfLoopbackPeer;
    // The place of a peer's address, as the HTTP port counts its connections and gives its turns at the
    // workers and the lock: PlaceOf, but for a test that plays other places.
    std::function<std::string(const std::string& address)> placeOf = [](const std::string& address) {
        return PlaceOf(address);
    };
};

// Stands in for all of the game's servers; docs/server.md lists the requests. It answers on threads of its
// own from construction to destruction, one request at a time and each in one transaction; many workers
// read requests at once, each within the time limit.
class Server {
public:
    static constexpr const char* kDatabaseName = "server.sqlite";

    // Throws std::runtime_error if the configuration, the database or the port cannot be had.
    explicit Server(const ServerOptions& options);
    ~Server();

    // Such as "http://127.0.0.1:8642", or for a Unix-domain socket one of Http::UnixAddress.
    const std::string& Address() const { return m_address; }
    // The key with which the payment channel signs its notices to this server.
    const std::string& NoticeKey() const { return m_config.noticeKey; }
    // What the payment channel knows this server by (its database's, as /server/id answers).
    const std::string& Id() const { return m_id; }

    // Stops listening, as a network that drops out, or listens again at the same address. What it holds
    // is kept. For long runs of the game; throws std::runtime_error if the port has been taken meanwhile.
    void SetReachable(bool reachable);
    bool IsReachable() const { return m_http != nullptr; }
    // Lets another process have the database while `action` runs, as one that the player's game hands its
    // folder to meanwhile (a database is one process's at a time), and takes it back after: unreachable
    // meanwhile, whatever it was.
    void WithoutTheDatabase(const std::function<void()>& action);

private:
    class ServerRoutes;
    class TimedHttp;

    void Open(const std::string& host, int port);
    void Close();
    void AddRoutes();
    void Route(const char* path, const char* contentType, Routes::TextAnswer answer);
    void Listen(const std::string& host, int port);
    void ListenOnUnixSocket();
    void StartListener();
    void HoldUnixFolder(const std::filesystem::path& socket);
    void KeepTheBounds();

    // A socket that listens already, until the server's first Listen takes it; closed if none does.
    class BoundSocket {
    public:
        explicit BoundSocket(int socket) : m_socket(socket) {}
        BoundSocket(const BoundSocket&) = delete;
        BoundSocket& operator=(const BoundSocket&) = delete;
        ~BoundSocket();
        int Take() { return std::exchange(m_socket, -1); }

    private:
        int m_socket;
    };

    const ServerConfig m_config;
    // A table at its total (the configuration's `tables`), and a request that a bound refuses: one line a
    // minute for each, with the count of the rest; before the database, which tells them, and after it goes.
    CrowdWarnings m_atTotal{"server: ", Log::Level::Warning};
    CrowdWarnings m_refusedByBound{"server: a request refused: "};
    // The port is taken before the database is opened: a start on a port that another has stops before it
    // makes a database, and so takes back none that another server made meanwhile.
    BoundSocket m_bound;
    Turns m_turns;  // the one lock that every request holds
    Database m_database;
    const std::filesystem::path m_databaseFile;
    TableTotals m_totals;
    GameService m_game{m_database};
    CloudService m_cloud{m_database, m_config.oldestApk};
    FeedService m_feeds{m_database, m_config};
    std::vector<std::unique_ptr<Service>> m_services;  // those that register themselves

    std::chrono::milliseconds m_timeLimit;
    long m_tasksToLeave;
    std::function<std::string(const std::string& address)> m_placeOf;
    bool m_isBehindProxy = false;
    // A request that failed for the server's own fault (a full disk fails every write): one line a minute for
    // each route, with the count of the rest.
    CrowdWarnings m_faults{"server: "};
    std::unique_ptr<TimedHttp> m_http;
    std::thread m_listener;
    std::string m_address;
    std::string m_id;
    std::string m_host;
    int m_port = 0;
    std::filesystem::path m_unixSocket;
    std::string m_unixSocketPath;  // as bound and connected to: through the folder held open when long
    int m_unixFolder = -1;
    std::pair<dev_t, ino_t> m_unixSocketFile{};  // which file the name was when this server bound it
};

}  // namespace nv::standin
