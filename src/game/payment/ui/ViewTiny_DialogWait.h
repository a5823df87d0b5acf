#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Asks the player to wait for a payment's result. Either button runs ActJudge; closing flies it, shrinking,
// to its target.
class ViewTiny_DialogWait : public IView_Tiny {
public:
    static constexpr float kFlight = 0.65f;

    void SetTarget(Vec3 position) { m_v3TargetPosition = position; }
    void In() override;
    void Out() override;
    void OnTinyEscape() override { Out(); }

    Action ActJudge;

private:
    void OnCreate() override;
    Routine _Out();

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    Slot<Label> m_lblContent{this, "m_lblContent"};
    Slot<ScaleTweener> m_tScale{this, "m_tScale"};
    Slot<PositionTweener> m_tPosition{this, "m_tPosition"};
    Vec3 m_v3TargetPosition{};
    RoutineHandle m_flight;
};

}  // namespace nv
