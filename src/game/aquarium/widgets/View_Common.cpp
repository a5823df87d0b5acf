/*
 * Writes a name and a text such as "3/10" into two labels. SetCommonData lets a caller bring its
 * own name and count, but the room is still the viewed tank's.
 */
#include "game/aquarium/widgets/View_Common.h"

#include "engine/core/Format.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(View_Common);

void View_Common::Init(std::string_view tank) {
    SetCommonData(LocalizationFish::Get(TankId::Base(tank)), ViewedTank::Count());
}

void View_Common::SetCommonData(const std::string& name, int count) {
    nameLabel->SetText(name);
    countLabel->SetText(Format("{0}/{1}", count, UserAquaData::GetAquaMaxSize(ViewedTank::Id())));
}

}  // namespace nv
