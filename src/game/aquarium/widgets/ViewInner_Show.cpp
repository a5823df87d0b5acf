/*
 * Slides the drawer into place on a tap and takes this view off the screen in its turn. The drawer
 * is entered before its tween starts.
 */
#include "game/aquarium/widgets/ViewInner_Show.h"

#include "engine/tween/Tween.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/shell/framework/SingleView.h"

namespace nv {
namespace {

constexpr float kDrawerY = 185;
constexpr float kRiseSeconds = 1;

}  // namespace

NV_COMPONENT(ViewInner_Show);

void ViewInner_Show::OnCreate() {
    IViewInner::OnCreate();
    btn_Show->SetIsEnabled(true);
    btn_Show->onClick.Set(this, &ViewInner_Show::ShowDrawer);
}

void ViewInner_Show::ShowDrawer() {
    const Ref<ViewInner_InAqua> drawer = SingleView<ViewInner_InAqua>::Instance();
    drawer->In();
    TweenY(drawer->GetNode(), kDrawerY, kRiseSeconds);
    // Disabled before this view leaves, so that a second tap can't start the tween again.
    btn_Show->SetIsEnabled(false);
    Out();
}

}  // namespace nv
