/*
 * Maps a claim record to and from JSON through one shared key table, so loading and saving cannot
 * use different keys for a field.
 */
#include "game/handbook/BookCollectReward.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

constexpr std::array kKeys{
    Stored<&BookCollectReward::m_strMapID>("t1"),
    Stored<&BookCollectReward::m_iCollectionNum>("t2"),
};

}  // namespace

void BookCollectReward::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void BookCollectReward::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

}  // namespace nv
