/*
 * Holds the component that stays across scenes and runs routines for others, and works out the
 * interface's size from the screen's pixels. The width and height functions all rest on
 * ActiveHeight; OnCreate sets _instance, which GoCoroutine uses.
 */
#include "game/shell/startup/PreStart.h"

#include "engine/core/Math.h"
#include "engine/host/Screen.h"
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
    // Before OnCreate has run there is no instance, so the routine is handed to StartFreeRoutine
    // instead.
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

// By the interface root's active height, a whole number of units: 640 wide screens taller than 2:3 round it,
// so the width can come out a little over 640.
float PreStart::fScreenWidth() {
    const Vec2 pixels = Screen::Size();
    // On 1080 x 2340 pixels the height is 2340 * 640 / 1080 = 1386.67, rounded to 1387, and the
    // width 1387 / 2340 * 1080 = 640.15, which ScreenWidth raises to 641.
    return ActiveHeight() / pixels.y * pixels.x;
}

float PreStart::fScrrenHeight() {
    return ActiveHeight();
}

float PreStart::ActiveHeight() {
    constexpr float kDesignWidth = 640;
    constexpr float kDesignHeight = 960;
    constexpr float kTallFrom = 1.5f;
    const Vec2 pixels = Screen::Size();
    // Without a usable size the ratio cannot be formed, so the root's own height is taken.
    if (pixels.x <= 0 || pixels.y <= 0) return UiRoot::ScreenSize().y;
    // Up to a ratio of 1.5 the height stays 960 and the width grows: 1536 x 2048 pixels give 720
    // by 960.
    return pixels.y / pixels.x > kTallFrom
               ? static_cast<float>(RoundToInt(pixels.y * kDesignWidth / pixels.x))
               : kDesignHeight;
}

void PreStart::ReSizeFullScreen(Ref<Widget> texture) {
    texture->SetSize({ScreenWidth(), ScreenHeight()});
}

}  // namespace nv
