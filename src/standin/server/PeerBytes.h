// What the kernel knows of an accepted connection, apart from the HTTP library, whose headers declare the
// kernel's records otherwise.
#pragma once

#include <cstdint>
#include <optional>

namespace nv::standin {

// How many bytes the peer of this TCP socket has sent so far; nothing if it is no TCP socket.
std::optional<uint64_t> BytesReceivedFrom(int socket);

}  // namespace nv::standin
