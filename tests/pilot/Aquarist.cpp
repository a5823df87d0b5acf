// The line "stock N [SPECIES]": puts N newly caught fish in the main tank, from that row of the fish table
// on.

#include "engine/core/DateTime.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

const PilotLine kStock("stock", [](Pilot&, const PilotWords& words, std::ostream&) {
    for (int index = 0; index < words.Number(0); ++index) {
        FishingAquaFish fish;
        fish.m_strFishID =
            GameData::ListAquaFish.at(static_cast<int>(words.Number(1, 0)) + index)->m_strFishID;
        fish.m_strWordMapID = "Map_0001_01";
        fish.m_strStartDate = fish.m_strFishMoveDate = DateTime::Now().ToString();
        fish.m_fFishWeight = 1.5f + index;
        fish.m_iGradeFish = 1 + index % 6;
        fish.m_nAquaFishUID = 1 + index % 5;
        fish.m_bIsGoldBoos = true;
        fish.m_iGoldFish = 100;
        fish.m_iGoldFishNeedGrow = 10;
        fish.m_iGrowMax = 10;
        fish.m_iTimeFishNeedGrow = 6 * (1 + index);  // grown after an hour, two hours ...
        MsgManager::RequesetPutAqua(UserInfo::AquaData().m_strMainAquaID, fish);
    }
});

}  // namespace

}  // namespace nv
