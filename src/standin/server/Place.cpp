/*
 * Turns a peer's address into a text that can be compared as a key. The address read from a socket
 * is first brought to one spelling, then checked against loopback and the machine's interface
 * addresses, and ends as the machine's fixed name, an IPv6 /64 or the plain text. The wider
 * networks are cut from that result afterwards. Nothing is kept between calls, so the interfaces
 * are listed again whenever the caller passes no list.
 */
#include "standin/server/Place.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/Text.h"

namespace nv::standin {
namespace {

constexpr const char* kThisMachine = "this machine";

// The network of the first `bits` (a multiple of 8) of an IPv6 address, or of a network of at least as
// many ("2001:db8:1:2::/64"); nothing for any other text.
std::optional<std::string> NetworkOfIPv6(std::string address, int bits) {
    if (const size_t slash = address.find('/'); slash != std::string::npos) {
        // A network can be widened but not narrowed: "/64" can give a /56, while "/48" asked for
        // 56 bits gives nothing, as the bits between are unknown.
        const std::optional<int> length = ParseInt(address.substr(slash + 1));
        if (!length || *length < bits) return std::nullopt;
        address.erase(slash);
    }
    in6_addr bytes{};
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &bytes) != 1)
        return std::nullopt;
    // Whole bytes are cleared: for 56 bits the first seven stay, so 2001:db8:1:2ff::1 becomes
    // 2001:db8:1:200::.
    std::fill(std::begin(bytes.s6_addr) + bits / 8, std::end(bytes.s6_addr), uint8_t{0});
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return std::string(text) + "/" + std::to_string(bits);
}

// An address as the system writes it, whichever of its forms the text is in ("::FFFF:c000:0202" and
// "0:0:0:0:0:ffff:192.0.2.2" are "192.0.2.2"; "2001:DB8:0::1" is "2001:db8::1"), its interface's zone
// ("fe80::1%lo") left aside; any other text as it is.
std::string Written(std::string address) {
    // inet_pton takes no zone, so it has to go before the parsing.
    if (const size_t zone = address.find('%'); zone != std::string::npos) address.erase(zone);
    char text[INET6_ADDRSTRLEN] = {};
    in6_addr six{};
    if (inet_pton(AF_INET6, address.c_str(), &six) == 1) {
        // The IPv4 address is the last four bytes. Left as IPv6, every mapped peer would fall into
        // the same network, ::/64.
        if (IN6_IS_ADDR_V4MAPPED(&six)) return inet_ntop(AF_INET, &six.s6_addr[12], text, sizeof text);
        return inet_ntop(AF_INET6, &six, text, sizeof text);
    }
    in_addr four{};
    if (inet_pton(AF_INET, address.c_str(), &four) == 1) return inet_ntop(AF_INET, &four, text, sizeof text);
    return address;
}

}  // namespace

std::vector<std::string> OwnAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    // On failure the list is empty, and PlaceOf then knows the machine only by its loopback and
    // unspecified addresses.
    if (getifaddrs(&interfaces) != 0) return addresses;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may be listed with no address at all.
        if (!entry->ifa_addr) continue;
        char text[INET6_ADDRSTRLEN] = {};
        const int family = entry->ifa_addr->sa_family;
        if (family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text,
                      sizeof text);
        } else if (family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr, text,
                      sizeof text);
        } else {
            continue;
        }
        addresses.emplace_back(text);
    }
    freeifaddrs(interfaces);
    return addresses;
}

std::string PlaceOf(const std::string& peer, const std::vector<std::string>& ownAddresses) {
    const std::string address = Written(peer);
    if (address.empty() || address.starts_with("127.") || address == "::1" || address == "0.0.0.0" ||
        address == "::" ||
        std::ranges::any_of(ownAddresses, [&](const std::string& own) { return Written(own) == address; }))
        return kThisMachine;
    return NetworkOf(address);
}

std::string NetworkOf(const std::string& address) {
    if (address.find('/') != std::string::npos) return address;
    return NetworkOfIPv6(address, 64).value_or(address);
}

Households HouseholdsOf(const std::string& place) {
    const std::optional<std::string> home = NetworkOfIPv6(place, 56);
    const std::optional<std::string> site = NetworkOfIPv6(place, 48);
    const std::optional<std::string> provider = NetworkOfIPv6(place, 32);
    // All three or none: a place such as "2001:db8:1::/48" has no /56, so it stands for itself at
    // every level.
    if (!home || !site || !provider) return {place, place, place};
    return {*home, *site, *provider};
}

std::string PlaceOf(const std::string& peer) {
    return PlaceOf(peer, OwnAddresses());
}

std::optional<std::string> AddressOfPeer(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char text[INET6_ADDRSTRLEN] = {};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::nullopt;
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text, sizeof text);
    }
    // A family other than these two leaves the text empty, which PlaceOf takes for the machine.
    return text;
}

std::optional<std::string> PlaceOfPeer(int socket) {
    const std::optional<std::string> address = AddressOfPeer(socket);
    return address ? std::optional(PlaceOf(*address)) : std::nullopt;
}

}  // namespace nv::standin
