/*
 * Builds a dialog from a template, routes its buttons to handlers the opener assigns, and closes
 * it when one of them calls Hide. Show or PauseShow opens it, and the closing effect must be of
 * the same kind. Hide sets m_isHiding at once, which silences the buttons, while the _Hide routine
 * tells ActHide, waits two frames and then starts the effect. The static FastType calls use no
 * dialog and pass the callback on to PreStart or CommonUIReminder.
 */
#include "game/shell/dialogs/ViewTiny_Common.h"

#include "engine/scene/Template.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/platform/DataEyeSDK.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/ITiny/ViewTiny_Common"}, "the common dialog");

constexpr Vec3 kSoleButton{0, -100, 0};
constexpr Vec3 kRightButton{116, -100, 0};
constexpr Vec3 kLeftButton{-117, -100, 0};

bool IsAnOfferOpen() {
    return UI_ViewPool::IsLifeOn("ViewTiny_Chest", true) ||
           UI_ViewPool::IsLifeOn("ViewTiny_TyrantGift", true) ||
           UI_ViewPool::IsLifeOn("ViewTiny_FailedChest", true);
}

}  // namespace

NV_COMPONENT(ViewTiny_Common);

Ref<ViewTiny_Common> ViewTiny_Common::InstantiateIt() {
    const Ref<ViewTiny_Common> dialog = Instantiate<ViewTiny_Common>("UI/ITiny/ViewTiny_Common");
    dialog->SetParent();
    return dialog;
}

Ref<ViewTiny_Common> ViewTiny_Common::OpenMessage(std::string_view message, Action onAnswer) {
    const Ref<ViewTiny_Common> dialog = InstantiateIt();
    // InstantiateSimple has already localized the message, so it must not be looked up as a key
    // again.
    dialog->ContentText(message, false);
    // The bool is ignored, so the close button and m_btnA both count as the answer. ActJudge2 and
    // the aqua handler are left unset, which fits the single button that OnCreate lays out.
    dialog->ActJudge1 = [onAnswer = std::move(onAnswer)](Ref<ViewTiny_Common> self, bool) {
        onAnswer();
        // The answer may have destroyed the dialog, hence the test before Hide.
        if (self) self->Hide();
    };
    dialog->Show();
    return dialog;
}

void ViewTiny_Common::FastType_NotEnoughGold(Action act) {
    PreStart::WeXo_GoldMark(std::move(act));
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::SendDataEyeEvent("进入商城--金币");
}

void ViewTiny_Common::FastType_NotChestNum(Action act) {
    CommonUIReminder::ShowCommonMark("宝箱购买次数耗尽!", "", std::move(act));
}

void ViewTiny_Common::FastType_NotEnoughCash(int count, Action act) {
    PreStart::WeXo_JewelMark(count, std::move(act));
}

void ViewTiny_Common::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    Instance = this;

    // A dialog that is on its way out has had its answer.
    const auto answer = [this](OnclickEnhance& button, Action act) {
        // The flag is read at the time of the press, not when the handler is set. The lambda looks
        // up ActJudge1 and the others just as late, so an opener can assign them after
        // InstantiateIt.
        button.onClick.Set(this, [this, act] {
            if (!m_isHiding) act();
        });
    };
    answer(*m_btnClose, [this] { ActJudge1(this, false); });
    answer(*m_btnA, [this] { ActJudge1(this, true); });
    answer(*m_btnAquaB, [this] { ActJudge1(this, true); });
    answer(*m_btnB, [this] { ActJudge2(this); });
    answer(*m_btnAquaA, [this] { ActAquaJudge(this); });
    BtnType(true);
}

void ViewTiny_Common::Show() {
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_Common::PauseShow() {
    // Remembered so that OnTinyEscape passes true to Hide and gets the matching close.
    m_isOverPause = true;
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    ViewEffectCtrl::Show_TinyPause(this);
}

void ViewTiny_Common::In() {
    IView_Tiny::In();
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
}

void ViewTiny_Common::Out() {
    IView_Tiny::Out();
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    // Runs last, after the base close and after the fish bubble is turned back on.
    m_actDefultHide();
}

void ViewTiny_Common::Hide(bool isPause) {
    // exchange returns the old value, so the first call starts the routine and later ones do
    // nothing, even with another isPause. The routine is handed to PreStart and can outlast the
    // dialog, which is why _Hide checks IsAlive.
    if (!std::exchange(m_isHiding, true)) PreStart::GoCoroutine(_Hide(isPause));
}

Routine ViewTiny_Common::_Hide(bool isPause) {
    // In a challenge, a dialog marked isChallengeFishOpen brings the fish window back, unless one
    // of the three offer windows is up.
    if (TUI_WorldSphere::sm_bChallenge && isChallengeFishOpen && !IsAnOfferOpen())
        SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
    // Called before the wait, so the opener hears of the close two frames ahead of the effect.
    ActHide(this);
    if (ViewInner_BagItemInfo::Instance) ViewInner_BagItemInfo::Instance->ShowPriceOnBuyButtons();
    co_await NextFrame();
    co_await NextFrame();
    // The dialog may have been destroyed during the two frames; its effect and buttons must not be
    // touched then.
    if (!IsAlive()) co_return;

    if (isPause) {
        ViewEffectCtrl::Close_TinyPause(this);
    } else {
        ViewEffectCtrl::Close_TinyA1(this);
    }
    // So that a second press cannot act during the close.
    m_btnA->SetIsEnabled(false);
    m_btnClose->SetIsEnabled(false);
}

void ViewTiny_Common::BtnType(bool isOnce) {
    // m_btnA is switched on in both layouts, so an opener that hides it in favour of the aqua pair
    // has to do so after this call. With true it stands at x 0 and m_btnB is hidden; with false
    // they stand at 116 and -117.
    m_btnA->GetNode().SetActive(true);
    m_btnA->GetNode().SetLocalPosition(isOnce ? kSoleButton : kRightButton);
    m_btnB->GetNode().SetActive(!isOnce);
    m_btnB->GetNode().SetLocalPosition(kLeftButton);
}

void ViewTiny_Common::TitleText(std::string_view key, bool isLocalize) {
    WexoUtil::SetText(m_lblTitle, key, isLocalize);
}

void ViewTiny_Common::ContentText(std::string_view key, bool isLocalize) {
    WexoUtil::SetText(m_lblContent, key, isLocalize);
}

void ViewTiny_Common::Btn1Text(std::string_view key, bool bPrefect, bool isLocalize) {
    m_btnA->SetText(key, isLocalize);
    // Applied after SetText, so that it works on the new text.
    if (bPrefect) m_btnA->Text()->UseNaturalSize();
}

void ViewTiny_Common::Btn2Text(std::string_view key, bool isLocalize) {
    m_btnB->SetText(key, isLocalize);
}

void ViewTiny_Common::AquaBtnLeftText(std::string_view key, bool isLocalize) {
    m_btnAquaA->SetText(key, isLocalize);
}

void ViewTiny_Common::AquaBtnRightText(std::string_view key, bool bMakePerfect, bool isLocalize) {
    m_btnAquaB->SetText(key, isLocalize);
    if (bMakePerfect) m_btnAquaB->Text()->UseNaturalSize();
}

}  // namespace nv
