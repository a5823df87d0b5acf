/*
 * Wires the sure button to the inherited Out, so that one click dismisses the popup.
 */
#include "game/items/windows/ViewTiny_CommonNull.h"

#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

NV_COMPONENT(ViewTiny_CommonNull);

void ViewTiny_CommonNull::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnSure->onClick.Set(this, &ViewTiny_CommonNull::Out);
}

}  // namespace nv
