/*
 * Turns the shared menu selection into map ids.
 */
#include "game/foundation/tables/AllPlaceSubData.h"

#include "engine/core/Format.h"
#include "game/foundation/tables/ScenePlaceData.h"

namespace nv {

std::string AllPlaceSubData::GetPlaceName() {
    return ScenePlaceData::GetMapName(nSelGPlaceIdx, nSelLPlaceIdx);
}

std::string AllPlaceSubData::GetChallengePlaceName() {
    return ScenePlaceData::GetChallengeMapName(nSelGPlaceIdx, nSelLPlaceIdx);
}

std::string AllPlaceSubData::GetGameEntryPlaceName() {
    // The 8 is printed as it stands: index 1 becomes 2 and gives "0082".
    return Format("Map_{0:0080}_{1:00}", nSelGPlaceIdx + 1, nSelLPlaceIdx + 1);
}

}  // namespace nv
