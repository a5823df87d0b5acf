/*
 * Stores the player's answer about vibration and closes. Both buttons share Answer, each with its
 * value bound in advance, while the back key has its own path, which stores true without logging
 * an answer. Every path ends the window through Out, which plays the closing sound.
 */
#include "game/tutorial/windows/ViewTiny_GuideVib.h"

#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {
namespace {

constexpr int kInnerDepthGap = 30;

}  // namespace

NV_COMPONENT(ViewTiny_GuideVib);

void ViewTiny_GuideVib::OnCreate() {
    IView_Tiny::OnCreate();
    // Yes agrees to turn the vibration off, so it stores false.
    m_btnYes->onClick.Set(this, &ViewTiny_GuideVib::Answer, false);
    m_btnNo->onClick.Set(this, &ViewTiny_GuideVib::Answer, true);
}

void ViewTiny_GuideVib::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    m_panel->SetDepth(mPanel->Depth() + kInnerDepthGap);
}

void ViewTiny_GuideVib::Answer(bool vibrate) {
    UserInfo::SetData().m_bVIB = vibrate;
    DD::Old(vibrate ? "引导-震动开启" : "引导-震动关闭");
    Out();
}

void ViewTiny_GuideVib::OnTinyEscape() {
    Out();
    UserInfo::SetData().m_bVIB = true;
}

void ViewTiny_GuideVib::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

}  // namespace nv
