#include "standin/server/Server.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <httplib.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Compression.h"
#include "engine/io/Http.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/PeerBytes.h"
#include "standin/server/Place.h"
#include "standin/server/ProxyHeader.h"
#include "standin/server/Request.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/Workers.h"

namespace nv::standin {
namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json";
constexpr const char* kZip = "application/zip";

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kServerFault = 500;
// The services' own threads (the socket channel's requests among them) take turns as one place.
constexpr const char* kOwnThreads = "the server's own threads";
constexpr auto kReadTimeLimit = std::chrono::seconds(2);  // for each read and each write
constexpr auto kWatchInterval = std::chrono::milliseconds(200);
// A connection that sent this much may have made its worker hold as much (a body is read whole, up to
// kMaxBodyBytes): once it is closed, the watch gives the heap's empty pages back to the system. Each worker
// allocates from a heap of its own, which keeps what it once held; 32 peers that each sent a body of 2 MB
// (in chunks of one byte, say) would leave the server some 200 MB larger for good. The game's own requests
// are far smaller.
constexpr uint64_t kLargeConnection = 64 * 1024;  // bytes
// What a heap keeps of the empty room at its end before it gives it back, as each block is freed. Left to
// itself, the C library raises this (and the size from which it maps a block of its own) to the largest block
// once freed, up to 64 MB: each worker's heap would then keep what its largest body took. The library's
// first. A server of many players sets it; the game sets its own ways of its heaps (two heaps, and the size
// of a block of its own), which its embedded server leaves as they are.
constexpr int kHeapsKeep = 128 * 1024;  // bytes
// What a connection of the proxy in front may hold of an answer that the proxy has not taken yet: the proxy
// feeds a slow reader itself, but from a buffer of its own of 16 KB, and the socket's own room (208 KB by
// default) is less than the largest answer, the board's pictures. A worker then gives it at once, not at the
// reader's pace. The system holds it within twice net.core.wmem_max.
constexpr int kRoomForAnAnswer = 4 * 1024 * 1024;  // bytes

// All of them, but where the user's limit of tasks would leave the rest of the process too few of its own:
// the workers start first, and would take them all.
std::size_t WorkersToStart(long tasksToLeave) {
    const std::optional<long> left = tasksToLeave > 0 ? Threads::TasksLeftToTheUser() : std::nullopt;
    if (!left || *left - tasksToLeave >= static_cast<long>(kHttpWorkers)) return kHttpWorkers;
    const long room = std::max(*left - tasksToLeave, 0L);
    Log::Info("server: the user's limit of tasks leaves room for {} of its {} workers", room, kHttpWorkers);
    return std::size_t(room);
}

// Counted as it comes, since a chunked or encoded body does not say how long it will be.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool isWhole = reader([&body](const char* bytes, size_t count) {
        body.append(bytes, count);
        return body.size() <= kMaxBodyBytes;
    });
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

// What a newer server wrote is left to it, untouched, before any service sees it: each upgrades a database
// of an older one as it starts. Its version is read from its bytes before anything opens it; and one that
// another process has open is left to that one, which this start would change under it.
Database OfThisVersionOrOlder(const std::filesystem::path& file) {
    Database::RefuseANewerFile(file);
    Database::RefuseWhenHeldElsewhere(file);
    Database database(file);
    database.RefuseANewerVersion();
    return database;
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content("error: " + reason + "\n", kText);
}

// What the library reads of a request a line at a time, read through the library's own stream and counted as
// it comes: the request's line and headers, and in a chunked body the line before each chunk and the one
// after the last. The library as packaged bounds neither the count of headers nor a line that never ends, and
// would hold all that a peer sends for as long as it is let. The head and the line after the last chunk are
// at most kLongestRequestHead bytes in kMostRequestHeadLines lines together, and each chunk's line at most
// kLongestRequestHead bytes. Once a bound is passed, the peer is answered 431 here and read no more; the
// library's own answer to the cut-short request goes nowhere. The body's own bytes have a bound of their own.
//
// The library reads each line a byte at a time, and then tells, as it sets the request up, whether the body
// is chunked; the chunks' bytes between their lines go through uncounted here.
class RequestLines : public httplib::Stream {
public:
    // The warning is the server's, said once for a crowd of such peers. Behind the proxy, `peer` is the
    // address that the proxy named, which the request then comes from.
    RequestLines(httplib::Stream& stream, CrowdWarning& warning, std::optional<std::string> peer)
        : m_stream(stream), m_warning(warning), m_peer(std::move(peer)) {}

