/*
 * Finds the equipped items through the ids in the save and caches what they add up to. GetCurEquip
 * compares those ids with the set last used and has ResetEquipAttrSet rebuild the totals when they
 * differ. A rebuild also recalculates CurrSelfDamage and then raises EvtRefreshEquipAttr, so
 * listeners find both up to date. All of this state is static and shared by every caller.
 */
#include "game/items/EquipInfo.h"

#include <array>

#include "engine/core/Math.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"

namespace nv {

using enum PropType;

namespace {

constexpr float kTensionToDamageFactor = 1000;

// The set from which the totals were built.
SaveData_EquipOnEquip m_lastEquipment;

const SaveData_EquipOnEquip& Equipment() {
    return UserInfo::UserData().m_EquipOnEquip;
}

// These ids are all that the cache compares. An upgrade or refit keeps the id, so it does not show
// here.
std::array<int64_t, 7> UniqueIds(const SaveData_EquipOnEquip& set) {
    return {set.m_nRodUID,         set.m_nReelUID,        set.m_nLineUID,       set.m_nBaitUID,
            set.m_nDrugUID_Place1, set.m_nDrugUID_Place2, set.m_nDrugUID_Place3};
}

// An id of 0 stands for an empty slot and is not looked up.
const GeneralProp* Owned(int64_t uid) {
    return uid != 0 ? UserInfo::Instance().GetProp(uid) : nullptr;
}

const GeneralProp* Equipped(PropType pt) {
    switch (pt) {
        case PT_Rod: return Owned(Equipment().m_nRodUID);
        case PT_Reel: return Owned(Equipment().m_nReelUID);
        case PT_Lure: return Owned(Equipment().m_nBaitUID);
        case PT_Line: return Owned(Equipment().m_nLineUID);
        default: return nullptr;
    }
}

const GeneralProp* EquippedGear(PropType pt) {
    return pt == PT_Rod || pt == PT_Reel ? Equipped(pt) : nullptr;
}

// A share of zero or less adds nothing, so it cannot lower the damage.
float ExtraDamage(float share, int baseDamage) {
    return share > 0 ? share * baseDamage : 0;
}

}  // namespace

const PropData* EquipInfo::GetCurProp(PropType pt) {
    const GeneralProp* item = Equipped(pt);
    return item ? PropCommon::GetPropItem(pt, item->m_strPropID) : nullptr;
}

// Empty places and items without a row are skipped, so the list holds from zero to three rows and
// an index does not tell the place.
std::vector<const PropData_Other*> EquipInfo::GetCurDrugProps() {
    const SaveData_EquipOnEquip& set = Equipment();
    std::vector<const PropData_Other*> drinks;
    for (const int64_t uid : {set.m_nDrugUID_Place1, set.m_nDrugUID_Place2, set.m_nDrugUID_Place3}) {
        const GeneralProp* item = Owned(uid);
        if (const auto* row = item ? PropCommon::GetPropOther(item->m_strPropID) : nullptr)
            drinks.push_back(row);
    }
    return drinks;
}

int EquipInfo::GetCurEquipUPG(PropType itemType) {
    const GeneralProp* item = EquippedGear(itemType);
    return item ? item->m_nUpgrade : 0;
}

std::string EquipInfo::GetCurEquipAttr(PropType itemType) {
    const GeneralProp* item = EquippedGear(itemType);
    return item ? item->m_strAttr : "";
}

std::string EquipInfo::m_strLastRodID() {
    return Equipment().m_strLastRodID;
}

std::string EquipInfo::m_strLastReelID() {
    return Equipment().m_strLastReelID;
}

std::string EquipInfo::m_strLastLineID() {
    return Equipment().m_strLastLineID;
}

std::string EquipInfo::m_strLastLureID() {
    return Equipment().m_strLastBaitID;
}

const EquipAbilityInfo& EquipInfo::GetCurEquip() {
    // The reference returned below is to the shared cache, whose contents change with the next
    // rebuild.
    if (UniqueIds(Equipment()) != UniqueIds(m_lastEquipment)) ResetEquipAttrSet();
    return m_lastEquipAttrSet;
}

void EquipInfo::ResetEquipAttrSet() {
    EquipAbilityInfo totals;
    for (const PropType kind : {PT_Rod, PT_Reel, PT_Line, PT_Lure}) {
        // An empty slot is skipped and leaves its totals at zero.
        if (const PropData* row = GetCurProp(kind)) {
            totals.EquipProp(row, kind, GetCurEquipAttr(kind), GetCurEquipUPG(kind));
        }
    }
    totals.EquipProp(nullptr, PT_Drug, {}, 0, GetCurDrugProps());

    // Stored first: the damage asks GetCurEquip, which would otherwise come back here.
    m_lastEquipment.EquipSelf(Equipment());
    // Must precede the damage, which reads its totals back from this field through GetCurEquip.
    m_lastEquipAttrSet = totals;
    ReCalcuSelfDamage();
    EvtRefreshEquipAttr();
}

float EquipInfo::BaseDamage() {
    const EquipAbilityInfo& totals = GetCurEquip();
    const float ofLevel = GameData::GetLevelBonusDamage(UserInfo::UserData().Level());
    return ofLevel + (totals.m_nRodBaseDMG + totals.m_nReelBaseDMG);
}

// Example: base 100 and tension 0.0012 give 100 * 1.2 = 120; drinks of 10 percent make it 132; a
// rod bonus of 0.2 on 50 damage without upgrades adds 10, for 142. The order matters, as the line
// and the drinks do not multiply the bonuses of rod and reel.
void EquipInfo::ReCalcuSelfDamage() {
    // If the items have changed, this call rebuilds the totals and runs this method once inside
    // itself; the outer run then repeats the sum with the same totals.
    const EquipAbilityInfo& totals = GetCurEquip();
    float damage = BaseDamage();
    // Without a line the factor would be 0 and wipe out the damage, so it is left out.
    if (const float line = totals.m_fLineBaseTension * kTensionToDamageFactor; line > 0) damage *= line;
    if (const float drinks = totals.m_fBreadDMG / 100; drinks > 0) damage += damage * drinks;
    damage += ExtraDamage(totals.m_fRodAdditionDMG, totals.m_nRodBaseDMGNoUPG);
    damage += ExtraDamage(totals.m_fReelAdditionDMG, totals.m_nReelBaseDMGNoUPG);

    CurrSelfDamage = damage;
    AchievementInfo::RefreshAchvDamageUp(TruncToInt(damage));
}

}  // namespace nv
