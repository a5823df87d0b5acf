/*
 * Keeps the current place in the static m_dataPlace and answers questions about it and about the
 * order of places. CurPlace sets the first place on demand, and the queries that need a place go
 * through it; the water queries read the pointer directly and accept null.
 */
#include "game/foundation/tables/MapInfo.h"

#include <array>
#include <span>

#include "engine/core/Text.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

// Position matters: NextOpenPlace skips the first entry and NextPlaceLevel leaves out the last.
constexpr std::array kPlaceOrder{MapInfo::Place1_1, MapInfo::Place1_2, MapInfo::Place1_3, MapInfo::Place2_1,
                                 MapInfo::Place2_2, MapInfo::Place2_3, MapInfo::Place3_1, MapInfo::Place3_2,
                                 MapInfo::Place3_3, MapInfo::Place4_1};

bool HasWater(std::string_view waterType) {
    return MapInfo::m_dataPlace && MapInfo::m_dataPlace->m_strWaterType == waterType;
}

}  // namespace

const MapData* MapInfo::CurPlace() {
    if (!m_dataPlace) {
        SetPlaceDataByID(Place1_1);
    }
    return m_dataPlace;
}

void MapInfo::SetPlaceDataByID(std::string_view placeId) {
    m_dataPlace = GameData::GetPlace(placeId);
}

const MapData* MapInfo::NextOpenPlace() {
    CurPlace();
    const int level = UserInfo::UserData().Level();
    const MapData* furthest = nullptr;
    for (const char* id : std::span(kPlaceOrder).subspan(1)) {
        const MapData* place = GameData::GetPlace(id);
        // The scan doesn't stop at a match, so the last place in the order whose level is met
        // wins, even if an earlier one is still closed.
        if (place->m_iRequireLv <= level) {
            furthest = place;
        }
    }
    // If the furthest place was already entered, the result is null; nearer places not yet entered
    // are not offered.
    return furthest && !UserInfo::GetFirstEnter(furthest->m_strID) ? furthest : nullptr;
}

const MapData* MapInfo::NextPlaceLevel() {
    const std::string& current = CurPlace()->m_strID;
    // The New Year place at the end of the order follows no other.
    for (size_t next = 1; next + 1 < kPlaceOrder.size(); ++next) {
        if (current == kPlaceOrder[next - 1]) {
            // With ten entries next runs from 1 to 8, so Place3_2 leads to Place3_3, and Place3_3
            // itself falls through to null.
            return GameData::GetPlace(kPlaceOrder[next]);
        }
    }
    return nullptr;
}

bool MapInfo::IsOceanWater() {
    return HasWater("Ocean");
}

bool MapInfo::IsLakeWater() {
    return HasWater("Lake");
}

bool MapInfo::IsRiverWater() {
    return HasWater("River");
}

bool MapInfo::IsGreatPlace(int map) {
    // For map 2 the text sought is "Map_0002", which "Map_0002_03" contains.
    return Contains(CurPlace()->m_strID, GPlaceOrderPre + std::to_string(map));
}

}  // namespace nv
