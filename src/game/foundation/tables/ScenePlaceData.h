#pragma once

#include <string>

#include "engine/core/Math.h"

namespace nv {

class Node;

// Where a boat stands in the fishing scene.
struct BoatPlacement {
    Vec3 position;
    Vec3 eulerAngles;
    Vec3 scale;
};

// The place that the fishing scene shows, as a page of the world map and a place on that page (both from 0),
// and the names and the boat that follow from it. Stages count the places through all pages, from 1.
class ScenePlaceData {
public:
    static constexpr int kPlacesPerPage = 3;

    static int SelectedStage() { return nSelMapPage * kPlacesPerPage + nSelLocIndex + 1; }

    static std::string GetMapFileName();  // "Map_0002"
    static std::string GetMapName();      // "Map_0002_03"
    static std::string GetMapName(int mapIndex, int childIndex);
    static std::string GetChallengeMapName(int mapIndex, int childIndex);  // "Map_0072_03"
    static std::string GetMapHouseName() { return GetMapName(); }
    static std::string GetCurMapName();  // in the player's language

    // The challenge mode has its own boats and placements.
    static std::string BoatFolder();                  // "Item/Boat/"
    static std::string GetMapBoatName(int& boatIdx);  // "Bo_0006", and 6
    static BoatPlacement GetStageBoatPos(int stage);
    static void SetBoatPosition(Node& boat);

    static inline int LastEnterStageIdx = -1;
    static inline int nSelLocIndex = 0;
    static inline int nSelMapPage = 0;
};

}  // namespace nv