    // As the library has read the head, before it reads the body.
    void SetUp(const httplib::Request& request) {
        if (m_part != Part::Settling) return;
        const bool chunked =
            strcasecmp(request.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
        m_part = chunked ? Part::ChunkSize : Part::Body;
    }

    bool is_readable() const override { return !m_isRefused && m_stream.is_readable(); }
    bool is_writable() const override { return !m_isRefused && m_stream.is_writable(); }

    // What the peer has sent so far, as far as it was read.
    uint64_t BytesRead() const { return m_bytesRead; }

    ssize_t read(char* bytes, size_t size) override {
        if (m_isRefused) return -1;
        const ssize_t got = m_stream.read(bytes, size);
        m_bytesRead += got > 0 ? static_cast<uint64_t>(got) : 0;
        for (ssize_t i = 0; i < got && m_part != Part::Body && m_part != Part::Settling;) {
            if (m_part == Part::ChunkData) {
                const auto skipped = std::min<uint64_t>(m_chunkLeft, static_cast<uint64_t>(got - i));
                m_chunkLeft -= skipped;
                i += static_cast<ssize_t>(skipped);
                if (m_chunkLeft == 0) m_part = Part::ChunkEnd;
                continue;
            }
            if (Take(bytes[i++])) continue;
            Refuse();
            return -1;
        }
        return got;
    }
    ssize_t write(const char* bytes, size_t size) override {
        return m_isRefused ? static_cast<ssize_t>(size) : m_stream.write(bytes, size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        m_stream.get_remote_ip_and_port(ip, port);
        if (m_peer) {
            ip = *m_peer;
            port = 0;
        }
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        m_stream.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return m_stream.socket(); }

private:
    // What the next byte belongs to. The library answers a request whose head is whole, or reads its body,
    // only after SetUp: until then nothing more is read.
    enum class Part { Head, Settling, ChunkSize, ChunkData, ChunkEnd, LastLine, Body };

    // One byte of a line; false once it passes a bound. A line ends at its line feed; the head, at a line
    // that is only a carriage return and a line feed, after the request's own.
    bool Take(char byte) {
        const bool isHead = m_part == Part::Head || m_part == Part::LastLine;
        if (m_line.size() < kLongestRequestHead) m_line += byte;
        ++m_lineBytes;
        m_headBytes += isHead ? 1 : 0;
        if (byte == '\n') EndLine(isHead);
        return m_lineBytes <= kLongestRequestHead && m_headBytes <= kLongestRequestHead &&
               m_headLines <= kMostRequestHeadLines;
    }

    void EndLine(bool isHead) {
        const bool isBlank = m_line == "\r\n";
        m_headLines += isHead ? 1 : 0;
        switch (m_part) {
            case Part::Head:
                if (isBlank && m_headLines > 1) m_part = Part::Settling;
                break;
            case Part::ChunkSize: {
                // Read as the library reads it; a line that it cannot read ends the request there.
                char* end = nullptr;
                const unsigned long length = std::strtoul(m_line.c_str(), &end, 16);
                const bool isRead =
                    end != m_line.c_str() && length != std::numeric_limits<unsigned long>::max();
                m_chunkLeft = length;
                m_part = !isRead ? Part::Body : length == 0 ? Part::LastLine : Part::ChunkData;
                break;
            }
            case Part::ChunkEnd: m_part = isBlank ? Part::ChunkSize : Part::Body; break;
            case Part::LastLine: m_part = Part::Body; break;
            default: break;
        }
        m_line.clear();
        m_lineBytes = 0;
    }

    void Refuse() {
        m_isRefused = true;
        m_warning.Say();
        const std::string reason = fmt::format(
            "error: a request's line and headers are at most {} bytes and {} lines, and so is a chunk's "
            "line\n",
            kLongestRequestHead, kMostRequestHeadLines);
        m_stream.write(
            fmt::format("HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\n"
                        "Content-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                        kText, reason.size(), reason));
    }

    httplib::Stream& m_stream;
    CrowdWarning& m_warning;
    const std::optional<std::string> m_peer;
    Part m_part = Part::Head;
    std::string m_line;  // the line being read, as far as the bound
    size_t m_lineBytes = 0;
    size_t m_headBytes = 0;
    int m_headLines = 0;
    uint64_t m_chunkLeft = 0;
    uint64_t m_bytesRead = 0;
    bool m_isRefused = false;
};

// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// A socket bound to the address and listening, as the library would bind it, or an error that says why not
// (the port is taken, the address is none of this machine's). The library listens with a queue of 5, and the
// kernel lets a connection beyond it wait a whole second to try again: a few peers that come at once, and a
// listener that the machine is slow to wake, would keep the next client waiting that long.
socket_t ListenOnTcp(const std::string& host, int port) {
    const auto refuse = [&](std::string_view why) {
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, why));
    };
    addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failed = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
        failed != 0)
        throw refuse(failed == EAI_SYSTEM ? std::generic_category().message(errno) : gai_strerror(failed));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    int error = EADDRNOTAVAIL;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const socket_t listener = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, 0);
        if (listener == INVALID_SOCKET) {
            error = errno;
            continue;
        }
        if (address->ai_family == AF_INET6) {
            const int no = 0;
            setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        }
        ReuseAddressOnly(listener);
        // What it accepts takes this from it, as with the library's own: an answer's body goes at once,
        // without waiting for the peer to acknowledge the head that went before it.
        const int yes = 1;
        setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (::bind(listener, address->ai_addr, address->ai_addrlen) == 0 &&
            ::listen(listener, SOMAXCONN) == 0)
            return listener;
        error = errno;
        close(listener);
    }
    throw refuse(std::generic_category().message(error));
}

