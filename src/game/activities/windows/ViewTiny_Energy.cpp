/*
 * Fills the energy event's popup with its board's two texts, on top of what the shared event popup
 * sets up, and turns bottles into energy.
 */
#include "game/activities/windows/ViewTiny_Energy.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/activities/TimedEvents.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewTiny_Energy);

void ViewTiny_Energy::OnCreate() {
    TimedEventPopup::OnCreate();
    // The board's texts may be keys of the text table.
    _NeiRongText->SetText(LocalizationFish::Get(TimedEvents::Energy.neirong));
    _Huodongtext->SetText(LocalizationFish::Get(TimedEvents::Energy.huodong));
}

const TimedEvent& ViewTiny_Energy::Event() const {
    return TimedEvents::Energy;
}

// Needs no open popup, being static. Three bottles buy 45 energy at a price of 0.
void ViewTiny_Energy::AddEnergy(int bottles) {
    constexpr int kEnergyPerBottle = 15;
    MsgManager::BuyEnergy(bottles * kEnergyPerBottle, 0);
    Log::Info("energy added: {}", bottles * kEnergyPerBottle);
}

}  // namespace nv
