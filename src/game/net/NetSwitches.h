// The developer switches of the servers' features that the shipped game leaves dormant.
#pragma once

#include "game/devtools/DevSwitch.h"

namespace nv {

inline const DevSwitch kAccountSwitch{"accounts", "The settings' account buttons: bind a phone number, sync"};
inline const DevSwitch kSocketSwitch{"socket", "The socket channel, pointed at the stand-in's"};

}  // namespace nv
