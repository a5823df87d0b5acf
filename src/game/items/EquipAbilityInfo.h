#pragma once

#include <span>
#include <string_view>

#include "game/foundation/tables/PropData.h"

namespace nv {

// What one set of equipment adds up to. The bonuses of rod and reel are fractions (their damage bonuses, of
// the item's damage without upgrades); those of the lure and the drinks are percents.
struct EquipAbilityInfo {
    // Adds one piece, or for PT_Drug all of `drugs`. A row of another kind than `pt` counts as none.
    void EquipProp(const PropData* pd, PropType pt, std::string_view attr = {}, int upgrade = 0,
                   std::span<const PropData_Other* const> drugs = {});
    void AnalysisEquipAttr(std::string_view attr, bool bRod);

    float m_fLureWeightAdd = 0;
    float m_fLureRareAdd = 0;
    int m_nLineBaseLen = 0;
    float m_fLineBaseTension = 0;

    // Of rod and reel together.
    float m_fNormalExp = 0;
    float m_fNormalGold = 0;
    float m_fRodReelWeightAdd = 0;
    float m_fRodReelRareAdd = 0;
    float m_fNormalSkillRatio = 0;

    int m_nReelUPG = 0;
    int m_nReelBaseDMG = 0;
    int m_nReelBaseDMGNoUPG = 0;
    float m_fReelAdditionDMG = 0;
    float m_fReelStunDMG = 0;
    float m_fReelDragDMG = 0;
    float m_fReelBigFishDMG = 0;
    float m_fReelLittleFishDMG = 0;
    float m_fReelOceanDMG = 0;
    float m_fReelLakeDMG = 0;
    float m_fReelRiverDMG = 0;
    float m_fReelRaysunDMG = 0;    // by day
    float m_fReelSkylightDMG = 0;  // at night
    float m_fReelWeightAdd = 0;
    float m_fReelRareAdd = 0;

    int m_nRodUPG = 0;
    int m_nRodBaseDMG = 0;
    int m_nRodBaseDMGNoUPG = 0;
    float m_fRodAdditionDMG = 0;
    float m_fRodStunDMG = 0;
    float m_fRodDragDMG = 0;
    float m_fRodBigFishDMG = 0;
    float m_fRodLittleFishDMG = 0;
    float m_fRodOceanDMG = 0;
    float m_fRodLakeDMG = 0;
    float m_fRodRiverDMG = 0;
    float m_fRodRaysunDMG = 0;
    float m_fRodSkylightDMG = 0;
    float m_fRodWeightAdd = 0;
    float m_fRodRareAdd = 0;

    // Of the drinks.
    float m_fBreadWeightAdd = 0;
    float m_fBreadRare = 0;
    float m_fBreadDMG = 0;
    float m_fBreadExp = 0;
    float m_fBreadGold = 0;
    float m_fBreadAssignAddDMG = 0;
    float m_fBreadAddRatio = 0;  // stun
};

}  // namespace nv
