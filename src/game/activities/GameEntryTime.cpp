#include "game/activities/GameEntryTime.h"

#include "engine/core/NotYet.h"

namespace nv {

std::string GameEntryTime::GetTimeNow() {
    NotYet("GameEntryTime::GetTimeNow");
    return {};
}

}  // namespace nv