int PortOf(socket_t listener) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

}  // namespace

// Cuts off a connection that has not been answered within the time limit from when a worker took it up: the
// library's own limits are for each read and write, and a peer that sends a byte now and then would hold its
// worker for ever. The time that a connection waited for a worker is not its own slowness, so a request that
// came whole while every worker was busy is answered. A peer that has sent nothing within the time of one
// read is cut off, whether or not a worker has taken it up: the workers take each place's connections in the
// order they came, and many silent ones would keep every later client of their place waiting, each silent
// one for a whole read. The places take turns at the workers, and at the server's one lock.
//
// Beyond its place's share of a bound of connections held at once (those that wait for a worker included), or
// when too few files are left to the process, a connection is closed as it is accepted. When the bound is
// reached, a newcomer of a place that holds fewer than the place that holds most (by two, or none at all) is
// let in, and that place gives way: its connection held longest that is not being answered. So no crowd, of
// however many places, keeps out a place that asks for little; and two places that hold nearly alike do not
// take each other's connections in turn without end.
//
// The watch knows each connection from its accept to its close. The library hands every socket that it
// accepts to its task queue at once, on the listener's thread; this server's queue takes it there, notes it,
// and passes it on to the workers, which answer it as the library's own step would and forget it before they
// close it. So the watch cuts off only a socket that is still open and still the connection it noted: no
// number that another file has taken since.
class Server::TimedHttp : public httplib::Server {
public:
    TimedHttp(std::chrono::milliseconds limit, long tasksToLeave,
              std::function<std::string(const std::string& address)> placeOf, bool behindProxy)
        : m_limit(limit),
          m_placeOf(std::move(placeOf)),
          m_isBehindProxy(behindProxy),
          m_watch([this] { Watch(); }) {
        new_task_queue = [this, tasksToLeave] {
            // Of fewer, a place holds the same share.
            const std::size_t count = WorkersToStart(tasksToLeave);
            m_workers = std::make_unique<Workers>(
                count, std::max<std::size_t>(1, count * kMostHttpWorkersOfAPlace / kHttpWorkers));
            return new AtAccept(*m_workers);
        };
    }
    ~TimedHttp() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_watch.join();
    }

    // A socket that is bound and listens already, in place of the library's own of bind_to_port.
    void ListenOn(socket_t listener) { svr_sock_ = listener; }

    // On a worker, once the request that it reads is whole: its connection is being answered from now on,
    // and gives way to no newcomer. False for one that gave way while its last bytes came, whose answer could
    // never be sent: what it asks is not done.
    bool Answering() {
        if (t_answered == INVALID_SOCKET) return true;
        const std::scoped_lock lock(m_mutex);
        const auto found = m_connections.find(t_answered);
        if (found == m_connections.end()) return true;
        if (found->second.gaveWay) return false;
        found->second.isAnswering = true;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    // Runs the library's step for each accepted socket as it is given, which is this server's
    // process_and_close_socket below; the workers are the ones that answer.
    class AtAccept : public httplib::TaskQueue {
    public:
        explicit AtAccept(Workers& workers) : m_workers(workers) {}
        void enqueue(std::function<void()> step) override { step(); }
        // The listener's thread waits here at the stop, until the workers have let go of every socket.
        void shutdown() override { m_workers.shutdown(); }

    private:
        Workers& m_workers;
    };

    struct Connection {
        Clock::time_point accepted;
        std::optional<Clock::time_point> taken;  // by a worker
        bool isCutOff = false;
        bool isAnswering = false;  // its request is whole
        // It gave way to a newcomer: no longer counted, it closes as its worker finds it shut.
        bool gaveWay = false;
        std::string place;
        std::string peer;  // the address that the proxy named, behind it
        uint64_t job = 0;  // among the workers' jobs, while it waits for one
    };

    // On the listener's thread, as the library has just accepted the socket.
    bool process_and_close_socket(socket_t socket) override {
        // Behind the proxy, which alone reaches this socket and writes its line as it connects, the peer that
        // it names; none may keep the listener waiting longer than one read. Elsewhere, a connection reset
        // before its address is read is nobody's place, and its answer could never go.
        std::string peer;
        if (m_isBehindProxy) {
            std::optional<std::string> named = ReadProxyHeader(socket, kReadTimeLimit);
            if (!named) {
                m_unnamed.Say();
                close(socket);
                return true;
            }
            peer = std::move(*named);
            setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kRoomForAnAnswer, sizeof kRoomForAnAnswer);
        }
        const std::optional<std::string> address = m_isBehindProxy ? peer : AddressOfPeer(socket);
        if (!address) {
            m_reset.Say();
            close(socket);
            return true;
        }
        const std::string place = m_placeOf(*address);
        const std::optional<socket_t> freeing = Note(socket, place, peer);
        if (!freeing) {
            close(socket);
            return true;
        }
        // Queued before the worker is freed, which then takes it first.
        const bool isFreeing = *freeing != INVALID_SOCKET;
        const uint64_t job = m_workers->Enqueue(place, [this, socket] { Answer(socket); }, isFreeing);
        // Connections give way only on this thread, so none is chosen before its job is known.
        const std::scoped_lock lock(m_mutex);
        const auto found = m_connections.find(socket);
        if (found != m_connections.end()) found->second.job = job;
        // Found still, it is still the connection it was: none is shut but what the lock knows of.
        const auto going = isFreeing ? m_connections.find(*freeing) : m_connections.end();
        if (going == m_connections.end()) return true;
        if (going->second.gaveWay) {
            shutdown(going->first, SHUT_RDWR);  // it gave way to let the newcomer in
        } else if (found != m_connections.end() && !found->second.taken && going->second.taken &&
                   !going->second.isAnswering) {
            m_gaveWorker.Say(going->second.place);
            GiveWay(going);
        }
        return true;
    }

    // On the lock, as a newcomer of `place` is let in, before it waits for a worker: when every worker is
    // taken, none of them by its place, and its place holds fewer connections than the place that holds most
    // workers, by two, the connection of that place held longest by a worker that is not being answered,
    // which is to give way; the newcomer then takes its worker before any other. So slow peers of a few
    // places that hold every worker keep it from no one for their time limit; those of a place that asks as
    // much are left alone. INVALID_SOCKET for none.
    socket_t WorkerToFreeFor(const std::string& place) {
        if (!m_workers->IsEveryOneBusy()) return INVALID_SOCKET;
        std::map<std::string, size_t> working;
        for (const auto& [socket, connection] : m_connections) {
            // One that gave way frees its worker at once.
            if (connection.taken && connection.gaveWay) return INVALID_SOCKET;
            if (connection.taken) ++working[connection.place];
        }
        if (working.contains(place)) return INVALID_SOCKET;
        const auto most =
            std::ranges::max_element(working, {}, [](const auto& entry) { return entry.second; });
        if (most == working.end()) return INVALID_SOCKET;
        const auto held = [this](const std::string& of) {
            const auto found = m_ofPlace.find(of);
            return found == m_ofPlace.end() ? size_t{0} : found->second;
        };
        if (held(place) + 1 >= held(most->first)) return INVALID_SOCKET;
        auto longest = m_connections.end();
        for (auto connection = m_connections.begin(); connection != m_connections.end(); ++connection) {
            const Connection& other = connection->second;
            if (other.place != most->first || !other.taken || other.gaveWay || other.isAnswering) continue;
            if (longest == m_connections.end() || *other.taken < *longest->second.taken) longest = connection;
        }
        return longest == m_connections.end() ? INVALID_SOCKET : longest->first;
    }

    // Nothing for one over its place's share, or over the bound where no place that holds more gives way; it
    // is closed at once. Else the connection whose worker it is to take (WorkerToFreeFor), or INVALID_SOCKET.
    std::optional<socket_t> Note(socket_t socket, const std::string& place, const std::string& peer) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_ofPlace.find(place);
        const size_t held = found == m_ofPlace.end() ? 0 : found->second;
        socket_t freeing = INVALID_SOCKET;
        const bool isTaken = held < kMostHttpConnectionsOfAPlace && !IsInTheGamesReserve(socket) &&
                             (m_held < kMostHttpConnections || MakeRoom(place, held, freeing));
        if (isTaken) {
            m_connections[socket] = {.accepted = Clock::now(), .place = place, .peer = peer};
            ++m_ofPlace[place];
            ++m_held;
            if (m_held < kMostHttpConnections / 2) m_isCrowded = false;
            return freeing != INVALID_SOCKET ? freeing : WorkerToFreeFor(place);
        }
        if (!std::exchange(m_isCrowded, true))
            Log::Warning(
                "server: {} connections are open, or {} of one place, or few files are left; more are "
                "closed at once",
                m_held, kMostHttpConnectionsOfAPlace);
        return std::nullopt;
    }

    // On the lock, with every connection taken: the place that holds most gives way to a newcomer of a place
    // that holds `held`, when that is fewer by two (so that the two do not then trade places without end) or
    // none; its connection held longest that is not being answered goes. False where none may.
    bool MakeRoom(const std::string& place, size_t held, socket_t& freeing) {
        const auto most =
            std::ranges::max_element(m_ofPlace, {}, [](const auto& entry) { return entry.second; });
        if (most == m_ofPlace.end() || most->first == place || (held != 0 && held + 1 >= most->second))
            return false;
        const std::string& giving = most->first;
        auto longest = m_connections.end();
        for (auto connection = m_connections.begin(); connection != m_connections.end(); ++connection) {
            const Connection& other = connection->second;
            if (other.place != giving || other.gaveWay || other.isAnswering) continue;
            if (longest == m_connections.end() || other.accepted < longest->second.accepted)
                longest = connection;
        }
        if (longest == m_connections.end()) return false;
        m_gaveWay.Say(giving);
        // One that a worker holds is shut once the newcomer waits first for that worker.
        if (GiveWay(longest, false)) freeing = longest->first;
        return true;
    }

    // On the lock. One that waits for a worker is closed now; one that a worker has taken up is shut (now, or
    // by the caller where not `shutNow`), and the worker, whose reads and writes then fail at once, closes
    // it: true for such a one.
    bool GiveWay(std::map<socket_t, Connection>::iterator connection, bool shutNow = true) {
        const socket_t socket = connection->first;
        Connection& going = connection->second;
        const bool isWithdrawn = !going.taken && m_workers->Withdraw(going.place, going.job);
        Uncount(going);
        if (isWithdrawn) {
            m_connections.erase(connection);
            shutdown(socket, SHUT_RDWR);
            close(socket);
            return false;
        }
        going.gaveWay = true;
        going.isCutOff = true;
        if (shutNow) shutdown(socket, SHUT_RDWR);
        return true;
    }

    void Uncount(const Connection& connection) {
        const auto held = m_ofPlace.find(connection.place);
        if (held != m_ofPlace.end() && --held->second == 0) m_ofPlace.erase(held);
        --m_held;
    }

    // On the lock.
    void Forget(socket_t socket) {
        const auto found = m_connections.find(socket);
        if (found == m_connections.end()) return;
        if (!found->second.gaveWay) Uncount(found->second);
        m_connections.erase(found);
    }

    // One request and its answer, with the library's own stream and its limits for each read and write. Once
    // the server has stopped, those still waiting go unanswered, as in the library's own step.
    void Answer(socket_t socket) {
        std::optional<std::string> peer;
        {
            const std::scoped_lock lock(m_mutex);
            Connection& connection = m_connections[socket];
            connection.taken = Clock::now();
            if (m_isBehindProxy) peer = connection.peer;
        }
        uint64_t sent = 0;
        t_answered = socket;
        if (svr_sock_ != INVALID_SOCKET) {
            const auto answer = [this, &sent, &peer](httplib::Stream& stream) {
                RequestLines lines(stream, m_tooLong, peer);
                bool isClosed = false;
                const bool isKept = process_request(
                    lines, true, isClosed, [&lines](httplib::Request& request) { lines.SetUp(request); });
                sent += lines.BytesRead();
                return isKept;
            };
            httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                   write_timeout_sec_, write_timeout_usec_, answer);
        }
        t_answered = INVALID_SOCKET;
        {
            const std::scoped_lock lock(m_mutex);
            Forget(socket);
            m_heldMuch = m_heldMuch || sent >= kLargeConnection;
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    void Look() {
        const Clock::time_point now = Clock::now();
        for (auto& [socket, connection] : m_connections) {
            if (connection.isCutOff) continue;
            const bool isSilent =
                now - connection.accepted > kReadTimeLimit && BytesReceivedFrom(socket) == uint64_t{0};
            const bool isSlow = connection.taken && now - *connection.taken > m_limit;
            if (!isSilent && !isSlow) continue;
            (isSilent ? m_silent : m_slow).Say();
            shutdown(socket, SHUT_RDWR);
            connection.isCutOff = true;
        }
    }

    // And gives back what large connections that have closed left empty, at most once a look, outside the
    // lock: the heap of each thread is walked.
    void Watch() {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            m_changed.wait_for(lock, kWatchInterval);
            Look();
            lock.unlock();
            CrowdWarning::EndMinutes();
            lock.lock();
            if (!std::exchange(m_heldMuch, false)) continue;
            lock.unlock();
#ifdef M_TRIM_THRESHOLD
            malloc_trim(0);
#endif
            lock.lock();
        }
    }

    // The connection that this worker answers.
    static inline thread_local socket_t t_answered = INVALID_SOCKET;

    const std::chrono::milliseconds m_limit;
    const std::function<std::string(const std::string& address)> m_placeOf;
    const bool m_isBehindProxy;
    std::unique_ptr<Workers> m_workers;            // made, used and stopped on the listener's thread
    std::map<socket_t, Connection> m_connections;  // accepted and not yet closed
    std::map<std::string, size_t> m_ofPlace;  // of those that did not give way, how many each place holds
    size_t m_held = 0;                        // of those, all places'
    CrowdWarning m_gaveWay{
        "server: every connection is taken; the place that holds most gives way to one of a place that holds "
        "fewer",
        Log::Level::Info};
    CrowdWarning m_gaveWorker{
        "server: every worker is taken; the place that holds most gives one way to a newcomer of a place "
        "that holds fewer connections",
        Log::Level::Info};
    bool m_isCrowded = false;  // the warning is said once for each crowd, which ends when half are free
    bool m_heldMuch = false;   // a large connection has closed since the watch last gave memory back
    CrowdWarning m_reset{"server: a connection reset before its address was read is closed",
                         Log::Level::Info};
    CrowdWarning m_silent{"server: a peer that sends nothing is cut off"};
    CrowdWarning m_slow{"server: a peer too slow to send its request and take its answer is cut off"};
    CrowdWarning m_unnamed{"server: a connection to the proxy's socket that names no peer is closed"};
    CrowdWarning m_tooLong{
        fmt::format("server: a peer whose request's lines pass {} bytes or {} lines is cut off",
                    kLongestRequestHead, kMostRequestHeadLines)};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    std::thread m_watch;
};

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
    : m_config(ServerConfig::Load(options.config)),
      m_bound(options.unixSocket.empty() ? ListenOnTcp(options.host, options.port) : INVALID_SOCKET),
      m_database(OfThisVersionOrOlder(options.database)),
      m_databaseFile(options.database),
      m_totals(TableTotals::Of(m_config)),
      m_timeLimit(options.timeLimit),
      m_tasksToLeave(options.tasksToLeave),
      m_placeOf(options.placeOf),
      m_isBehindProxy(options.behindProxy) {
#ifdef M_TRIM_THRESHOLD
    if (options.unixSocket.empty() || options.behindProxy) mallopt(M_TRIM_THRESHOLD, kHeapsKeep);
#endif
    const JsonValue tables = BakedTables();
    ServiceContext context{m_database,
                           m_config,
                           tables,
                           [this](const std::function<void()>& work) {
                               const Turns::Turn turn = m_turns.Take(kOwnThreads);
                               m_database.Transaction([&] {
                                   work();
                                   return true;
                               });
                           },
                           options.socketChannel,
                           !options.unixSocket.empty() && !options.behindProxy,
                           options.ownerOfPeer,
                           options.behindProxy};
    for (const ServiceRegistration::Entry& entry : ServiceRegistration::All()) {
        m_services.push_back(m_database.Transaction([&] { return entry.factory(context); }));
    }
    // Every service has read its settings: what is left, nothing reads (a misspelt key, or one of an older
    // file).
    for (const std::string& unread : m_config.Unread()) {
        if (options.refuseUnread) throw ConfigError(unread);
        Log::Warning("{}", unread);
    }
    // The embedded server serves its own player alone, whose rows are few on any disk.
    if (const std::optional<std::string> why = WhyTheDiskMayNotHold(m_totals, options.database);
        why && (options.unixSocket.empty() || options.behindProxy))
        Log::Warning("server: {}", *why);
    KeepTheBounds();
    if (const std::vector<JsonValue> id = m_database.Run("SELECT id FROM server_id"); !id.empty())
        m_id = id.front().at("id").get<std::string>();
    if (!options.unixSocket.empty()) HoldUnixFolder(options.unixSocket);
    try {
        Open(options.host, options.port);
    } catch (...) {
        if (m_unixFolder >= 0) close(m_unixFolder);
        throw;
    }
}

