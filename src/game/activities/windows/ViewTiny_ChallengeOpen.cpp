/*
 * Announces the challenge mode and unlocks it in the same step. Init does nothing below kLevel;
 * otherwise it shows the notice and writes the unlock and the reset date to the user data at once,
 * so closing the notice by button or escape changes nothing more in them.
 */
#include "game/activities/windows/ViewTiny_ChallengeOpen.h"

#include "game/foundation/WexoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewTiny_ChallengeOpen);

void ViewTiny_ChallengeOpen::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnGo->onClick.Set(this, &ViewTiny_ChallengeOpen::Close);
    LocalizationFish::SetLabel(*GetNode().FindDescendant("cheer"), "_Challenge_Cheer", kLevel);
    LocalizationFish::SetLabel(*GetNode().FindDescendant("level")->Find("text"), "_NewStage_LvDes", kLevel);
}

void ViewTiny_ChallengeOpen::Init() {
    if (UserInfo::UserData().Level() < kLevel) return;
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    UserInfo::Instance().ChallengeOpenSave(1, 1);
    UserInfo::UserData().m_strChallengeResetDate = WexoUtil::SafeDate8Seprate();
    DD::Old("挑战活动7级开启");
}

void ViewTiny_ChallengeOpen::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_ChallengeOpen::Out() {
    // ActHide is emptied before it is called, so a second Out, even one made from inside the
    // callback, can't run it twice.
    if (ActHide) std::exchange(ActHide, nullptr)();
    IView_Tiny::Out();
}

}  // namespace nv
