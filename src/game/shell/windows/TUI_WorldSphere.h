#pragma once

#include <string>

#include "engine/core/NotYet.h"
#include "game/activities/GameEntryType.h"

namespace nv {

// The world globe of the home scene, and the mode in which the player left it.
class TUI_WorldSphere {
public:
    static inline bool sm_bChallenge = false;
    static inline bool sm_bNewYearActivities = false;
    static inline GameEntryType m_GameEntryType = GameEntryType::None;
    static inline bool m_isCheapShow = false;
    static inline bool sm_bChristmasActivities = false;

    static std::string GameEntryName() {
        NotYet("TUI_WorldSphere::GameEntryName");
        return {};
    }
};

}  // namespace nv
