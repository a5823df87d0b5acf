/*
 * Shows what a sale of many fish would bring and carries it out when confirmed. Open stores in
 * isMax whether only grown fish count, and the sale is worked out from it twice, once to show and
 * once to sell. Both buttons leave through Close, which plays the closing effect, while Out lets
 * the guide go on.
 */
#include "game/aquarium/windows/ViewTiny_SaleAll.h"

#include "game/activities/TimedEvents.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

constexpr float kGuideDelay = 0.1f;
constexpr float kClosingLockSeconds = 0.25f;

}  // namespace

NV_COMPONENT(ViewTiny_SaleAll);

void ViewTiny_SaleAll::Open(bool grownOnly) {
    isMax = grownOnly;
    const auto sale = AquaWindows::Sale::OfAll(isMax);
    // With nothing to sell the text says so and the prices are hidden, but the sell button still
    // works.
    if (sale.slots.empty()) {
        descLabel->SetKey(isMax ? "_HaveNoAdultFish" : "_Aqua_NoSell");
    } else {
        descLabel->SetKey(isMax ? "_Aquar_SellAllMaxFish" : "_Aqua_SellFish");
    }
    m_prices->SetActive(!sale.slots.empty());
    AquaWindows::ShowAmount(*m_gold, false, sale.gold);
    AquaWindows::ShowAmount(*m_jewels, true, sale.jewels);
    goldDouble->SetActive(TimedEvents::IsGoldDouble);

    btnSale->onClick.Set(this, &ViewTiny_SaleAll::SaleButtonClick);
    btnClose->onClick.Set(this, &ViewTiny_SaleAll::OnTinyEscape);
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    After(kGuideDelay, [this] { Tut_Switch::TutAqua(btnSale); });
}

// The sale is worked out anew, so it covers the fish as they are at the tap and not as they were
// when the dialog opened.
void ViewTiny_SaleAll::SaleButtonClick() {
    // The sale of all counts even with nothing to sell: the guide relies on it.
    AquaWindows::Sale::OfAll(isMax).Complete(
        [] { RenwuSystemManager::Instance().UpdateQuest_AquaSaleAll(); });
    Close();
    if (Tut_Switch::sm_bTutAqua) PreStart::Instance()->CommonMarkDestroy(false);
    ViewInner_Aquarium::Instance->UpdateItem();
}

void ViewTiny_SaleAll::OnTinyEscape() {
    Close();
    // The drawer was shut when this dialog opened, so declining brings it back, with no fish
    // selected.
    ViewInner_InAqua::Instance->OpenButtonClick();
}

void ViewTiny_SaleAll::Close() {
    // Input stays locked while the closing effect starts, which keeps a second tap from selling
    // again.
    ViewMask::LockSecond(kClosingLockSeconds);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_SaleAll::Out() {
    IView_Tiny::Out();
    Tut_Switch::TutAqua();
}

}  // namespace nv