Server::~Server() {
    Close();
    if (m_unixFolder >= 0) close(m_unixFolder);
}

// A socket's address holds a path of at most 107 bytes; a longer one is reached through the folder, which
// this process holds open, by the name that the system gives each of its open files.
void Server::HoldUnixFolder(const std::filesystem::path& socket) {
    const std::filesystem::path folder = socket.parent_path().empty() ? "." : socket.parent_path();
    m_unixFolder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_unixFolder < 0)
        throw std::runtime_error(
            fmt::format("cannot listen at {}: {}", socket.string(), std::generic_category().message(errno)));
    m_unixSocket = socket;
    m_unixSocketPath = socket.string();
    if (m_unixSocketPath.size() >= sizeof(sockaddr_un::sun_path))
        m_unixSocketPath = fmt::format("/proc/self/fd/{}/{}", m_unixFolder, socket.filename().string());
}

// On the database's connection, as it is opened: a table at its total says so, and the bounds hold every
// write.
void Server::KeepTheBounds() {
    m_database.OnFull([this](std::string_view line) {
        m_atTotal.Say(line,
                      "(the configuration's tables section sets it: docs/server.md, \"Sizing a server\")");
    });
    // In the step that makes every table its own, this server's version is written.
    m_database.Transaction([&] {
        KeepWithinBounds(m_database, m_totals);
        m_database.SetVersion(kDatabaseVersion);
        return true;
    });
}

