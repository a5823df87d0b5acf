/*
 * Gives each button its own copy of the host's action; a later SetCallBack replaces both.
 */
#include "game/aquarium/widgets/View_SaleAllFish.h"

namespace nv {

NV_COMPONENT(View_SaleAllFish);

void View_SaleAllFish::SetCallBack(Action SaleMaxCall, Action SaleAllCall) {
    AllMaxFish->onClick.Set(this, [SaleMaxCall] { SaleMaxCall(); });
    AllFish->onClick.Set(this, [SaleAllCall] { SaleAllCall(); });
}

}  // namespace nv
