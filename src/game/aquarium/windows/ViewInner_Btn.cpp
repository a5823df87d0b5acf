#include "game/aquarium/windows/ViewInner_Btn.h"

#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewTiny_SaleAll.h"
#include "game/platform/DataEyeSDK.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

constexpr float kGuideDelay = 0.3f;

}  // namespace

NV_COMPONENT(ViewInner_Btn);

void ViewInner_Btn::OnCreate() {
    btnSallBig->onClick.Set(this, [] {
        DD::Old("水族箱--点击出售成年鱼按钮");
        OnSaleAllFish(true);
    });
    btnSallAll->onClick.Set(this, [] {
        DD::Old("水族箱--点击出售全部按钮");
        OnSaleAllFish(false);
        if (Tut_Switch::sm_bTutAqua) PreStart::Instance()->CommonMarkDestroy(false);
    });
}

// A drawer shut again meanwhile, as a tank card does, waits for its next opening: its button would slide away
// under the guide's mask and leave nothing to press.
void ViewInner_Btn::Show() {
    After(kGuideDelay, [this] {
        if (ViewInner_InAqua::Instance->IsOpen()) Tut_Switch::TutAqua(btnSallAll);
    });
}

void ViewInner_Btn::OnSaleAllFish(bool grownOnly) {
    SingleView<ViewTiny_SaleAll>::Instance()->Open(grownOnly);
    ViewInner_InAqua::Instance->CloseButtonClick();
}

}  // namespace nv
