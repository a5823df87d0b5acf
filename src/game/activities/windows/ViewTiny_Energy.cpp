#include "game/activities/windows/ViewTiny_Energy.h"

#include "engine/core/NotYet.h"
#include "game/player/trades/MsgManager.h"

namespace nv {

NV_COMPONENT(ViewTiny_Energy);

void ViewTiny_Energy::In() {
    NotYet("ViewTiny_Energy::In");
}

void ViewTiny_Energy::AddEnergy(int bottles) {
    constexpr int kEnergyPerBottle = 15;
    MsgManager::BuyEnergy(bottles * kEnergyPerBottle, 0);
}

}  // namespace nv
