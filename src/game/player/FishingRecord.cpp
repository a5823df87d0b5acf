/*
 * Reads and writes one catch record through a key table, and repairs what older data lacks: the
 * zero in a short fish number and the weight.
 */
#include "game/player/FishingRecord.h"

#include <array>

#include "engine/core/Text.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/RecordKeys.h"

namespace nv {
namespace {

// The two numberings part after the second row: m3 is the date, while t3 is the weight, which has
// no older key.
constexpr std::array kKeys{
    Stored<&FishingRecord::m_strFishID>("t1", "m1"), Stored<&FishingRecord::m_fFishLength>("t2", "m2"),
    Stored<&FishingRecord::m_fFishWeight>("t3"),     Stored<&FishingRecord::m_strDate>("t4", "m3"),
    Stored<&FishingRecord::m_bRead>("t5"),           Stored<&FishingRecord::m_headRead>("t6"),
    Stored<&FishingRecord::m_bRewardDone>("t7"),
};

// Early saves wrote Fish_01_01_1 for Fish_01_01_01.
void PadFishNumber(std::string& id) {
    if (!id.starts_with("Fish")) return;
    const std::vector<std::string> parts = Split(id, '_');
    // Fish_01_01_1 has four parts and a last one of a single character, so a 0 goes in before it.
    // Fish_01_01_12 stays as it is.
    if (parts.size() == 4 && parts.back().size() == 1) id.insert(id.size() - 1, "0");
}

}  // namespace

void FishingRecord::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
    PadFishNumber(m_strFishID);
}

void FishingRecord::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

void FishingRecord::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kKeys);
    const FishData* fish = GameData::GetFish(m_strFishID);
    if (!fish) return;
    // The weight is worked out from the length, so the older keys must be read first. A length of
    // 10 with additions of 0.2 and 1.5 gives 2 cubed times 1.5, which is 12. For an unknown fish
    // the weight is left alone.
    const float scaled = m_fFishLength * fish->m_fLengthAddition;
    m_fFishWeight = scaled * scaled * scaled * fish->m_fWidthAddition;
}

}  // namespace nv
