#pragma once

#include <cstdint>
#include <string>

#include "game/player/StandardDataBase.h"

namespace nv {

// Which owned items are equipped, by their unique ids. 0 is an empty place.
struct SaveData_EquipOnEquip : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;
    void EquipSelf(const SaveData_EquipOnEquip& equip) { *this = equip; }

    // The potions are a stack without gaps, newest first.
    int64_t m_nDrugUID_Place1 = 0;
    int64_t m_nDrugUID_Place2 = 0;
    int64_t m_nDrugUID_Place3 = 0;
    int64_t m_nLineUID = 0;
    int64_t m_nBaitUID = 0;
    int64_t m_nReelUID = 0;
    int64_t m_nRodUID = 0;

    // The item ids last equipped. They stay when the item is used up.
    std::string m_strLastLineID;
    std::string m_strLastBaitID;
    std::string m_strLastReelID;
    std::string m_strLastRodID;
};

}  // namespace nv
