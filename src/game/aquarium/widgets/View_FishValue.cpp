/*
 * Leaves the drawing to ShowAmount, which needs the children "icon" and "text" here.
 */
#include "game/aquarium/widgets/View_FishValue.h"

#include "game/aquarium/windows/AquaWindows.h"

namespace nv {

NV_COMPONENT(View_FishValue);

void View_FishValue::UpdateIt(bool bCash, int nVal) {
    AquaWindows::ShowAmount(GetNode(), bCash, nVal);
}

}  // namespace nv
