/*
 * Converts kept fish and their tanks to and from JSON. One key table per type serves reading,
 * writing and the reading of older saves, so a field added to a table takes part in all three.
 * Reading a fish also repairs a short form of its species id.
 */
#include "game/aquarium/FishingAquarium.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/player/LenientKeys.h"

namespace nv {
namespace {

// Each entry ties a field to its pair of key names. Saves are matched by these names, so a changed
// pair would leave the field in existing saves unread. The numbers have gaps, and the order of the
// entries does not follow from the struct.
constexpr std::array kFishKeys{
    Stored<&FishingAquaFish::m_strFishID>("t1", "m1"),
    Stored<&FishingAquaFish::m_fFishWeight>("t2", "m2"),
    Stored<&FishingAquaFish::m_strStartDate>("t3", "m3"),
    Stored<&FishingAquaFish::m_strAquaID>("t8", "m8"),
    StoredId<&FishingAquaFish::m_nAquaFishUID>("t9", "m9"),
    Stored<&FishingAquaFish::m_strWordMapID>("t12", "m12"),
    Stored<&FishingAquaFish::m_bIsStampBoss>("t13", "m13"),
    Stored<&FishingAquaFish::m_bIsStampBigFish>("t14", "m14"),
    Stored<&FishingAquaFish::m_bIsStampSpecial>("t15", "m15"),
    Stored<&FishingAquaFish::m_bIsStampNewFish>("t16", "m16"),
    Stored<&FishingAquaFish::m_bIsStampNewRecord>("t17", "m17"),
    Stored<&FishingAquaFish::m_bIsGoldBoos>("t18", "m18"),
    Stored<&FishingAquaFish::m_iGoldFish>("t19", "m19"),
    Stored<&FishingAquaFish::m_iGradeFish>("t20", "m20"),
    Stored<&FishingAquaFish::m_strFishMoveDate>("t21", "m21"),
    Stored<&FishingAquaFish::m_iTimeFishNeedGrow>("t22", "m22"),
    Stored<&FishingAquaFish::m_iGoldFishNeedGrow>("t23", "m23"),
    Stored<&FishingAquaFish::m_iGrowMax>("t24", "m24"),
    Stored<&FishingAquaFish::m_bForward>("t25", "m25"),
    Stored<&FishingAquaFish::m_strUpdateDate>("t26", "m26"),
};

// The fish are stored inside their tank as a list of objects, so saving a tank carries its fish
// along.
constexpr std::array kTankKeys{
    Stored<&FishingAquarium::m_strAquaID>("t1", "m1"),
    StoredObjects<&FishingAquarium::m_listAquaFish>("t2", "m2"),
    Stored<&FishingAquarium::m_nAquaGradeUp>("t4", "m4"),
};

}  // namespace

void FishingAquaFish::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kFishKeys);

    // Some saves hold Fish_01_01_3 for Fish_01_01_03.
    const std::vector<std::string> parts = Split(m_strFishID, '_');
    // Only a fourth part of a single character is padded; Fish_01_01_12 or an id with another
    // number of parts stays as it is. The padded id is also what the next DataToJson writes.
    if (parts.size() == 4 && parts[3].size() == 1) {
        m_strFishID = Format("{0}_{1}_{2}_0{3}", parts[0], parts[1], parts[2], parts[3]);
    }
}

void FishingAquaFish::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kFishKeys);
}

// Uses the same table as DataSetFromJson but takes the id as it stands, without the padding.
void FishingAquaFish::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kFishKeys);
}

void FishingAquarium::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kTankKeys);
}

void FishingAquarium::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kTankKeys);
}

void FishingAquarium::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kTankKeys);
}

}  // namespace nv
