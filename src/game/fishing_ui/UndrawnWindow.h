#pragma once

#include <string_view>

#include "engine/core/NotYet.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/presentation/SceneObject.h"

namespace nv {

inline constexpr bool kResultWindowsAreDrawn = false;

// Stands in for a window that ends a fight: it pays nothing, and goes on to the next cast.
inline void SkipUndrawnWindow(std::string_view what) {
    NotYet(what);
    SceneObject::Instance->After(2, [] { InGameStateCtrl::SETCurrent(STATE_INGAME::Ready); });
}

}  // namespace nv
