/*
 * Saves and loads the equipped items through one table that both readers and the writer share, so
 * a new row takes effect in all three. Each row has an older key too, so older saves fill the same
 * members as current ones.
 */
#include "game/player/SaveData_EquipOnEquip.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

// The key strings are the save format: if one is changed, values already saved under the former
// key are no longer found.
constexpr std::array kKeys{
    Stored<&SaveData_EquipOnEquip::m_strLastRodID>("t1", "m1"),
    Stored<&SaveData_EquipOnEquip::m_strLastBaitID>("t3", "m3"),
    Stored<&SaveData_EquipOnEquip::m_strLastLineID>("t4", "m4"),
    Stored<&SaveData_EquipOnEquip::m_nRodUID>("t5", "m5"),
    Stored<&SaveData_EquipOnEquip::m_nBaitUID>("t6", "m6"),
    Stored<&SaveData_EquipOnEquip::m_nLineUID>("t7", "m7"),
    Stored<&SaveData_EquipOnEquip::m_nDrugUID_Place1>("t8", "m8"),
    Stored<&SaveData_EquipOnEquip::m_nDrugUID_Place2>("t9", "m9"),
    Stored<&SaveData_EquipOnEquip::m_nDrugUID_Place3>("t10", "m10"),
    Stored<&SaveData_EquipOnEquip::m_strLastReelID>("t11", "m11"),
    Stored<&SaveData_EquipOnEquip::m_nReelUID>("t12", "m12"),
};

}  // namespace

void SaveData_EquipOnEquip::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void SaveData_EquipOnEquip::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

void SaveData_EquipOnEquip::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kKeys);
}

}  // namespace nv
