#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nv::standin {

// The place that a request came from, for the bounds of one source: its peer's address, or for IPv6 the /64
// that holds it ("2001:db8:1:2::/64"), since one machine may be given a whole /64 and send from any address
// of it; except that every address of the machine itself (loopback or not, which anyone on it may send from)
// and a peer without one (a local socket) are the machine, one place.
std::string PlaceOf(const std::string& peer);
// The same, against a list of the machine's own addresses.
std::string PlaceOf(const std::string& peer, const std::vector<std::string>& ownAddresses);

// The place of an address that is not the machine's: an IPv6 address's /64, any other text as it is.
std::string NetworkOf(const std::string& address);

// The larger networks that hold a place, where one household, site or provider may hold many places: for
// IPv6 (an address, or a place's /64) the /56 that a home is given, the /48 of a site and the /32 of the
// provider that gives them, such as {"2001:db8:1:200::/56", "2001:db8:1::/48", "2001:db8::/32"}; any other
// place (an IPv4 address, which is one household as the server sees it, the machine) holds only itself, and
// is all three.
struct Households {
    std::string home;      // the /56
    std::string site;      // the /48
    std::string provider;  // the /32
};
Households HouseholdsOf(const std::string& place);

// The address of the peer of a connected socket as the system gives it: "" for a peer that has none (of a
// local socket), and nothing where the system cannot tell (a connection reset before it was asked), which is
// nobody's place: not the machine's, which a stranger who resets connections would otherwise speak for.
std::optional<std::string> AddressOfPeer(int socket);
// The place of the peer of a connected socket, as of the address that the system gives for it; nothing for
// nobody's.
std::optional<std::string> PlaceOfPeer(int socket);

// The addresses of the machine's interfaces now, as texts ("192.0.2.2", "fe80::1").
std::vector<std::string> OwnAddresses();

}  // namespace nv::standin
