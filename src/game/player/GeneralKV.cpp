/*
 * Maps the named texts and named counters of the save to and from JSON, each kind through its own
 * key table, which its load and save methods share.
 */
#include "game/player/GeneralKV.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

constexpr std::array kTextKeys{
    Stored<&GeneralKV::m_strID>("t1", "m1"),
    Stored<&GeneralKV::m_strValue>("t2", "m2"),
};

// Counters have no older keys, and GeneralKVI accordingly does not override CompatibleHistoryJson.
constexpr std::array kCounterKeys{
    Stored<&GeneralKVI::ID>("t1"),
    Stored<&GeneralKVI::Val>("t2"),
};

}  // namespace

void GeneralKV::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kTextKeys);
}

void GeneralKV::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kTextKeys);
}

void GeneralKV::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kTextKeys);
}

void GeneralKVI::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kCounterKeys);
}

void GeneralKVI::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kCounterKeys);
}

}  // namespace nv