void Server::WithoutTheDatabase(const std::function<void()>& action) {
    const bool reachable = IsReachable();
    SetReachable(false);
    m_database.Close();
    // Taken back whatever the action did, as this server's start takes it.
    struct TakeBack {
        Server& server;
        bool reachable;
        ~TakeBack() noexcept(false) {
            server.m_database = OfThisVersionOrOlder(server.m_databaseFile);
            server.KeepTheBounds();
            if (reachable) server.SetReachable(true);
        }
    } takeBack{*this, reachable};
    action();
}

void Server::SetReachable(bool reachable) {
    if (reachable == IsReachable()) return;
    reachable ? Open(m_host, m_port) : Close();
    for (const std::unique_ptr<Service>& service : m_services) service->SetReachable(reachable);
}

void Server::Open(const std::string& host, int port) {
    m_http = std::make_unique<TimedHttp>(m_timeLimit, m_tasksToLeave, m_placeOf, m_isBehindProxy);
    m_http->set_read_timeout(kReadTimeLimit);
    m_http->set_write_timeout(kReadTimeLimit);
    m_http->set_socket_options(ReuseAddressOnly);
    m_http->set_payload_max_length(kMaxBodyBytes);
    m_http->set_keep_alive_max_count(1);  // or stopping would wait for idle clients
    m_http->set_tcp_nodelay(true);
    AddRoutes();
    try {
        m_unixSocket.empty() ? Listen(host, port) : ListenOnUnixSocket();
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
    // Unless another has taken the name meanwhile.
    struct stat there{};
    const std::string name = m_unixSocket.filename().string();
    if (!m_unixSocket.empty() && fstatat(m_unixFolder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        there.st_dev == m_unixSocketFile.first && there.st_ino == m_unixSocketFile.second)
        unlinkat(m_unixFolder, name.c_str(), 0);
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
    Route("/game", kText, [this](const Call& call) { return m_game.Answer(call.body, call.peer); });
    json("/cloud/info", m_cloud, &CloudService::Info);
    // What names a player is taken at the request's place, where a player that gave way comes back.
    const auto atPlace = [this](const char* path, auto answer) {
        Route(path, kJson, [this, answer](const Call& call) {
            return PrintJson((m_cloud.*answer)(call.body, PlaceOf(call.peer)));
        });
    };
    atPlace("/cloud/upload", &CloudService::Upload);
    atPlace("/cloud/bind", &CloudService::Bind);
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
        // A request whose connection was reset before the library read its address (of TCP; a local socket's
        // peer has none) is nobody's, and its answer could never go: it is not done, as one that gave way.
        if (!m_http->Answering() || (m_unixSocket.empty() && request.remote_addr.empty())) return;
        try {
            const Turns::Turn turn = m_turns.Take(m_placeOf(request.remote_addr));
            const Call call{*body,
                            [&request](const std::string& name) { return request.get_header_value(name); },
                            request.remote_addr};
            response.set_content(m_database.Transaction([&] { return answer(call); }), contentType);
        } catch (const TooLarge& error) {
            Refuse(response, kTooLarge, error.what());
        } catch (const JsonRecordError& error) {
            Refuse(response, kBadRequest, error.what());
        } catch (const CompressionError& error) {
            Refuse(response, kBadRequest, error.what());
        } catch (const BoundError& error) {
            // One line a minute for each bound, as what strangers send as often as they like.
            if (!error.IsSaid())
                m_refusedByBound.Say(error.what(),
                                     fmt::format("{}: from {}", path, m_placeOf(request.remote_addr)));
            Refuse(response, kBadRequest, error.what());
        } catch (const std::exception& error) {
            m_faults.Say(path, error.what());
            Refuse(response, kServerFault, "the server could not do that");
        }
    });
}

