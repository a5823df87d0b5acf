/*
 * Reads the text line that a proxy sends ahead of a request and takes the client's address from
 * it. ReadProxyHeader gathers the line from the socket under one deadline, then PeerOfProxyHeader
 * checks its form.
 */
#include "standin/server/ProxyHeader.h"

#include <cerrno>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/core/Text.h"

namespace nv::standin {

std::optional<std::string> PeerOfProxyHeader(std::string_view line) {
    if (line.size() > kLongestProxyHeader || !line.ends_with("\r\n")) return std::nullopt;
    line.remove_suffix(2);
    // A valid header that names no address gives an empty text, distinct from the nullopt of a
    // malformed one.
    if (line == "PROXY UNKNOWN" || line.starts_with("PROXY UNKNOWN ")) return "";
    const std::vector<std::string> words = Split(line, ' ');
    if (words.size() != 6 || words[0] != "PROXY" || (words[1] != "TCP4" && words[1] != "TCP6"))
        return std::nullopt;
    const int family = words[1] == "TCP4" ? AF_INET : AF_INET6;
    in6_addr address{};
    for (const int at : {2, 3}) {
        if (inet_pton(family, words[at].c_str(), &address) != 1) return std::nullopt;
    }
    for (const int at : {4, 5}) {
        const std::string& port = words[at];
        // Length and digits are tested before std::stoi, which therefore cannot throw; 70000 gets
        // that far and fails the range.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(port) > 65535)
            return std::nullopt;
    }
    return words[2];
}

// A byte at a time, so that what follows the line is left for the request's own reading.
std::optional<std::string> ReadProxyHeader(int socket, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string line;
    while (line.size() < kLongestProxyHeader && !line.ends_with("\r\n")) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = socket, .events = POLLIN};
        // Must come before poll, which takes a negative timeout as a wait without end.
        if (left.count() <= 0) return std::nullopt;
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready != 1) return std::nullopt;
        char byte = 0;
        // MSG_DONTWAIT keeps a false wake-up from blocking past the deadline; a closed connection
        // reads 0 bytes and ends here too.
        if (recv(socket, &byte, 1, MSG_DONTWAIT) != 1) return std::nullopt;
        line += byte;
    }
    return PeerOfProxyHeader(line);
}

}  // namespace nv::standin
