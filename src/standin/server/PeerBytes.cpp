#include "standin/server/PeerBytes.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace nv::standin {

std::optional<uint64_t> BytesReceivedFrom(int socket) {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
        length < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return std::nullopt;
    return info.tcpi_bytes_received;
}

bool IsInTheGamesReserve(int descriptor) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    return static_cast<rlim_t>(descriptor) >= limit.rlim_cur - limit.rlim_cur / 4;
}

namespace {

// The kernel's states of a TCP socket that keep no owner of their own: one that is only waiting out its
// close, and a connection not yet accepted.
constexpr uint8_t kTimeWait = 6;
constexpr uint8_t kNewSynReceived = 12;

// One address of the kernel's record of a socket, as the record holds it: four words in network order, an
// IPv4 address in the first.
struct Address {
    __be16 port = 0;
    __be32 words[4] = {};
    bool isV6 = false;
};

std::optional<Address> Read(const sockaddr_storage& address) {
    Address read;
    if (address.ss_family == AF_INET) {
        const auto& ip = reinterpret_cast<const sockaddr_in&>(address);
        read.port = ip.sin_port;
        read.words[0] = ip.sin_addr.s_addr;
        return read;
    }
    if (address.ss_family == AF_INET6) {
        const auto& ip = reinterpret_cast<const sockaddr_in6&>(address);
        read.port = ip.sin6_port;
        read.isV6 = true;
        std::memcpy(read.words, &ip.sin6_addr, sizeof read.words);
        return read;
    }
    return std::nullopt;
}

bool IsLoopback(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 24) == 127;
    return address.ss_family == AF_INET6 &&
           IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
}

// The peer's address and ours, of a connection over loopback.
std::optional<std::pair<Address, Address>> Ends(int socket) {
    sockaddr_storage peer{};
    sockaddr_storage ours{};
    socklen_t peerLength = sizeof peer;
    socklen_t ourLength = sizeof ours;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&ours), &ourLength) != 0 ||
        peer.ss_family != ours.ss_family || !IsLoopback(peer) || !IsLoopback(ours))
        return std::nullopt;
    const std::optional<Address> peerAddress = Read(peer);
    const std::optional<Address> ourAddress = Read(ours);
    if (!peerAddress || !ourAddress) return std::nullopt;
    return std::pair{*peerAddress, *ourAddress};
}

// The record of the socket whose source is `from` and whose destination is `to`, asked of the kernel by that
// address alone. False when the kernel gives no record: none such, or no way to ask.
bool Ask(const Address& from, const Address& to, std::optional<uid_t>& owner) {
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } asked{};
    asked.header.nlmsg_len = sizeof asked;
    asked.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    asked.header.nlmsg_flags = NLM_F_REQUEST;
    asked.request.sdiag_family = from.isV6 ? AF_INET6 : AF_INET;
    asked.request.sdiag_protocol = IPPROTO_TCP;
    asked.request.idiag_states = ~0U;
    asked.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    asked.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    asked.request.id.idiag_sport = from.port;
    asked.request.id.idiag_dport = to.port;
    std::memcpy(asked.request.id.idiag_src, from.words, sizeof from.words);
    std::memcpy(asked.request.id.idiag_dst, to.words, sizeof to.words);

    const int kernel = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (kernel < 0) return false;
    const timeval patience{.tv_sec = 0, .tv_usec = 200'000};  // the kernel answers at once
    setsockopt(kernel, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_nl kernelAddress{.nl_family = AF_NETLINK};
    alignas(nlmsghdr) char answer[1024];
    ssize_t got = -1;
    if (sendto(kernel, &asked, sizeof asked, 0, reinterpret_cast<sockaddr*>(&kernelAddress),
               sizeof kernelAddress) == static_cast<ssize_t>(sizeof asked))
        got = recv(kernel, answer, sizeof answer, 0);
    close(kernel);

    const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
    if (got < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg))) ||
        !NLMSG_OK(header, static_cast<size_t>(got)) || header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
        header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return false;
    const auto* record = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    owner.reset();
    if (record->idiag_state != kTimeWait && record->idiag_state != kNewSynReceived &&
        record->id.idiag_sport == from.port && record->id.idiag_dport == to.port)
        owner = static_cast<uid_t>(record->idiag_uid);
    return true;
}

// An address as the kernel's table of TCP sockets writes it: each word as the machine reads it, then the
// port.
std::string InTable(const Address& address) {
    std::string text;
    for (size_t i = 0; i < (address.isV6 ? 4 : 1); ++i) text += fmt::format("{:08X}", address.words[i]);
    return fmt::format("{}:{:04X}", text, ntohs(address.port));
}

}  // namespace

PeerOwner OwnerOfLoopbackPeerInTables(int socket) {
    const auto ends = Ends(socket);
    if (!ends) return {};
    const std::string peer = InTable(ends->first);
    const std::string ours = InTable(ends->second);
    std::ifstream table(ends->first.isV6 ? "/proc/net/tcp6" : "/proc/net/tcp");
    std::string line;
    if (!std::getline(table, line)) return {.isAsked = false};  // the names of the columns
    // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
    while (std::getline(table, line)) {
        std::istringstream columns(line);
        std::string number, local, remote, state, queues, timer, retransmits;
        uid_t owner = 0;
        if (!(columns >> number >> local >> remote >> state >> queues >> timer >> retransmits >> owner))
            continue;
        if (local != peer || remote != ours) continue;
        const unsigned long kernelState = std::strtoul(state.c_str(), nullptr, 16);
        if (kernelState == kTimeWait || kernelState == kNewSynReceived) return {};
        return {.user = owner};
    }
    return {};
}

PeerOwner OwnerOfLoopbackPeer(int socket) {
    const auto ends = Ends(socket);
    if (!ends) return {};
    std::optional<uid_t> owner;
    if (Ask(ends->first, ends->second, owner)) return {.user = owner};
    // A kernel that will not be asked so still writes its tables, which are read whole.
    return OwnerOfLoopbackPeerInTables(socket);
}

}  // namespace nv::standin