Server::BoundSocket::~BoundSocket() {
    if (m_socket != INVALID_SOCKET) close(m_socket);
}

void Server::Listen(const std::string& host, int port) {
    const socket_t early = m_bound.Take();
    const socket_t listener = early != INVALID_SOCKET ? early : ListenOnTcp(host, port);
    const int bound = PortOf(listener);
    m_http->ListenOn(listener);
    // An address of IPv6 is written in brackets in a URL, where its colons would read as the port's.
    m_address = host.find(':') == std::string::npos ? fmt::format("http://{}:{}", host, bound)
                                                    : fmt::format("http://[{}]:{}", host, bound);
    m_host = host;
    m_port = bound;

    StartListener();
}

// Only the user who runs the server may open the socket: it takes that mode before it listens, so no one
// else can connect in between.
void Server::ListenOnUnixSocket() {
    const std::string name = m_unixSocket.filename().string();
    const auto refuse = [this](std::string_view why) {
        return std::runtime_error(fmt::format("cannot listen at {}: {}", m_unixSocket.string(), why));
    };
    struct stat found{};
    if (fstatat(m_unixFolder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(found.st_mode)) throw refuse("something that is no socket is there");
        // The game holds its folder for its whole run, so a socket that is there was left by one that was
        // killed.
        unlinkat(m_unixFolder, name.c_str(), 0);
    }
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(m_unixSocketPath, address.sun_path);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        fchmodat(m_unixFolder, name.c_str(), S_IRUSR | S_IWUSR, 0) != 0 ||
        fstatat(m_unixFolder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::listen(listener, SOMAXCONN) != 0) {
        const int error = errno;
        if (listener >= 0) close(listener);
        throw refuse(std::generic_category().message(error));
    }
    m_unixSocketFile = {found.st_dev, found.st_ino};
    m_http->ListenOn(listener);
    m_address = Http::UnixAddress(m_unixSocketPath);
    StartListener();
}

// Returns once the listener takes connections, so that a stop that comes after this is not lost; or throws
// if it ended without taking any (its socket gone, a stop meanwhile), where waiting for it would never end.
void Server::StartListener() {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    m_listener = std::thread([http = m_http.get(), ended] {
        http->listen_after_bind();
        ended->store(true);
    });
    while (!m_http->is_running() && !ended->load()) std::this_thread::yield();
    if (!m_http->is_running() && ended->load()) {
        m_listener.join();
        throw std::runtime_error(fmt::format("cannot listen at {}: the listener ended at once", m_address));
    }
}

}  // namespace nv::standin
