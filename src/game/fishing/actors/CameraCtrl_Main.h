#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Animation;
class Camera;
class FishCtrl;

enum class MAIN_CAM_STATE {
    InvalidState = -1,
    Ready,
    Idle,
    CastLookUp,
    CastLookDown,
    PerfectCasting,
    Waiting,
    PostWaiting,
    FishChase,
    PostFishChase,
    ZoomInOut,
    Landing,
    LandingLookDown,
    LandingLookUp,
    Retry,
    // The camera stands still in these.
    BigFishLookYaw,
    BigFishReady,
    BigFishLookDown,
    BigFishLookUp,
    NamedFailZoomInOut,
};

// Moves the fishing camera: after the flying lure, after the hooked fish, in on a leap and up with the
// catch. Its coming to rest after the splash is what ends a cast.
class CameraCtrl_Main : public Component {
public:
    void SetMainCamState(MAIN_CAM_STATE eState) { m_eMainCamState = eState; }
    void PlayCamToOut();  // the zoom on a leap
    void SetPursueVSpeed(float fSpeed) { m_fPursueVSpeed = fSpeed; }

    void SetbCamWobble(bool bwobbl) { m_bWobble = bwobbl; }
    void SetbVibAmp(float fVibAmp) { m_fVibAmp = fVibAmp; }
    void ResetWobbleValue();

    MAIN_CAM_STATE m_eMainCamState = MAIN_CAM_STATE::Ready;
    Ref<Animation> MainCamera_ZoomIn;  // its default clip opens a visit

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetCamProp();
    void InitMainCam();
    void SetRiseCast();
    void _DoWait();
    void SetPostDelay();
    void SetPursueFish();
    void SetPosAndAng();
    void SetPursue();
    void PursueV(float pitch);
    void PursueH(float yaw);
    void Wobble();
    void SetCamToOut();
    void SetBowAshore();
    void SetCamBow();
    void SetRiseAshore();

    Vec3 Angles() const;
    bool IsAtStartPitch() const;
    void TurnBack(float rate);
    void PitchUpTowards(Vec3 direction, float rate);
    void Zoom(float fieldOfView, float rate);
    Vec3 TowardsMouth() const;

    Ref<Camera> m_MainCamera;
    Ref<FishCtrl> m_FishObject;

    // The chase.
    Vec3 m_vFishPosCur = kZero;
    Vec3 m_vPosCur = kZero;  // lags behind the fish
    Vec3 m_vVirtTarget = kZero;
    float m_fPursueVSpeed = 0;

    // The leap.
    bool m_bDelayAction = false;  // it slowed the fish's clip
    bool m_bBackWater = false;    // the fish has been above the water
    bool m_bZoomIn = true;

    bool m_bWobble = false;
    float m_fWobbleVal = 0;  // the phase, in degrees
    float m_fVibAmp = 0;
    float m_fAddTime = 0;

    // The landing.
    float m_fLiftRotZ = 0;
    float m_fSpeedLiftRotZ = 0;
    float m_fSpeedLift = 0;
};

}  // namespace nv
