// What the kernel knows of an accepted connection, apart from the HTTP library, whose headers declare the
// kernel's records otherwise.
#pragma once

#include <cstdint>
#include <optional>

#include <sys/types.h>

namespace nv::standin {

// How many bytes the peer of this TCP socket has sent so far; nothing if it is no TCP socket.
std::optional<uint64_t> BytesReceivedFrom(int socket);

// Whether a descriptor just taken lies in the last quarter of what the process may open. The system gives the
// lowest free number, so every one below it is in use: such a connection would leave too little for the
// game's own files (its saves, shaders and pictures), and is closed at once. The ports' own bounds keep far
// below it at the usual limit; this holds when the limit is lower, or the game itself holds many.
bool IsInTheGamesReserve(int descriptor);

// Who owns the other end of an accepted loopback TCP connection, as the kernel tells it.
struct PeerOwner {
    // Whether the kernel could be asked at all, by its records or by its tables of TCP sockets: a machine
    // that lets a program do neither cannot tell any peer's user, the game's own included.
    bool isAsked = true;
    // The user of the peer's own socket, found by its address and ours; nothing where it cannot be told (no
    // such record, one that is closing, or a connection not over loopback).
    std::optional<uid_t> user;
};

// The kernel's records of sockets, asked by the connection's two addresses; where it will not be asked so,
// its tables of TCP sockets.
PeerOwner OwnerOfLoopbackPeer(int socket);
// The same, from the kernel's tables alone.
PeerOwner OwnerOfLoopbackPeerInTables(int socket);

}  // namespace nv::standin
