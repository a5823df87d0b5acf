/*
 * Crossfades through the last two pages of a picture guide, then shrinks it away. In shows the
 * first of them, and each press of the button reaches GuideNext, which turns the page or, on the
 * last one, calls CloseIt. PreStart::FirstGuide decides how the guide can be left: while it is
 * set, a new window hides its close button and the back key is only logged. CloseIt clears it.
 */
#include "game/tutorial/windows/ViewTiny_Guide.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/platform/DataEyeSDK.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kButtonFadeSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.45f;
constexpr float kFirstTripLockSeconds = 1.25f;

Routine HoldInput() {
    ViewMask::Lock(true);
    co_await Seconds(kFirstTripLockSeconds);
    ViewMask::Lock(false);
}

}  // namespace

NV_COMPONENT(ViewTiny_Guide);

void ViewTiny_Guide::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnIsee->onClick.Set(this, &ViewTiny_Guide::GuideNext);
    m_btnClose->onClick.Set(this, &ViewTiny_Guide::CloseIt);
    m_btnClose->GetNode().SetActive(!PreStart::FirstGuide);
}

void ViewTiny_Guide::ShowIt() {
    ViewEffectCtrl::Show_TinyA2(this);
}

void ViewTiny_Guide::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    _iPageIdx = kFirstShownPage;
    for (int page = 0; page < std::ssize(m_arrGoPage); ++page)
        m_arrGoPage[page]->SetAlpha(page == _iPageIdx ? 1 : 0);
    CaptionButton();
    ShowProgress();
}

void ViewTiny_Guide::ShowProgress() {
    m_lblProgress->SetText(fmt::format("{}/{}", _iPageIdx + 1, m_arrGoPage.size()));
}

void ViewTiny_Guide::CaptionButton() {
    m_btnIsee->SetText(fmt::format("_Guide_{:02}", _iPageIdx + 1), true);
}

void ViewTiny_Guide::GuideNext() {
    // Pages count from 0. At 3 a press turns to 4, and the progress goes from 4/5 to 5/5; at 4 it
    // closes.
    if (_iPageIdx > kFirstShownPage) return CloseIt();
    TweenAlpha(m_arrGoPage[_iPageIdx], 0, kTurnSeconds);
    TweenAlpha(m_arrGoPage[++_iPageIdx], 1, kTurnSeconds);
    ShowProgress();
    // Disabled during the fade, or a second press would close the guide while its last page is
    // still appearing. The caption changes at alpha 0, where the swap is not seen.
    m_btnIsee->SetIsEnabled(false);
    TweenAlpha(m_btnIsee->GetComponent<Widget>(), 0, kTurnSeconds).OnComplete(Bind(this, [this] {
        m_btnIsee->SetIsEnabled(true);
        CaptionButton();
        TweenAlpha(m_btnIsee->GetComponent<Widget>(), 1, kButtonFadeSeconds);
    }));
}

void ViewTiny_Guide::CloseIt() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The exchange reads and clears the flag at once, so only the close that ends the first guide
    // holds input, for 1.25 s against the shrink's 0.45 s.
    if (std::exchange(PreStart::FirstGuide, false)) PreStart::GoCoroutine(HoldInput());
    const Ref<ViewInner_InGameAction> bar = SingleView<ViewInner_InGameAction>::Existing();
    const Node& home = bar ? bar->m_btnShowFunctionList->GetNode() : GetNode();
    ViewEffectCtrl::Close_TinyA3(this, home.Position(), kShrinkSeconds);
}

void ViewTiny_Guide::OnTinyEscape() {
    DD::Old(PreStart::FirstGuide ? "教学-企图返回键关闭界面" : "教学-再次查看关闭");
    if (!PreStart::FirstGuide) CloseIt();
}

}  // namespace nv
