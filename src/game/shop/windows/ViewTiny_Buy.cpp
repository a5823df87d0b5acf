/*
 * Shows the offer of a fishing place and passes the player's answer to its opener through ActJudge
 * and ActClose. Init sets price and picture, Show brings the window in, and Close silences the buy
 * button before the fade starts.
 */
#include "game/shop/windows/ViewTiny_Buy.h"

#include "engine/ui/Sprite.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewTiny_Buy);

void ViewTiny_Buy::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnBuy->onClick.Set(this, [this] { ActJudge(this); });
    m_btnClose->onClick.Set(this, &ViewTiny_Buy::Close);
}

void ViewTiny_Buy::Init(int iGold, int iCash, int level) {
    // A gold price below 1 means the offer is in jewels, so icon and amount switch on the same
    // test.
    m_sprBtnBuyIcon->SetSprite(iGold < 1 ? "iconJewel" : "iconGold");
    m_lblBtnBuyPrice->SetText(LocalizationFish::GetRealCurrency(iGold < 1 ? iCash : iGold));
    m_sprScene->SetSprite(SceneSpriteName(level));
}

// Counts the first levels already reached and adds 2: level 10 gives tex_fb002_01, level 26
// reaches four of them and gives tex_fb006_01.
std::string ViewTiny_Buy::SceneSpriteName(int level) {
    // From the third place on; the first is never for sale.
    constexpr int kFirstLevels[] = {11, 16, 21, 26, 31, 37, 43};
    return fmt::format("tex_fb00{}_01",
                       2 + std::ranges::count_if(kFirstLevels, [=](int first) { return level >= first; }));
}

void ViewTiny_Buy::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_Buy::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ActJudge = nullptr;  // a second tap while it fades must not buy again
    ActClose();
    ViewEffectCtrl::Close_TinyA1(this);
}

}  // namespace nv
