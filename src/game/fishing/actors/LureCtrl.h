#pragma once

#include "game/fishing/actors/ElementCtrl.h"
#include "game/foundation/timers/LoopAnimation.h"

namespace nv {

class SpringJoint;

enum class LURE_STATE {
    InvalidState = -1,
    Ready,
    Idle,
    Casting,
    PostCasting,
    EmitParticle,
    Waiting,
    StopAnimate,
    Retry,
};

// The lure dangles from the rod's tip, flies out, splashes down and twitches until a fish bites. Every
// cast flies the same arc; how far it counts is the virtual distance.
class LureCtrl : public ElementCtrl {
public:
    // The core's rod must be there.
    void Init();
    void Reset();

    void SetLureState(LURE_STATE eState) { m_eLureState = eState; }
    Vec3 GetPosition() const { return GetNode().Position(); }
    float GetVirtualDist() const { return m_fVirtualDist; }
    void SetLurePosition(Vec3 vPos) { GetNode().SetPosition(vPos); }
    void SetUnderWaterPosition();
    void RenderEnable(bool bEnable);

    LURE_STATE m_eLureState = LURE_STATE::InvalidState;

private:
    void OnUpdate() override;
    void UpdateThrowRod();
    void CastLure();
    void UpdateThrowFast();
    void UpdateEmitParticle();
    Routine StartTwitching();

    Ref<SpringJoint> m_sjLure;
    LoopAnimation m_aniLure{3.5f};
    Vec3 m_vFixedLurePos = kZero;
    float m_fDistRatio = 0;
    float m_fParticleTime = 0;  // since the splash
    float m_fVirtualDist = 0;
};

}  // namespace nv
