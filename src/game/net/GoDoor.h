// The build switches that decide which server features exist at all.
#pragma once

#include "game/devtools/DevSwitch.h"

namespace nv::GoDoor {

inline constexpr bool V2 = true;         // registration, server time and every report
inline constexpr bool Indonesia = true;  // the id shown to the player is the game server's, not the socket's

// Friends, their energy gifts and the rankings: off, as the shipped game has them; `--dev Daddy` turns them
// on for a run, before start-up adds their components.
inline const DevSwitch Daddy{"Daddy", "Friends, their energy gifts and the rankings"};

}  // namespace nv::GoDoor
