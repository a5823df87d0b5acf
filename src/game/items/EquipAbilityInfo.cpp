/*
 * Adds pieces of equipment, one EquipProp call at a time, into a single set of totals. Base values
 * of rod, reel, lure and line are assigned, while extra attributes and drinks are added on top of
 * what is there. A set must therefore be built from a fresh object, with each piece given once; a
 * second rod would replace the base damage but pile up its bonuses.
 */
#include "game/items/EquipAbilityInfo.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/items/PropCommon.h"

namespace nv {
namespace {

using Totals = EquipAbilityInfo;

// The total to which an extra attribute adds, on a rod and on a reel.
struct AttributeTotal {
    std::string_view key;
    // Pointers to members let one loop serve both items; where rod and reel share a total, both
    // point to the same field.
    float Totals::* ofRod;
    float Totals::* ofReel;
};

constexpr AttributeTotal kAttributeTotals[] = {
    {"D_", &Totals::m_fRodAdditionDMG, &Totals::m_fReelAdditionDMG},
    {"Du", &Totals::m_fRodStunDMG, &Totals::m_fReelStunDMG},
    {"DJ", &Totals::m_fRodDragDMG, &Totals::m_fReelDragDMG},
    {"Dl", &Totals::m_fRodBigFishDMG, &Totals::m_fReelBigFishDMG},
    {"Ds", &Totals::m_fRodLittleFishDMG, &Totals::m_fReelLittleFishDMG},
    {"M1", &Totals::m_fRodOceanDMG, &Totals::m_fReelOceanDMG},
    {"M2", &Totals::m_fRodLakeDMG, &Totals::m_fReelLakeDMG},
    {"M3", &Totals::m_fRodRiverDMG, &Totals::m_fReelRiverDMG},
    {"MR", &Totals::m_fRodRaysunDMG, &Totals::m_fReelRaysunDMG},
    {"MS", &Totals::m_fRodSkylightDMG, &Totals::m_fReelSkylightDMG},
    {"U_", &Totals::m_fNormalSkillRatio, &Totals::m_fNormalSkillRatio},
    {"R_", &Totals::m_fRodReelRareAdd, &Totals::m_fRodReelRareAdd},
    {"B_", &Totals::m_fRodReelWeightAdd, &Totals::m_fRodReelWeightAdd},
    {"G_", &Totals::m_fNormalGold, &Totals::m_fNormalGold},
    {"X_", &Totals::m_fNormalExp, &Totals::m_fNormalExp},
};

}  // namespace

// The order of the pieces does not matter, since each kind writes its own fields or adds to shared
// ones.
void EquipAbilityInfo::EquipProp(const PropData* pd, PropType pt, std::string_view attr, int upgrade,
                                 std::span<const PropData_Other* const> drugs) {
    if (pt == PropType::PT_Rod) {
        // The cast gives null for a null row or a row of another kind, and the damage helper is
        // then called with null.
        const auto* rod = dynamic_cast<const PropData_Rod*>(pd);
        m_nRodBaseDMG = PropCommon::CalcPropUpgDMG(rod, upgrade);
        // Kept apart from the upgraded damage because the additional damage of rod and reel is a
        // share of this figure.
        m_nRodBaseDMGNoUPG = PropCommon::CalcPropUpgDMG(rod, 0);
        m_nRodUPG = upgrade;
        AnalysisEquipAttr(attr, true);
    } else if (pt == PropType::PT_Reel) {
        const auto* reel = dynamic_cast<const PropData_Reel*>(pd);
        m_nReelBaseDMG = PropCommon::CalcPropUpgDMG(reel, upgrade);
        m_nReelBaseDMGNoUPG = PropCommon::CalcPropUpgDMG(reel, 0);
        m_nReelUPG = upgrade;
        AnalysisEquipAttr(attr, false);
    } else if (pt == PropType::PT_Lure) {
        const auto* lure = dynamic_cast<const PropData_Lure*>(pd);
        m_fLureRareAdd = PropCommon::BaitAttrValue(lure, BaitAttr::RareAdd);
        m_fLureWeightAdd = PropCommon::BaitAttrValue(lure, BaitAttr::WeightAdd);
    } else if (pt == PropType::PT_Line) {
        const auto* line = dynamic_cast<const PropData_Line*>(pd);
        m_fLineBaseTension = PropCommon::LineAttrValue(line, LineAttr::LA_Tension);
        // A fractional length is cut off, not rounded: 85.9 becomes 85.
        m_nLineBaseLen = TruncToInt(PropCommon::LineAttrValue(line, LineAttr::LA_Len));
    } else if (pt == PropType::PT_Drug) {
        // Drinks stack by plain addition, so two with 10 percent damage give 20.
        for (const PropData_Other* drug : drugs) {
            m_fBreadDMG += drug->m_fDrugDMG;
            m_fBreadAssignAddDMG += drug->m_fDrugAssignDMG;
            m_fBreadAddRatio += drug->m_fDrugStun;
            m_fBreadRare += drug->m_fDrugRare;
            m_fBreadWeightAdd += drug->m_fDrugSize;
            m_fBreadGold += drug->m_fDrugGold;
            m_fBreadExp += drug->m_fDrugExp;
        }
    }
}

// Splits the attribute text into options and books each under its two-character key.
void EquipAbilityInfo::AnalysisEquipAttr(std::string_view attr, bool bRod) {
    for (const RodOptionValue& option : PropCommon::AnalysisExtraAttr(attr)) {
        const auto* total = std::ranges::find(kAttributeTotals, option._key, &AttributeTotal::key);
        // A key without a row in the table is passed over, and the remaining options still count.
        if (total == std::end(kAttributeTotals)) continue;

        const float value = option.m_extraAttrVal();
        this->*(bRod ? total->ofRod : total->ofReel) += value;
        // Rare and weight bonuses are also kept per item. A rod with 0.05 and a reel with 0.03
        // give 0.08 together, and 0.05 and 0.03 in their own fields. These are assigned, so if an
        // item repeats the key, its own field holds the last value while the shared one holds the
        // sum.
        if (option._key == "R_") (bRod ? m_fRodRareAdd : m_fReelRareAdd) = value;
        if (option._key == "B_") (bRod ? m_fRodWeightAdd : m_fReelWeightAdd) = value;
    }
}

}  // namespace nv
