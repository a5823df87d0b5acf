/*
 * Works out the numbers of a fight and leaves them in EquipInfo, its only output. Base damage
 * times the line's base tension gives a strength; the tension figures and the power follow from
 * it, and the power sets two ratios. The rod's row gives the casting distance, the line and the
 * player's level the length of line.
 */
#include "game/items/EquipUtil.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/foundation/tables/EquipData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"

namespace nv::EquipUtil {
namespace {

// Where a power lies in the range of all powers, carried over to another range.
float ByPower(float power, float low, float high) {
    // The share may pass 1 for a power above the maximum, so the result is clamped. In a range of
    // 2 to 4, a power halfway up gives 3.
    const float share =
        (power - EquipData::fSecPowerMin) / (EquipData::fSecPowerMax - EquipData::fSecPowerMin);
    return Clamp(low + (high - low) * share, low, high);
}

}  // namespace

void SetEquipInfo() {
    const auto* rod = dynamic_cast<const PropData_Rod*>(EquipInfo::GetCurProp(PropType::PT_Rod));
    // The length is read from this row below, so the starter rod stands in when none is equipped.
    if (!rod) rod = PropCommon::m_dicPropRod.At("Rod_0001_01");
    if (!EquipInfo::GetCurProp(PropType::PT_Line) && !PropCommon::HavePropLine("Line_0001_01")) {
        Log::Error("itemLine is null xxxxxxx");
    }

    const EquipAbilityInfo& totals = EquipInfo::GetCurEquip();
    const float strength = EquipInfo::BaseDamage() * totals.m_fLineBaseTension;
    // Only the power is raised to the table's minimum; the tension figures use the strength as it
    // is.
    const float power = std::max(strength, EquipData::fSecPowerMin);

    EquipInfo::m_fOverTensTime = 0;
    EquipInfo::m_fTensCount = strength * EquipData::fTensionConst;
    EquipInfo::m_fCurTensCalc = EquipInfo::m_fTensCount * 0.5f;
    EquipInfo::m_fPower = power;
    EquipInfo::m_fShouXianArg = ByPower(power, EquipData::fGearRatioMin, EquipData::fGearRatioMax);
    EquipInfo::m_fTaoPaoArg = ByPower(power, EquipData::fInvGearRatioMin, EquipData::fInvGearRatioMax);
    EquipInfo::m_fRodCastDist = rod->m_fLen;
    EquipInfo::m_fLineTotalLen =
        totals.m_nLineBaseLen + GameData::GetLevelBonusLength(UserInfo::UserData().Level());
}

}  // namespace nv::EquipUtil
