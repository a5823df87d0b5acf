/*
 * One table of keys serves reading, writing and the older form, so a field added to it takes part
 * in all three.
 */
#include "game/quests/FishingQuestParam.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

// The second name of each pair is the one older records used.
constexpr std::array kKeys{
    Stored<&FishingQuestParam::m_strQuestID>("t1", "m1"),
    Stored<&FishingQuestParam::m_strParam>("t2", "m2"),
    Stored<&FishingQuestParam::m_bIsComplete>("t4", "m3"),
};

}  // namespace

void FishingQuestParam::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void FishingQuestParam::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

void FishingQuestParam::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kKeys);
}

}  // namespace nv
