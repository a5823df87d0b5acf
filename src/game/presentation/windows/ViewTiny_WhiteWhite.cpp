/*
 * ShowOnce runs the flash as a coroutine of PreStart, not of the view, so Flash checks IsAlive
 * after each wait before it touches the panels.
 */
#include "game/presentation/windows/ViewTiny_WhiteWhite.h"

#include "engine/ui/Widget.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

NV_COMPONENT(ViewTiny_WhiteWhite);

void ViewTiny_WhiteWhite::OnStart() {
    constexpr int kMargin = 100;
    spr->SetSize({PreStart::ScreenWidth() + kMargin, PreStart::ScreenHeight() + kMargin});
}

void ViewTiny_WhiteWhite::ShowOnce(float inTime, float waitTime, float outTime) {
    PreStart::GoCoroutine(Flash(inTime, waitTime, outTime));
}

Routine ViewTiny_WhiteWhite::Flash(float inTime, float waitTime, float outTime) {
    constexpr float kAlpha = 0.5f;
    constexpr int kDepthAbove = 14;
    InOver(inTime);
    mPanel->SetAlpha(kAlpha);
    co_await NextFrame();
    if (!IsAlive()) co_return;
    _panel->SetDepth(mPanel->Depth() + kDepthAbove);
    co_await Seconds(waitTime);

    // Alpha starts at 0.5 but falls by 1 / outTime a second: with an outTime of 2 it reaches 0
    // after one second.
    for (float alpha = kAlpha; IsAlive() && alpha > 0; alpha -= Time::Delta() / outTime) {
        mPanel->SetAlpha(alpha);
        co_await NextFrame();
    }
    if (IsAlive()) Out();
}

}  // namespace nv
