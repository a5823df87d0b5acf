/*
 * Fills and closes a small information window. In sets both texts at each opening, the buttons
 * bound in OnCreate report an event while OldDataEyes is on, and Out starts the closing and then a
 * delayed destruction of the node.
 */
#include "game/social/windows/View_About.h"

#include "engine/core/Text.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr int kTelephonePrefix = 3;  // characters before the number
constexpr float kDestroyDelay = 0.3f;

Routine DestroyLater(Ref<Node> window) {
    co_await Seconds(kDestroyDelay);
    // The window may already be gone after the wait, so the reference is checked before it is
    // used.
    if (window) window->Destroy();
}

}  // namespace

NV_COMPONENT(View_About);

Ref<View_About> View_About::Instance() {
    return SingleView<View_About>::New();
}

void View_About::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnSign->onClick.Set(this, [this] {
        if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::OnEvent("客服—点击确定按钮");
        Out();
    });
    m_Btn1->onClick.Set(this, [this] {
        if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::OnEvent("客服—复制客服电话");
        GetText(*m_Btn1);
    });
}

std::string View_About::GetText(const ClickDad& button) {
    // Cuts by position, so the caption in the localized text has to be three characters long:
    // "Tel555" gives "555". A button without a text gives an empty string.
    return button.Text() ? Substring(button.Text()->Text(), kTelephonePrefix) : "";
}

void View_About::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    m_lblVersion->SetText(BuildManager::GetVersion());
    m_Btn1->SetText(LocalizationFish::Get("_About_Telephone", UserInfo::Instance().m_strCSTelephone));
}

void View_About::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
    PreStart::GoCoroutine(DestroyLater(&GetNode()));
}

}  // namespace nv
