#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nv::standin {

// The line with which the proxy in front of the server opens each connection that it makes to it, naming the
// peer that it speaks for (the PROXY protocol's text form): "PROXY TCP4 198.51.100.7 192.0.2.1 40000
// 443\r\n", "PROXY TCP6 2001:db8::7 2001:db8::1 40000 443\r\n", or "PROXY UNKNOWN\r\n" for a connection of
// the proxy's own. At most 107 bytes.
inline constexpr size_t kLongestProxyHeader = 107;

// The peer's address that a whole line names ("" for UNKNOWN), or nothing for a line of any other form.
std::optional<std::string> PeerOfProxyHeader(std::string_view line);

// Reads the line from a connection just accepted, and no byte after it, within `wait`: the peer's address, or
// nothing for a connection that sent no such line in time, or closed first.
std::optional<std::string> ReadProxyHeader(int socket, std::chrono::milliseconds wait);

}  // namespace nv::standin
