/*
 * Moves the host's action into the button's click handler, which tests it for emptiness at each
 * tap.
 */
#include "game/aquarium/widgets/View_AquaSwitch.h"

#include <utility>

namespace nv {

NV_COMPONENT(View_AquaSwitch);

void View_AquaSwitch::SetClickCallBack(Action ClickCall) {
    m_objBtn->onClick.Set(this, [ClickCall = std::move(ClickCall)] {
        if (ClickCall) ClickCall();
    });
}

}  // namespace nv
