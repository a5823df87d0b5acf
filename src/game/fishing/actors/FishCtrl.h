#pragma once

#include <string>

#include "engine/render/AnimationClip.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing/actors/ElementCtrl.h"

namespace nv {

class Animation;
class Renderer;

enum class FISH_STATE {
    InvalidState = -1,
    Ready,
    Idle,
    Hooking,
    RunAway,
    PreFighting,
    Fighting,
    PreJumping,
    Jumping,
    PostJumping,
    PreLanding,
    Struggling,
    Landing,
    Lifting,
    WhiteOut,
    Hanging,
    PostHanging,
    LineBreaking,
    Teasing,
    TeasingRecursive,
    TeasingPreJump,
    TeasingJump,
    TeasingPostJump,
    Retry,
    GiveUp,
    Flee,
    PostFlee,
    NamedPreLineBreaking,
};

enum class FISH_ANI_TYPE { Swim, Jump, Splash, Struggling, Jump_high, MAX };

// Where the fish is with respect to the band ahead of the boat in which it may leap.
enum class ZOOM_IN_ZONE { Inside, Outside, EnterInto };

namespace UIEVENT {
inline constexpr const char* TouchFish = "TouchFish";  // the player poked the hanging fish
}

// Drives the hooked fish from the bite until it hangs at the boat or has got away. While it is far off,
// its model is hidden and the fish is only a point at the edge of the water, which line, rod and camera
// follow; its true distance is TargetFishInfo::m_fVirDist. One controller serves all fish of a visit.
class FishCtrl : public ElementCtrl {
public:
    // The x between which it may leap.
    static constexpr float kLeapBandLeft = -1.179421f;
    static constexpr float kLeapBandRight = 0.655578f;

    // Takes over a new model. A few frames later it moves the session on to Hooking.
    void Init(Ref<Node> tmFish, Vec3 vLurePos);

    void SetFishState(FISH_STATE eState) { m_eFishState = eState; }
    Vec3 GetPosition() const { return m_vFishPos; }
    Vec3 GetLureDummyPosition() const { return m_tmLureDummy->Position(); }  // of the mouth

    // For the lessons. The fish comes back with the strength that it had.
    void Pause();
    void ResumeWithOutJump();

    void PlayAnimation(FISH_ANI_TYPE eType, WrapMode eMode = WrapMode::Once);
    void StopAnimation();
    void SetAniSpeed(float fSpeed);
    void StopParticle();

    // A dizzy fish stays dizzy.
    void SetFightingCycleState(FIGHTING_LOOPSTATE eState);
    void SetRandomFightingCycle();
    void SetFightingStepCycle();

    FISH_STATE m_eFishState = FISH_STATE::InvalidState;
    ZOOM_IN_ZONE m_eZoomInZone = ZOOM_IN_ZONE::Outside;
    bool IsPauseForBeginner = false;  // a lesson holds the fight
    bool m_bPauseState = false;

private:
    static constexpr float kSideLimit = 3.9f;  // how far it strays to either side

    void OnDestroy() override;
    void OnUpdate() override;
    void RunState();
    Routine SetUp(Vec3 vLurePos);
    void SetFightingFishInfo();
    void CheckVisibility();
    void ShowDragLesson(bool show);
    void SetDragLessonText(bool isGroggy);
    static const std::string& ClipOf(FISH_ANI_TYPE eType);
    void CrossFade(FISH_ANI_TYPE eType, float speed);
    bool IsLeapPlaying() const;
    void TakeOff(FISH_STATE airborne);
    bool HasDivedBack() const;
    void Dive();
    void UpdateParticle();

    // FishCtrl_Cycles.cpp
    void RunCycle();
    void SetFirstFightingCycle();
    void UpdateFightingStepCycle();
    void UpdateDirectionalJumpCycle();
    Routine FishJerkFailDurationTime();
    Routine FishJerkOkGroggyDurationTime();

    // FishCtrl_Fight.cpp
    void MoveToRest();
    void UpdateReady();
    void UpdateBiteLure();
    Routine StartRunAway();
    void UpdateRunAway();
    void UpdateFighting();
    void MoveToTarget();
    void MoveBackAndForth();
    void Swim(float speed);
    void CorrectFishHeight();
    void ResetMovementVariable();
    void ResetMovementVariableAfterJump();
    void PlanMove(float offset);
    void CheckZoomInZone();
    bool IsZoomInJump();
    void UpdateJumping();
    void UpdatePostJumping();
    bool CheckVirtualZone();
    void UpdatePreLanding();
    void UpdateStruggling();
    void HandOverToLanding();
    void MoveOnSurface();

    // FishCtrl_Landing.cpp
    void UpdateLanding();
    void SetLandingFishScale();
    void UpdateLifting();
    void UpdateWhiteOut();
    void UpdateHanging();
    void SetLandingFishPosition();
    void UpdatePostHanging();
    void StrugglingAfterLanding();
    void UpdateFishRotation();
    void CheckTouch();
    void ResetTouchAngle();
    void ResetTouchFish();
    void UpdateTouch();

    // FishCtrl_Escape.cpp
    void UpdateLineBreaking();
    void UpdateTeasing();
    void SetZoomInTeasing();
    void UpdateTeasingJump();
    void UpdateTeasingPostJump();
    void UpdateTeasingRecursive();
    void Vanish();
    void _GoFailView();
    void UpdateFlee();
    void UpdatePostFlee();
    void UnderWaterAnimation();

    Ref<Node> m_tmFish;
    Ref<Node> m_tmLureDummy;  // the mouth
    Ref<Renderer> _fishRender;
    Ref<Animation> m_animationFish;
    RoutineHandle m_setUp;

    FISH_STATE _ePreState = FISH_STATE::InvalidState;
    FISH_STATE m_eOldFishState = FISH_STATE::Idle;
    float m_eOldFishHp = 0;
    FISH_ANI_TYPE m_eAniType = FISH_ANI_TYPE::Swim;
    Vec3 m_vFishPos = kZero;
    float m_fAccumTime = 0;
    float m_fCycleTime = 0;
    bool m_bAniStart = false;  // the spray of leaving the water is due
    bool m_bAniEnd = false;    // that of entering it

    // It swims to a target, then weaves around it for a while.
    bool m_bTargetMove = true;
    float m_fTargetPos = 0;
    float m_fTargetSpeed = 0;
    float m_fMoveMin = 0;
    float m_fMoveMax = 0;
    float m_fMoveSpeed = 0;
    float m_fMoveTime = 0;

    // The lift.
    float m_fTimeScale = 1;
    float m_fBeginLiftingTime = 0;  // real time
    float m_fLiftTime = 0;
    float m_fLiftSpeed = 0;
    float m_fLiftAniSpeed = 0;
    float m_fLiftCurrAniSpeed = 1;
    float m_fLiftAddZ = 0;
    Vec3 m_vLiftingTarget = kZero;
    Vec3 m_vMouthOffset = kZero;

    // Hanging.
    float m_fAccumRotTime = 0;
    bool m_bRotCCW = false;
    bool m_bFishTouch = false;
    bool m_bFishTouchVib = false;
    float m_fTouchTime = 0;  // since the last vibration
    Vec3 m_vTouchAmp = kZero;
    Vec3 m_vTouchAngle = kZero;
    Vec3 m_vTouchStartPos = kZero;

    // Getting away.
    float _fTeasingWaitTime = 0;
    int m_iJumpCnt = 0;
    float m_fFleeSpeed = 0;
    float m_fStrugglePos = 0;
    bool m_bStruggle = false;
    float m_fStruggleTime = 0;
    float m_fRandomTime = 0;
};

}  // namespace nv
