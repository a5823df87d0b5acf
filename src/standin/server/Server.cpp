#include "standin/server/Server.h"

#include <optional>

#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/io/Compression.h"
#include "standin/server/Request.h"

namespace nv::standin {
namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json";
constexpr const char* kZip = "application/zip";

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kServerFault = 500;
constexpr int kThreads = 4;

// Counted as it comes, since a chunked or encoded body does not say how long it will be.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool isWhole = reader([&body](const char* bytes, size_t count) {
        body.append(bytes, count);
        return body.size() <= kMaxBodyBytes;
    });
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content("error: " + reason + "\n", kText);
}

// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class Server::ServerRoutes : public Routes {
public:
    explicit ServerRoutes(Server& server) : m_server(server) {}
    void Text(const char* path, const char* contentType, TextAnswer answer) override {
        m_server.Route(path, contentType, std::move(answer));
    }

private:
    Server& m_server;
};

Server::Server(const ServerOptions& options)
    : m_config(ServerConfig::Load(options.config)), m_database(options.database) {
    ServiceContext context{m_database, m_config, [this](const std::function<void()>& work) {
                               const std::scoped_lock lock(m_oneAtATime);
                               m_database.Transaction([&] {
                                   work();
                                   return true;
                               });
                           }};
    for (const ServiceRegistration::Entry& entry : ServiceRegistration::All()) {
        m_services.push_back(m_database.Transaction([&] { return entry.factory(context); }));
    }
    Open(options.host, options.port);
}

Server::~Server() {
    Close();
}

void Server::SetReachable(bool reachable) {
    if (reachable == IsReachable()) return;
    reachable ? Open(m_host, m_port) : Close();
    for (const std::unique_ptr<Service>& service : m_services) service->SetReachable(reachable);
}

void Server::Open(const std::string& host, int port) {
    m_http = std::make_unique<httplib::Server>();
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_http->set_socket_options(ReuseAddressOnly);
    m_http->set_payload_max_length(kMaxBodyBytes);
    m_http->set_keep_alive_max_count(1);  // or stopping would wait for idle clients
    m_http->set_tcp_nodelay(true);
    AddRoutes();
    try {
        Listen(host, port);
    } catch (...) {
        m_http.reset();
        throw;
    }
}

// Waits for the requests being answered.
void Server::Close() {
    if (!m_http) return;
    m_http->stop();
    m_listener.join();
    m_http.reset();
}

void Server::AddRoutes() {
    const auto json = [this](const char* path, auto& service, auto answer) {
        Route(path, kJson,
              [&service, answer](const Call& call) { return PrintJson((service.*answer)(call.body)); });
    };
    const auto text = [this](const char* path, const char* contentType, auto& service, auto answer) {
        Route(path, contentType,
              [&service, answer](const Call& call) { return (service.*answer)(call.body); });
    };
    text("/game", kText, m_game, &GameService::Answer);
    json("/cloud/info", m_cloud, &CloudService::Info);
    json("/cloud/upload", m_cloud, &CloudService::Upload);
    json("/cloud/bind", m_cloud, &CloudService::Bind);
    json("/cloud/sync", m_cloud, &CloudService::Sync);
    json("/cloud/chdevice", m_cloud, &CloudService::ChangeDevice);
    json("/cloud/chimei", m_cloud, &CloudService::ChangeDevice);
    json("/activities", m_feeds, &FeedService::Activities);
    json("/board", m_feeds, &FeedService::Board);
    text("/board/pictures", kZip, m_feeds, &FeedService::BoardPictures);
    json("/notices", m_feeds, &FeedService::Notices);
    text("/notices/send", kText, m_feeds, &FeedService::PostNotice);
    ServerRoutes routes(*this);
    for (const std::unique_ptr<Service>& service : m_services) service->AddRoutes(routes);
}

void Server::Route(const char* path, const char* contentType, Routes::TextAnswer answer) {
    m_http->Post(path, [=, this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) return Refuse(response, kBadRequest, "a form is no request");
        const std::optional<std::string> body = ReadBody(reader);
        if (!body) return Refuse(response, kTooLarge, "the body is too large, or was cut short");
        try {
            const std::scoped_lock lock(m_oneAtATime);
            const Call call{*body,
                            [&request](const std::string& name) { return request.get_header_value(name); }};
            response.set_content(m_database.Transaction([&] { return answer(call); }), contentType);
        } catch (const JsonRecordError& error) {
            Refuse(response, kBadRequest, error.what());
        } catch (const CompressionError& error) {
            Refuse(response, kBadRequest, error.what());
        } catch (const std::exception& error) {
            Log::Warning("server: {}: {}", path, error.what());
            Refuse(response, kServerFault, "the server could not do that");
        }
    });
}

void Server::Listen(const std::string& host, int port) {
    const int bound = port == 0                          ? m_http->bind_to_any_port(host)
                      : m_http->bind_to_port(host, port) ? port
                                                         : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    m_address = fmt::format("http://{}:{}", host, bound);
    m_host = host;
    m_port = bound;

    m_listener = std::thread([http = m_http.get()] { http->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!m_http->is_running()) std::this_thread::yield();
}

}  // namespace nv::standin
