#include "game/fishing/TargetFishInfo.h"

#include "game/foundation/tables/GameData.h"

namespace nv {

const FishData* TargetFishInfo::CurFishData() {
    if (!m_fishData) SetFishData("Fish_01_01_01");
    return m_fishData;
}

void TargetFishInfo::SetFishData(std::string_view fishId) {
    m_fishData = GameData::GetFish(fishId);
}

}  // namespace nv
