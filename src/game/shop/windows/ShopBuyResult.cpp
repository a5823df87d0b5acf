/*
 * Shows the success text with a fixed "+10", starts its fade after 0.7 seconds and destroys its
 * node 0.3 seconds later.
 */
#include "game/shop/windows/ShopBuyResult.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ShopBuyResult);

void ShopBuyResult::OnStart() {
    title->SetText(LocalizationFish::Get("_Shop_UpgradeSuccess") + " +10");
    StartRoutine(FadeAway());
}

Routine ShopBuyResult::FadeAway() {
    co_await Seconds(0.7f);
    m_fade->PlayForward();
    // The node goes after this wait whether or not the fade has ended.
    co_await Seconds(0.3f);
    GetNode().Destroy();
}

}  // namespace nv
