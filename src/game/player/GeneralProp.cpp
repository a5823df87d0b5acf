/*
 * Maps one owned item to and from JSON through a single key table, used for loading, saving and
 * reading older saves.
 */
#include "game/player/GeneralProp.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

// Each field has a current and an older key of the same number. Saves hold these names, so a
// changed one would no longer find its value.
constexpr std::array kKeys{
    Stored<&GeneralProp::m_strPropID>("t1", "m1"), Stored<&GeneralProp::m_nCount>("t2", "m2"),
    Stored<&GeneralProp::m_strAttr>("t3", "m3"),   Stored<&GeneralProp::m_nPropUID>("t4", "m4"),
    Stored<&GeneralProp::m_nUpgrade>("t5", "m5"),  Stored<&GeneralProp::m_upgradeNum>("t6", "m6"),
};

}  // namespace

void GeneralProp::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void GeneralProp::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

void GeneralProp::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kKeys);
}

}  // namespace nv
