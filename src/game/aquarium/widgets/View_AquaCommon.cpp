/*
 * Fills a card from a tank's id, name and icon by ShowTank and the count by TankId.
 */
#include "game/aquarium/widgets/View_AquaCommon.h"

#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/windows/AquaWindows.h"

namespace nv {

NV_COMPONENT(View_AquaCommon);

void View_AquaCommon::Init(std::string_view tank) {
    AquaWindows::ShowTank(GetNode(), tank);
    m_count->SetText(TankId::Occupancy(tank));
}

}  // namespace nv
