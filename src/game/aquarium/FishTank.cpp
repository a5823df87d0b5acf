/*
 * Replaces the tank drawn on the home screen. The old one is destroyed at once and the picture
 * cleared before the list is looked at, so an empty list leaves neither fish nor texture behind.
 */
#include "game/aquarium/FishTank.h"

#include "engine/scene/Template.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/UI_Main/FishTank/FishTank"}, "a fish tank");

}  // namespace

void FishTank::Show(const std::vector<std::string>& ListLoadString, Picture& water) {
    if (_TankRender) _TankRender->GetNode().DestroyNow();
    water.SetTexture(nullptr);
    if (ListLoadString.empty()) return;

    _TankRender = Instantiate<FishTankCtrl>("UI/UI_Main/FishTank/FishTank");
    _TankRender->DrawInto(water);
    _TankRender->StartLoadFish(ListLoadString);
}

}  // namespace nv
