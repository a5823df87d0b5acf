/*
 * Paces a lesson with timers and counters that its owner polls once a frame. Begin resets them
 * all, HasCommentEnded times the comment, and KeepQuiet holds newTutUpdate false for the pause
 * after it. HasPressSettled and CountIdleFrame share _stopNum: a settled press starts the idle
 * count afresh.
 */
#include "game/fishing_ui/gauges/GaugeLesson.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/foundation/WexoUtil.h"

namespace nv {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kQuietSeconds = 1;

// Turns TimerUtil's callback into a result. The timer is the caller's own field, passed by
// reference, so it carries over from frame to frame.
bool RunsOut(float& timer, float reload) {
    bool hasRunOut = false;
    WexoUtil::TimerUtil(timer, reload, {}, [&hasRunOut] { hasRunOut = true; });
    return hasRunOut;
}

}  // namespace

bool AreGaugesLive() {
    const Ref<FishCtrl> fish = InGameCoreCtrl::Instance().m_ElementCtrl_Fish;
    return InGameStateCtrl::IsFishOn() && fish && !fish->IsPauseForBeginner;
}

void GaugeLesson::Begin() {
    *this = {};
}

bool GaugeLesson::HasCommentEnded() {
    return RunsOut(timer, timer_original);
}

bool GaugeLesson::HasPressSettled(bool isPressing) {
    if (!isPressing) ForgetPress();
    if (!isPressing || !RunsOut(pressTimer, 0)) return false;
    _stopNum = 0;
    return true;
}

int GaugeLesson::CountIdleFrame() {
    const bool isHurt = TargetFishInfo::m_fCurHP < TargetFishInfo::m_fHP;
    // A frame that doesn't qualify returns 0 but keeps the count: after three idle frames and one
    // of reeling, the next idle frame returns 4.
    return isHurt && !InGameUICtrl::GetCtrl_Main()->m_bReelBtnDn ? ++_stopNum : 0;
}

Routine GaugeLesson::KeepQuiet(Ref<Widget> bubble) {
    newTutUpdate = false;
    TweenAlpha(bubble, 0, kFadeSeconds);
    co_await Seconds(kQuietSeconds);
    newTutUpdate = true;
}

}  // namespace nv
