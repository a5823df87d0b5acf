#pragma once

#include <array>

#include "game/fishing/SpecialData.h"
#include "game/fishing/actors/ElementCtrl.h"

namespace nv {

enum class ROD_STATE {
    Nil = -1,  // paused
    Ready,
    Idle,
    WindUp,
    Casting,
    PostCasting,
    Waiting,
    Hooking,
    Pulling,
    Landing,
    LineBreaking,
    Straighten,  // the line goes slack in a leap
    Vibrating,
    PostVibrating,
    ContinuePulling,
    ReleasePulling,
    Jerking,
    PostJerking,
    Retry,
};

// The rings that the line runs through, from the reel to the tip.
using RodGuides = std::array<Ref<Node>, SpecialData::nRodGuideNum>;

// Animates the rod: aims it by the phone's tilt, swings it, bends it while the player reels, and asks
// for a jerk when the fish leaps. It decides nothing about the fight.
class RodCtrl : public ElementCtrl {
public:
    // Throws if the model lacks a bone or a guide.
    void Init();

    void SetRodState(ROD_STATE eState);
    void Pause();
    void Resume() { m_eRodState = m_eOldRodState; }
    void Reset();
    // Closes the drag window, and lets the next leap open it again.
    void ResetJerkingVariable();

    Ref<Node> GetGuideToEnd() const { return m_tmGuide.back(); }
    Ref<Node> GetReelGuide() const { return m_tmGuide.front(); }

    ROD_STATE m_eRodState = ROD_STATE::Nil;
    RodGuides m_tmGuide;

private:
    using Pose = std::array<Vec3, SpecialData::nRodBoneNum>;  // each bone's Euler angles

    void OnUpdate() override;
    void RunState();

    void ThrowRodProcess();
    void UpdatePrepareThrow();
    void UpdateThrowRod();
    void UpdateFishBait();
    void UpdatePulling();
    void UpdateStraighten();
    void UpdateShaking();
    void PromptForJerk();
    void UpdatePostVibrating();
    void UpdateContinuePulling();
    void UpdateReleasePulling();
    void UpdateJerking();
    void UpdateStartJerking();

    void RodRest();
    void StartPulling();
    void FishRodRotating();
    void RememberBend();
    void SetAccumTimeAndTude(float time, float reducetime, Vec3 vec, ROD_STATE next);
    void Shake(int nBoneIdx, float fAmpZ);
    void SetBonePullStartOrEndRot(const Pose& pose, float share);
    void RodRotAndPos(float fReelRotAng, float fT);
    float BoneZ(int bone) const;
    void SetBoneZ(int bone, float degrees);

    std::array<Ref<Node>, SpecialData::nRodBoneNum> m_tmBone;
    Ref<Node> m_tmPullDummy;
    Pose m_vBoneOrgRot{};        // the bend at present, without shake or quiver
    Pose m_vBonePullStartRot{};  // slack
    Pose m_vBonePullEndRot{};    // fully bent

    ROD_STATE m_eOldRodState = ROD_STATE::Nil;
    bool m_bJerkEventReady = false;
    float m_fAddTime = 0;
    float m_fNewAddTime = 0;
    float m_fAmplitude = 0;
    float m_fPullCurrT = 0;  // how far it has been drawn towards the pull point, 0 to 1
    float m_fPullMagnitude = 0;
    float m_fReleaseSpeed = 0;
    Quat m_qRodObjectRot = kNoRotation;  // where the swing starts
    Vec3 m_vOldAccel = kZero;
};

}  // namespace nv
