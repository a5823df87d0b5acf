#pragma once

namespace nv {

// The world globe of the home scene, and the mode in which the player left it.
class TUI_WorldSphere {
public:
    static inline bool sm_bChallenge = false;
    static inline bool m_isCheapShow = false;
    static inline bool sm_bChristmasActivities = false;
};

}  // namespace nv
