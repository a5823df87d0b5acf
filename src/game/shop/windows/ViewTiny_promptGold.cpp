/*
 * Fills a popup with the result of a gold exchange and unfolds it. Show sets the amount and the
 * effects, then leaves the line about luck to the virtual ShowLuck, which is all that the
 * single-exchange variant replaces.
 */
#include "game/shop/windows/ViewTiny_promptGold.h"

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/framework/ViewEffectCtrl.h"

namespace nv {

namespace {

constexpr int kDepth = 60;
constexpr float kUnfoldSeconds = 0.1f;

}  // namespace

NV_COMPONENT(ViewTiny_promptGold);
NV_COMPONENT(ViewTiny_promptGoldOnce);

void ViewTiny_promptGold::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    btnClose->onClick.Set(this, &ViewTiny_promptGold::Out);
}

void ViewTiny_promptGold::Show(const GoldExchange::Yield& yield) {
    countLabel->SetText(Format("+{0:n0}", yield.gold));
    go->SetActive(yield.criticals > 0);
    ShowLuck(yield);
    ViewEffectCtrl::Show_TinyA1(this);
    TweenScale(tf, 1, kUnfoldSeconds);
}

void ViewTiny_promptGold::In() {
    IView_Tiny::In();
    SetPanelDepth(kDepth);
}

void ViewTiny_promptGold::ShowLuck(const GoldExchange::Yield& yield) {
    WexoUtil::SetText(criteLabel, "_Prompt_Criticals", true, yield.criticals, yield.bigCriticals);
}

void ViewTiny_promptGoldOnce::ShowLuck(const GoldExchange::Yield& yield) {
    // Set before the early return, so the mark is also switched off when there was no critical.
    threeCrite->SetActive(yield.bigCriticals > 0);
    if (yield.criticals == 0) return criteLabel->SetKey("_Prompt_Exchanged");
    // The multiplier is worked back from the gold: three times kGold shows 3.
    WexoUtil::SetText(criteLabel, "_Prompt_Critical", true, yield.gold / GoldExchange::kGold);
}

}  // namespace nv
