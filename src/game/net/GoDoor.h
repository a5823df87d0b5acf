// The build switches that decide which server features exist at all.
#pragma once

namespace nv::GoDoor {

inline constexpr bool V2 = true;         // registration, server time and every report
inline constexpr bool Daddy = false;     // friends and rankings
inline constexpr bool Indonesia = true;  // the id shown to the player is the game server's, not the socket's

}  // namespace nv::GoDoor
