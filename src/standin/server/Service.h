// A service of the stand-in server. Each one registers itself from its own file, so adding one touches no
// list: the server makes every registered service when it starts, and asks each for its routes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/io/JsonRecord.h"
#include "standin/server/PeerBytes.h"

namespace nv::standin {

class Database;
struct ServerConfig;

// What a client sent: the body, its headers by name ("" for one it did not send), and the peer's address.
struct Call {
    std::string_view body;
    std::function<std::string(const std::string& name)> header = [](const std::string&) { return ""; };
    std::string peer;
};

// Where a service hangs its answers. Each request runs under the server's one lock and in one database
// transaction; a JsonRecordError that an answer throws becomes 400, any other exception 500.
class Routes {
public:
    using JsonAnswer = std::function<JsonValue(const Call&)>;
    using TextAnswer = std::function<std::string(const Call&)>;

    virtual ~Routes() = default;
    // Answers application/json.
    void Json(const char* path, JsonAnswer answer);
    virtual void Text(const char* path, const char* contentType, TextAnswer answer) = 0;
};

struct ServiceContext {
    Database& database;
    const ServerConfig& config;
    // The game's tables among the baked assets (BakedTables), read once for every service: null where they
    // are not there.
    const JsonValue& tables;
    // Runs work of a thread of the service's own under the server's one lock and in one transaction, as a
    // request's is: all of it, or none if it throws.
    std::function<void(const std::function<void()>&)> atomically;
    // Whether the socket channel's service listens: the embedded server's only while the game's channel is.
    bool socketChannel = true;
    // Whether the server serves its own game alone (the embedded one, on the player's socket file): a service
    // that listens on a port of its own then takes only what that game was handed over the socket file.
    bool ownGameOnly = false;
    // The user that owns the other end of an accepted loopback connection, as the kernel tells it: where the
    // server serves its own game alone, a connection of any other user, or whose user the kernel's records
    // do not name, is closed at once.
    std::function<PeerOwner(int socket)> ownerOfPeer;
    // Whether the server stands behind the proxy of scripts/serve-public, which is the public face of its
    // ports too: the socket channel then takes a peer's place from the proxy's word.
    bool behindProxy = false;
};

class Service {
public:
    virtual ~Service() = default;
    virtual void AddRoutes(Routes& routes) = 0;
    // The network dropped out, or came back. A service that listens on a port of its own follows it.
    virtual void SetReachable(bool /*reachable*/) {}
};

// At namespace scope in the service's own file:
//   const ServiceRegistration kRegistration{"payment", [](ServiceContext& c) { return
//   std::make_unique<Pay>(c); }};
class ServiceRegistration {
public:
    using Factory = std::function<std::unique_ptr<Service>(ServiceContext&)>;

    ServiceRegistration(std::string name, Factory factory);

    struct Entry {
        std::string name;
        Factory factory;
    };
    // In the order of their names, so that every start makes them alike.
    static std::vector<Entry> All();
};

}  // namespace nv::standin
