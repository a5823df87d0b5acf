/*
 * Holds the setters of the player's counts and the start values of a new record. A setter stores
 * the value first and notifies afterwards, so a listener that asks the record gets the new number.
 * Setting the value already held notifies nobody.
 */
#include "game/player/SaveData_UserInfo.h"

#include <algorithm>
#include <utility>

#include "game/devtools/DebugSwitch.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/resources/BetaMode.h"

namespace nv {
namespace {

constexpr int kEnergyPerLevel = 2;
constexpr int kBetaJewels = 1000;
constexpr int kBetaGold = 3000;

// False when the field held the value already.
bool Change(int& field, int value, const char* name) {
    // std::exchange stores the new value and returns the former one, so going from 5 to 5 gives
    // false and from 5 to 7 true.
    const bool changed = std::exchange(field, value) != value;
    if (!changed && DebugSwitch::GameLog) Log::Info("Repeat set {} value .", name);
    return changed;
}

bool ChangeEnergy(int& field, int value) {
    const bool changed = Change(field, value, "_Energy");
    // The floor comes before the callers raise their events, and they pass the field, not the
    // argument: -5 is announced as 0.
    field = std::max(field, 0);
    return changed;
}

}  // namespace

void SaveData_UserInfo::SetDefaultData() {
    SetExp(1);
    SetEnergy(UserInfo::DefaultEnergy);
    SetChristmasEnergy(UserInfo::DefaultChristmasEnergy);
    if (BetaMode::IsBeta) {
        SetJewel(kBetaJewels);
        SetGold(kBetaGold);
    }
    m_nBagSlot = UserInfo::SlotSizeMin;
    // No item has these ids, so the check at the end of loading puts the starter gear in their places.
    m_EquipOnEquip.m_nRodUID = 10001;
    m_EquipOnEquip.m_nReelUID = 20001;
    m_EquipOnEquip.m_nLineUID = 30001;
    m_EquipOnEquip.m_nBaitUID = 40001;
    m_iKingChestNum = kChestPity;
    m_iSilverChestNum = kChestPity;
}

void SaveData_UserInfo::SetLevel(int level) {
    if (!Change(m_nLevel, level, "_Level")) return;
    // Level 1 adds nothing, level 10 adds 18. This comes before the event, so listeners already
    // see the new cap.
    UserInfo::DefaultEnergy = UserInfo::InitEnergy + kEnergyPerLevel * (level - 1);
    OnLevelChange(level);
}

void SaveData_UserInfo::SetExp(int exp) {
    if (Change(m_iExp, exp, "_Exp")) OnExpChange(exp);
}

void SaveData_UserInfo::SetGold(int gold) {
    if (Change(m_nGold, gold, "_Gold")) OnGoldChange(gold);
}

void SaveData_UserInfo::SetJewel(int jewel) {
    if (Change(m_nJewel, jewel, "_Jewel")) OnJewelChange(jewel);
}

void SaveData_UserInfo::SetEnergy(int energy) {
    // ChangeEnergy must stand first: after the Christmas test, && would skip it and the value
    // would not be stored during the activity.
    if (ChangeEnergy(m_nEnergy, energy) && !TUI_WorldSphere::sm_bChristmasActivities)
        OnEnergyChange(m_nEnergy);
}

void SaveData_UserInfo::SetChristmasEnergy(int energy) {
    if (ChangeEnergy(m_nChristmasEnergy, energy) && TUI_WorldSphere::sm_bChristmasActivities) {
        OnEnergyChristmasChange(m_nChristmasEnergy);
    }
}

void SaveData_UserInfo::SetBoxKey_Copper(int keys) {
    if (std::exchange(m_iBoxKey_Copper, keys) == keys) return;
    MarkMgr::Instance()->RefreshMarkKeyInner();
    MarkMgr::Instance()->RefreshMarkChestKey();
}

}  // namespace nv
