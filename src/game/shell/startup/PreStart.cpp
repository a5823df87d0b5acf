#include "game/shell/startup/PreStart.h"

#include "engine/io/Bridge.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/shell/resources/AppleLanguage.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/startup/View_GameStartLoading.h"

namespace nv {

NV_COMPONENT(PreStart);

void PreStart::OnCreate() {
    if (Bridge::IsConnected()) Bridge::Call("invoke", "com.nuvi.fishing.invoke.Invoke.init", "[]");
    _instance = this;
    GetNode().KeepAcrossScenes();

    const bool isApple =
        BuildManager::OnPlatform() == PlayPlatform::IOS || BetaMode::SDKMode == eSDKMode::C_IOS;
    if (isApple && Lang::eMode() == LangMode::MultiLang) _goEvt->AddComponent<AppleLanguage>();
}

RoutineHandle PreStart::GoCoroutine(Routine routine) {
    return _instance ? _instance->StartRoutine(std::move(routine)) : StartFreeRoutine(std::move(routine));
}

Routine PreStart::WaitNet(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

int PreStart::ScreenWidth() {
    return CeilToInt(fScreenWidth());
}

int PreStart::ScreenHeight() {
    return CeilToInt(fScrrenHeight());
}

float PreStart::fScreenWidth() {
    return UiRoot::ScreenSize().x;
}

float PreStart::fScrrenHeight() {
    return UiRoot::ScreenSize().y;
}

void PreStart::ReSizeFullScreen(Ref<Widget> texture) {
    texture->SetSize({ScreenWidth(), ScreenHeight()});
}

}  // namespace nv
