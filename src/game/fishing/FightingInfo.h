#pragma once

#include <array>

#include "game/fishing/InGameStates.h"

namespace nv {

// The flags and counters of one fight.
struct FightingInfo {
    static void Reset();

    static constexpr std::array<float, 5> m_fReelCombo{5, 9, 12, 14, 15};       // turns without a stop
    static constexpr std::array<float, 4> m_arrHookPassTime{40, 90, 180, 300};  // seconds since the bite
    static constexpr float m_fStunMaxDMG = 99.999f;                             // the stun bar is full

    static inline float m_fHookTime = 0;  // the length of the first run
    static inline bool m_bDizzy = false;  // the fish has been worn out
    static inline int m_nDizzyNum = 0;

    // The power zone.
    static inline float m_fTensionFrameAdd = 0;    // what reeling added to the gauge in the last frame
    static inline bool m_bShowAnimaPZ = false;     // it was entered gently, and that has been marked
    static inline bool m_bAnimaOverTens = false;   // its effect is due
    static inline bool m_bAvoidBreakLine = false;  // a gentle entry awaits its reward
    static inline bool m_bTensionOverProof = false;
    static inline int m_nTensionOverNum = 0;

    // Which messages have been given.
    static inline float m_fCurAngle = 0;  // degrees reeled without a stop
    static inline std::array<bool, m_fReelCombo.size()> m_bReelCombo{};
    static inline std::array<bool, m_arrHookPassTime.size()> m_arrHookPassTimeNum{};

    static inline float m_fCurStunDMG = 0;  // stun power earned
    static inline float m_fPreStunDMG = 0;  // and shown
};

struct FightingProcData {
    static inline float fDamage = 0;  // dealt by reeling since the last damage pop-up
};

// The stun power that a message earns, before the equipment's share.
struct StunDamage {
    static constexpr float Of(FIGHTING_MSG message) { return fValue.at(static_cast<int>(message)); }

    static constexpr std::array<float, 15> fValue{10, 10, 15, 20, 25, 30, 30, 50, 80, 100, 0, 0, 100, 100, 0};
};

}  // namespace nv
