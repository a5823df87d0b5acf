/*
 * Runs a popup whose closing is an animation. Out only starts the routine, and the base class's
 * Out follows once the flight is over. The target has to be set before Out is called, because the
 * routine reads it after its first frame. In undoes what a flight leaves behind, so the same
 * object can be opened again.
 */
#include "game/payment/ui/ViewTiny_DialogWait.h"

#include "game/presentation/VoiceCtrl_UI.h"

namespace nv {

NV_COMPONENT(ViewTiny_DialogWait);

void ViewTiny_DialogWait::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnClose->onClick.Set(this, [this] { ActJudge(); });
    m_btnYes->onClick.Set(this, [this] { ActJudge(); });
}

// It may come back after a flight: from the middle, at full size.
void ViewTiny_DialogWait::In() {
    // Left running, an earlier flight would reach IView_Tiny::Out and close the popup that is just
    // being opened.
    m_flight.Stop();
    m_tPosition->SetEnabled(false);
    m_tScale->SetEnabled(false);
    m_tPosition->GetNode().SetLocalPosition({});
    m_tPosition->GetNode().SetLocalScale({1, 1, 1});
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_DialogWait::Out() {
    m_flight = StartRoutine(_Out());
}

Routine ViewTiny_DialogWait::_Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    co_await NextFrame();
    for (Tweener* tween : {static_cast<Tweener*>(m_tPosition.Get()), static_cast<Tweener*>(m_tScale.Get())}) {
        tween->duration = kFlight;
        tween->ease = Ease::InOutQuad;
    }
    m_tPosition->from = {};
    m_tPosition->to = m_v3TargetPosition;
    m_tScale->from = {1, 1, 1};
    m_tScale->to = {};
    m_tPosition->SetEnabled(true);
    m_tScale->SetEnabled(true);
    m_tPosition->ResetToBeginning();
    m_tScale->ResetToBeginning();
    m_tPosition->PlayForward();
    m_tScale->PlayForward();
    // The margin lets both tweens finish first: 0.65 s of flight, closed after 0.66 s.
    co_await Seconds(kFlight + 0.01f);
    IView_Tiny::Out();
}

}  // namespace nv
