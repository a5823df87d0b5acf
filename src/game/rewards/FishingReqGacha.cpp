/*
 * Reads and writes the answer to a chest draw as JSON, with one key table serving both directions
 * so that they cannot drift apart.
 */
#include "game/rewards/FishingReqGacha.h"

#include <array>

#include "game/player/LenientKeys.h"

namespace nv {
namespace {

// The short keys are the stored format: renaming one, or moving it to another field, changes how
// existing data is read. A new field needs its own unused key here, or it is neither written nor
// read.
constexpr std::array kKeys{
    Stored<&FishingResGacha::m_iReturnCode>("m1"),
    Stored<&FishingResGacha::m_iCash>("m2"),
    Stored<&FishingResGacha::m_iGold>("m3"),
    Stored<&FishingResGacha::m_iGachaTicket>("m4"),
    StoredId<&FishingResGacha::m_nItemUID>("m5"),
    Stored<&FishingResGacha::m_strItemID>("m6"),
    Stored<&FishingResGacha::m_iItemUpgrade>("m7"),
    Stored<&FishingResGacha::m_iItemCount>("m8"),
    Stored<&FishingResGacha::m_strItemAttr>("m9"),
    Stored<&FishingResGacha::m_iGachaGoldTicket>("m10"),
    Stored<&FishingResGacha::m_iGachaCashTicket>("m11"),
    Stored<&FishingResGacha::m_iAddGold>("m12"),
    Stored<&FishingResGacha::m_iAddCash>("m13"),
    Stored<&FishingResGacha::m_strAction>("m14"),
    Stored<&FishingResGacha::m_iAddItemCount>("m15"),
    StoredObjects<&FishingResGacha::m_listItem>("m16"),
};

}  // namespace

void FishingResGacha::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void FishingResGacha::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

}  // namespace nv
