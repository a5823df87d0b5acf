// Web requests that never block the frame. Main thread only.
//
//   const HttpRequest request = Http::Post(url, body, {{"Content-Type", "application/json"}});
//   co_await request;
//   if (!request.Failed()) Use(request.Text());
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nv {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A handle on one request; copies share it. The request runs to its end even if every handle is dropped.
class HttpRequest {
public:
    struct Transfer;
    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : m_transfer(std::move(transfer)) {}

    // Never true before the next frame, not even for an address that cannot work.
    bool IsDone() const;

    // No answer, no answer in time, or a status of 400 or more. Error() is empty otherwise.
    bool Failed() const { return !Error().empty(); }
    const std::string& Error() const;

    // 0 without an answer.
    int Status() const;
    // Once done: whether any of the request went out to the peer, which may then hold it even without an
    // answer. False when no connection was made.
    bool Sent() const;
    // The body of the answer, and the same without a byte-order mark.
    const std::string& Bytes() const;
    std::string Text() const;

    // Gives up a request that is not done: it has failed from now on.
    void Abort() const;

private:
    std::shared_ptr<Transfer> m_transfer;
};

namespace Http {

// In the machine's time. A limit that belongs to the game's rules is the caller's to count, and to Abort at.
inline constexpr std::chrono::milliseconds kDefaultTimeLimit = std::chrono::seconds(60);

// Only http and https addresses are opened, and those of UnixAddress.
HttpRequest Get(const std::string& url, std::chrono::milliseconds timeLimit = kDefaultTimeLimit);
HttpRequest Post(const std::string& url, std::string body, const HttpHeaders& headers = {},
                 std::chrono::milliseconds timeLimit = kDefaultTimeLimit);

// The address of a server that listens on a Unix-domain socket, which only those who may open the socket's
// file reach: "http+unix://", the socket's path with every byte but a letter, a digit and "-._~" written as
// %XX, and nothing more; a request's path follows it, as after any server's address.
std::string UnixAddress(const std::filesystem::path& socket);

// Moves the requests on. The frame loop calls it once a frame.
void Poll();

int InFlight();
// Blocks until nothing is in flight, for a host whose clock is simulated. False if `patience` ran out first.
bool WaitForAll(std::chrono::milliseconds patience = kDefaultTimeLimit);

}  // namespace Http

}  // namespace nv
