/*
 * Puts the flags and counters of a fight back to their starting values, leaving FightingProcData
 * alone.
 */
#include "game/fishing/FightingInfo.h"

namespace nv {

void FightingInfo::Reset() {
    m_fHookTime = 0;
    m_bDizzy = false;
    m_nDizzyNum = 0;
    m_fTensionFrameAdd = 0;
    m_bShowAnimaPZ = false;
    // Unlike the declared default, a reset leaves the effect due.
    m_bAnimaOverTens = true;
    m_bAvoidBreakLine = false;
    m_bTensionOverProof = false;
    m_nTensionOverNum = 0;
    m_fCurAngle = 0;
    m_bReelCombo = {};
    m_arrHookPassTimeNum = {};
    m_fCurStunDMG = 0;
    m_fPreStunDMG = 0;
}

}  // namespace nv
