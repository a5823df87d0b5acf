#pragma once

#include <string>
#include <string_view>

namespace nv {

struct MapData;

// The place at which the player is fishing, and the order in which places open.
class MapInfo {
public:
    static constexpr const char* Place1_1 = "Map_0001_01";
    static constexpr const char* Place1_2 = "Map_0001_02";
    static constexpr const char* Place1_3 = "Map_0001_03";
    static constexpr const char* Place2_1 = "Map_0002_01";
    static constexpr const char* Place2_2 = "Map_0002_02";
    static constexpr const char* Place2_3 = "Map_0002_03";
    static constexpr const char* Place3_1 = "Map_0003_01";
    static constexpr const char* Place3_2 = "Map_0003_02";
    static constexpr const char* Place3_3 = "Map_0003_03";
    static constexpr const char* Place4_1 = "Map_0004_01";
    static constexpr int MapNum = 10;
    static constexpr int MapDailyStage = 3;
    static constexpr const char* GPlaceOrderPre = "Map_000";

    // Never null: the first place until another is set.
    static const MapData* CurPlace();
    static void SetPlaceDataByID(std::string_view placeId);  // throws for an unknown place

    // The furthest place that the player's level opens, unless it has been entered already. Never the first.
    static const MapData* NextOpenPlace();
    // The place after the current one; null from the ninth on, and for a challenge or competition place.
    static const MapData* NextPlaceLevel();

    // All false while there is no current place.
    static bool IsOceanWater();
    static bool IsLakeWater();
    static bool IsRiverWater();

    // Whether the current place lies on this map, counted from 1.
    static bool IsGreatPlace(int map);

    static inline const MapData* m_dataPlace = nullptr;
    static inline std::string m_strLastLeavePlaceID;
};

}  // namespace nv
