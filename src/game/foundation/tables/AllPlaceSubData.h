#pragma once

#include <string>

namespace nv {

// The map and place that the player picked in a menu, both counted from 0, as the id of each kind of place.
class AllPlaceSubData {
public:
    static std::string GetPlaceName();           // "Map_0002_03"
    static std::string GetChallengePlaceName();  // "Map_0072_03"
    static std::string GetGameEntryPlaceName();  // "Map_0082_03"

    static inline int nSelGPlaceIdx = 0;
    static inline int nSelLPlaceIdx = 0;
};

}  // namespace nv
