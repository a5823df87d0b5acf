#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "game/foundation/tables/PropData.h"
#include "game/items/EquipAbilityInfo.h"

namespace nv {

// What the player's equipment is worth: its totals, the damage they give, and the factors of a fight.
// The fishing session keeps the running values of its fight here too.
class EquipInfo {
public:
    // The row of the equipped rod, reel, lure or line; null for none.
    static const PropData* GetCurProp(PropType pt);
    static std::vector<const PropData_Other*> GetCurDrugProps();
    // Of the equipped rod or reel.
    static int GetCurEquipUPG(PropType itemType);
    static std::string GetCurEquipAttr(PropType itemType);

    // The item last equipped in each slot.
    static std::string m_strLastRodID();
    static std::string m_strLastReelID();
    static std::string m_strLastLineID();
    static std::string m_strLastLureID();

    // Follows a change of items by itself. After an upgrade or a refit, call ResetEquipAttrSet.
    static const EquipAbilityInfo& GetCurEquip();
    static void ResetEquipAttrSet();
    static void ReCalcuSelfDamage();
    static void RefreshUserDamage() { ReCalcuSelfDamage(); }
    // The player's level, rod and reel, before the line and any bonus.
    static float BaseDamage();

    static inline EquipAbilityInfo m_lastEquipAttrSet;
    static inline float CurrSelfDamage = 0;
    static inline Event<> EvtRefreshEquipAttr;  // the totals were rebuilt

    // Set by EquipUtil::SetEquipInfo.
    static inline float m_fTensCount = 0;  // the full scale of the tension gauge
    static inline float m_fPower = 0;
    static inline float m_fShouXianArg = 0;  // reel-in factor
    static inline float m_fTaoPaoArg = 0;    // run-away factor
    static inline float m_fRodCastDist = 0;
    static inline float m_fLineTotalLen = 0;

    // The fight's own.
    static inline bool m_bLoseTens = false;
    static inline float m_fReelSpeed = 3;
    static inline float m_fCurCastedDist = 10;
    static inline float m_fCurTensCalc = 0;
    static inline float m_fCurTensRate = 0;
    static inline float m_fInvReelDist = 0;
    static inline float m_fLoseTensVal = 0;
    static inline float m_fOverTensTime = 0;
    static inline float m_fReelDist = 0;
};

}  // namespace nv
