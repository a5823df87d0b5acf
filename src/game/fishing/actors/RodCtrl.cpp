/*
 * Poses the rod, one state a frame. A cast runs from Idle, where the phone's tilt aims, through
 * WindUp, Casting and PostCasting to Waiting. Hooking leads to Pulling; a leap goes through
 * Straighten, Vibrating and PostVibrating, then back to Pulling by way of ContinuePulling or
 * ReleasePulling. The states share m_vBoneOrgRot, the bend without any shake, m_fPullCurrT, how
 * far the rod is drawn back, and the clocks m_fAddTime and m_fNewAddTime, which a state must leave
 * at 0 for the next one that times itself by them.
 */
#include "game/fishing/actors/RodCtrl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/host/Input.h"
#include "engine/physics/PointBody.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/foundation/MathUtil.h"
#include "game/items/EquipInfo.h"
#include "game/platform/VibratorCtrl.h"

namespace nv {

NV_COMPONENT(RodCtrl);

namespace {

using MathUtil::FloatNearTo;
using MathUtil::IsFloatValueEqual;
using MathUtil::IsVector3ValueEqual;
using MathUtil::VectorNearTo;

constexpr int kBones = SpecialData::nRodBoneNum;
constexpr int kQuiverBone = 2;
constexpr int kMiddleBone = 3;
constexpr int kTipBone = kBones - 1;

constexpr float kCastScale = 1.3f;  // it looks longer once it is held out
constexpr float kQuiverAmplitude = 2;
constexpr float kWindUpShare = 0.3f;  // of the remaining turn, in each frame
constexpr float kSwingRate = 15;
constexpr float kBendRate = 7;
constexpr float kReleaseRate = 15;
constexpr float kReleaseRateAfterLeap = 11;
constexpr float kJerkRate = 13;
constexpr float kReelDegreesToBend = 1500;

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

// Tags the part as well as finding it. A missing part ends in an exception here, so the rest of
// the class uses guides and bones without null checks.
Ref<Node> FindPart(const Node& rod, const std::string& name, std::string tag) {
    const Ref<Node> part = rod.FindDescendant(name);
    if (!part) throw std::runtime_error(fmt::format("the rod {} has no \"{}\"", rod.Name(), name));
    part->SetTag(std::move(tag));
    return part;
}

bool IsTurnedTo(const Node& node, Vec3 degrees, float tolerance) {
    const Vec3 now = node.EulerAngles();
    // Compared as the shortest turn on each axis: 359.6 against a target of 0 is off by -0.4, not
    // by 359.6.
    const Vec3 off{DeltaAngle(now.x, degrees.x), DeltaAngle(now.y, degrees.y), DeltaAngle(now.z, degrees.z)};
    return IsVector3ValueEqual(off, kZero, tolerance);
}

// At 60 frames a second a rate of 7 gives about 0.12. A frame of 0.1 s at rate 15 would give 1.5,
// and the cap at 1 keeps the step from passing its target.
float ShareOfFrame(float rate) {
    return std::min(Time::Delta() * rate, 1.0f);
}

// Relies on the order of POWER_STATE: whatever is declared from Full to Enable, both included,
// counts as under way.
bool IsStunUnderWay() {
    const POWER_STATE state = InGameUICtrl::GetCtrl_Tension()->GetDizzyState();
    return state >= POWER_STATE::Full && state <= POWER_STATE::Enable;
}

}  // namespace

void RodCtrl::Init() {
    Node& rod = GetNode();
    // The model numbers its parts from 1: index 0 is "Dummy_guide001" with the tag "Guide01", and
    // the first bone is "Bone rod 01".
    for (int i = 0; i < SpecialData::nRodGuideNum; ++i)
        m_tmGuide[i] =
            FindPart(rod, fmt::format("Dummy_guide{:03}", i + 1), fmt::format("Guide{:02}", i + 1));
    GetGuideToEnd()->GetOrAddComponent<PointBody>()->kinematic = true;  // lure and line hang on it

    for (int i = 0; i < kBones; ++i) {
        m_tmBone[i] = FindPart(rod, fmt::format("Bone rod {:02}", i + 1), fmt::format("RodBone{:02}", i + 1));
        // Both poses keep the model's own x and y and differ from it in z alone, the axis that the
        // rod bends about.
        m_vBonePullStartRot[i] = m_vBonePullEndRot[i] = m_tmBone[i]->LocalEuler();
        m_vBonePullStartRot[i].z = SpecialData::fRodBonePullStartRot[i];
        m_vBonePullEndRot[i].z = SpecialData::fRodBonePullEndRot[i];
    }

    m_tmPullDummy = Node::Create("PullDummy", &rod);
    m_tmPullDummy->SetPosition(SpecialData::vRodPullOffset);
    // The length is stored once, because the dummy's distance may change with the rod's scale.
    // RodRotAndPos takes just the direction from the dummy.
    m_fPullMagnitude = glm::distance(rod.Position(), SpecialData::vRodPullOffset);
    m_eRodState = ROD_STATE::Ready;
}

// The scale changes on entering PostCasting and Idle, and setting the present state again does
// nothing. Pause and Resume write the field directly, so they leave the scale alone.
void RodCtrl::SetRodState(ROD_STATE eState) {
    if (eState == m_eRodState) return;
    m_eRodState = eState;
    if (eState == ROD_STATE::PostCasting) GetNode().SetLocalScale(kCastScale);
    if (eState == ROD_STATE::Idle) GetNode().SetLocalScale(1);
}

void RodCtrl::Pause() {
    // A second pause must not forget what the first one interrupted.
    if (m_eRodState != ROD_STATE::Nil) m_eOldRodState = std::exchange(m_eRodState, ROD_STATE::Nil);
}

void RodCtrl::Reset() {
    ResetJerkingVariable();
    RodRest();
}

// The counterpart of PromptForJerk. The flags are cleared even when there is no HUD to hide the
// arrows on.
void RodCtrl::ResetJerkingVariable() {
    m_bJerkEventReady = true;
    InGameInfo::m_bInDragTime = false;
    InGameInfo::m_bUseDargOk = false;
    if (const Ref<ViewInGame_MainCtrl> hud = InGameUICtrl::GetCtrl_Main()) {
        hud->ResetReelPosition();
        hud->Show(MAIN_PANEL_CTRL::RightDir, false);
        hud->Show(MAIN_PANEL_CTRL::LeftDir, false);
    }
}

void RodCtrl::OnUpdate() {
    // While paused the clocks stand still too, so a quiver keeps the strength it had.
    if (m_eRodState == ROD_STATE::Nil) return;
    m_fAddTime += Time::Delta();
    RunState();
    // Comes after the state has moved the rod, so that the line is laid along this frame's guides
    // and doesn't trail them by a frame.
    if (const Ref<LineCtrl> line = Core().m_ElementCtrl_Line) line->UpdateGuideLine();
}

void RodCtrl::RunState() {
    using enum ROD_STATE;
    switch (m_eRodState) {
        case Ready: Reset(); return SetRodState(Idle);
        case Idle: return ThrowRodProcess();
        case WindUp: return UpdatePrepareThrow();
        case Casting: return UpdateThrowRod();
        case PostCasting:
            EquipInfo::m_bLoseTens = false;
            return SetAccumTimeAndTude(0.035f, 0.17f, m_vBoneOrgRot[kQuiverBone], Waiting);
        case Hooking: return UpdateFishBait();
        case Pulling: return UpdatePulling();
        case Landing: Reset(); return SetRodState(Waiting);
        case LineBreaking: return SetRodState(Ready);
        case Straighten: return UpdateStraighten();
        case Vibrating: return UpdateShaking();
        case PostVibrating: return UpdatePostVibrating();
        case ContinuePulling: return UpdateContinuePulling();
        case ReleasePulling: return UpdateReleasePulling();
        case Jerking: return UpdateJerking();
        case PostJerking: return UpdateStartJerking();
        case Retry: Reset(); return SetRodState(WindUp);
        case Waiting:
        case Nil: return;
    }
}

// ---- The cast

// Aims by the tilt of the phone.
void RodCtrl::ThrowRodProcess() {
    constexpr float kDegreesPerUnit = 44;
    Vec3 acceleration = Input::Acceleration();
    // The floor limits the roll to one side: -0.3 * -5 * 44 is 66 degrees. The line below smooths
    // the reading, so a jolt of the hand reaches the rod gradually.
    acceleration.x = std::max(acceleration.x, -0.3f);
    m_vOldAccel += (acceleration - m_vOldAccel) * 7.0f * Time::Delta();

    // Only a negative z, which 0 is not, keeps the arc tangent on the right side of its cut.
    const float z = m_vOldAccel.z >= 0 ? -0.001f : m_vOldAccel.z;
    // The pitch ends up between 41.8 and 74.8 degrees. With y and z both at -0.7, the arc tangent
    // is -2.356, the sum 1.118 and the pitch about 49 degrees.
    const float pitch = Clamp(std::atan2(z, m_vOldAccel.y) + 3.4736843f, 0.95f, 1.7f);
    const float roll = m_vOldAccel.x * -5;
    GetNode().SetEulerAngles({pitch * kDegreesPerUnit, 0, 0});
    GetNode().Rotate({0, 0, roll * kDegreesPerUnit});
}

void RodCtrl::UpdatePrepareThrow() {
    // A rod that is 40 degrees off about one axis needs 11 frames, as 40 * 0.7^11 is the first
    // value below 1.
    if (!IsTurnedTo(GetNode(), SpecialData::vRodCastStartRot, 1)) {
        m_qRodObjectRot = Slerp(GetNode().Rotation(), Euler(SpecialData::vRodCastStartRot), kWindUpShare);
        GetNode().SetRotation(m_qRodObjectRot);
        return;
    }
    Core().PlayEffectSound(INGAME_EFFECT_SOUND::RodCasting);
    VibratorCtrl::Instance()->Vibe(ViberatorArgs::gc_throwingTime);
    InGameUICtrl::GetCtrl_Main()->SetState(REEL_STATE::Casting);
    SetRodState(ROD_STATE::Casting);
}

void RodCtrl::UpdateThrowRod() {
    if (!IsTurnedTo(GetNode(), SpecialData::vRodCastEndRot, 0.1f)) {
        GetNode().SetRotation(
            Slerp(m_qRodObjectRot, Euler(SpecialData::vRodCastEndRot), m_fAddTime * kSwingRate));
        return;
    }
    // PostCasting times its quiver by this clock and quivers about the remembered bend, so both
    // must be set before the next frame. The lure is let go here, once the rod has finished its
    // swing.
    m_fAddTime = 0;
    SetRodState(ROD_STATE::PostCasting);
    Core().m_ElementCtrl_Lure->SetLureState(LURE_STATE::Casting);
    RememberBend();
}

// ---- The fight

void RodCtrl::UpdateFishBait() {
    // Eases the rod to the slack pose, but reeling cuts this short, and Pulling then goes on from
    // whatever bend has been reached.
    const bool isBent = IsFloatValueEqual(m_vBoneOrgRot[kTipBone].z, m_vBonePullStartRot[kTipBone].z, 0.01f);
    if (!isBent && Core().GetReelRotAngle() <= 0) {
        SetBonePullStartOrEndRot(m_vBonePullStartRot, ShareOfFrame(kBendRate));
        return;
    }
    m_fAddTime = 0;
    m_fPullCurrT = 0;
    RememberBend();
    StartPulling();
}

void RodCtrl::StartPulling() {
    // ReleasePulling may have run at the slower rate used after a leap, so the normal one is
    // restored here.
    m_fReleaseSpeed = kReleaseRate;
    SetRodState(ROD_STATE::Pulling);
}

void RodCtrl::UpdatePulling() {
    FishRodRotating();
    const float reeled = Core().GetReelRotAngle();
    RodRotAndPos(reeled, reeled / kReelDegreesToBend);
    // Must follow RodRotAndPos, which writes the same bones. The shake is added to the remembered
    // bend but not stored in it, so it doesn't build up from frame to frame.
    Shake(reeled > 0 ? kMiddleBone : kTipBone, 0.6f);
}

void RodCtrl::UpdateStraighten() {
    FishRodRotating();
    if (!IsFloatValueEqual(BoneZ(kTipBone), 0, 0.01f)) {
        m_fNewAddTime += Time::Delta();
        for (int i = 1; i < kBones; ++i)
            SetBoneZ(i, std::max(0.0f, m_vBoneOrgRot[i].z * (1 - 15 * m_fNewAddTime)));
        return;
    }
    m_fAmplitude = kQuiverAmplitude;
    m_fAddTime = m_fNewAddTime = 0;
    EquipInfo::m_bLoseTens = true;
    EquipInfo::m_fLoseTensVal = EquipInfo::m_fCurTensCalc * 0.7f;
    // Arms the prompt again for this leap, before Vibrating starts to ask for it.
    ResetJerkingVariable();
    // SetBoneZ changed z alone; this clears the other two angles as well.
    for (int i = 1; i < kBones; ++i) m_tmBone[i]->SetLocalRotation(kNoRotation);
    SetRodState(ROD_STATE::Vibrating);
}

void RodCtrl::UpdateShaking() {
    FishRodRotating();
    m_fNewAddTime += Time::Delta();
    PromptForJerk();
    // At 60 frames a second this lasts about 0.57 s: 17 losses of 0.12 use up an amplitude of 2,
    // and each takes two frames to exceed 0.03 s. PromptForJerk waits for 0.3 s, so it has roughly
    // the second half of the quiver.
    SetAccumTimeAndTude(0.03f, 0.12f, kZero, ROD_STATE::PostVibrating);
}

// Opens the drag window at most once per leap. The arrow and the side that UpdateJerking moves to
// both come from m_bMoveRight.
void RodCtrl::PromptForJerk() {
    const Ref<FishCtrl> fish = Core().m_ElementCtrl_Fish;
    const bool isLeapInView = Core().m_CamMain->m_eMainCamState == MAIN_CAM_STATE::ZoomInOut &&
                              m_fNewAddTime > 0.3f && fish->m_eZoomInZone != ZOOM_IN_ZONE::Outside;
    if (!isLeapInView || !m_bJerkEventReady || IsStunUnderWay()) return;
    if (TargetFishInfo::m_eCycleState == FIGHTING_LOOPSTATE::TempGroggyCycle || InGameInfo::m_bUseDargOk)
        return;

    const Ref<ViewInGame_MainCtrl> hud = InGameUICtrl::GetCtrl_Main();
    m_bJerkEventReady = false;
    hud->SetState(REEL_STATE::Active);
    fish->SetFightingCycleState(FIGHTING_LOOPSTATE::DirectionalJumpCycle);
    InGameInfo::m_bInDragTime = true;
    hud->Show(TargetFishInfo::m_bMoveRight ? MAIN_PANEL_CTRL::RightDir : MAIN_PANEL_CTRL::LeftDir, true);
}

void RodCtrl::UpdatePostVibrating() {
    FishRodRotating();
    // The quiver ended with the clock at 0, so this is a rest of 0.25 s.
    if (m_fAddTime <= 0.25f) return;
    if (Core().GetReelRotAngle() > 0) {
        m_fReleaseSpeed = kReleaseRate;
        Core().m_ElementCtrl_Line->SetLineState(LINE_STATE::Straight);
        SetRodState(ROD_STATE::ContinuePulling);
    } else {
        m_fReleaseSpeed = kReleaseRateAfterLeap;
        // The bones are straight now, and relaxing continues from the remembered bend. Left as it
        // was, that bend would make the rod snap back to its pose before the leap. Bone 0 never
        // straightened, so it is left out.
        for (int i = 1; i < kBones; ++i) m_vBoneOrgRot[i] = kZero;
        SetRodState(ROD_STATE::ReleasePulling);
    }
}

void RodCtrl::UpdateContinuePulling() {
    FishRodRotating();
    if (IsFloatValueEqual(BoneZ(kTipBone), m_vBoneOrgRot[kTipBone].z, 0.1f)) return StartPulling();
    for (int i = 1; i < kBones; ++i)
        SetBoneZ(i, FloatNearTo(BoneZ(i), m_vBoneOrgRot[i].z, Time::Delta(), kBendRate));
}

void RodCtrl::UpdateReleasePulling() {
    FishRodRotating();
    if (IsFloatValueEqual(m_fPullCurrT, 0, 0.05f)) return StartPulling();
    // The negative angle selects the relaxing branch even if the player is reeling; that branch
    // doesn't use the 1.
    RodRotAndPos(-1, 1);
}

void RodCtrl::UpdateJerking() {
    const Vec3 target =
        TargetFishInfo::m_bMoveRight ? SpecialData::vRodJerkRightPos : SpecialData::vRodJerkLeftPos;
    if (!IsVector3ValueEqual(GetNode().Position(), target, 0.1f)) {
        GetNode().SetPosition(VectorNearTo(GetNode().Position(), target, Time::Delta(), kJerkRate));
        return;
    }
    if (InGameInfo::m_bInDragTime && EquipInfo::m_bLoseTens)
        Core().m_ElementCtrl_Line->SetLineState(LINE_STATE::Curve);
    SetRodState(ROD_STATE::PostJerking);
}

void RodCtrl::UpdateStartJerking() {
    if (!IsVector3ValueEqual(GetNode().Position(), SpecialData::vRodInitPos, 0.01f)) {
        GetNode().SetPosition(
            VectorNearTo(GetNode().Position(), SpecialData::vRodInitPos, Time::Delta(), kJerkRate));
        return;
    }
    // ReleasePulling ends once this is near 0. Starting it at 1 gives the bones time to relax
    // before Pulling takes over.
    m_fPullCurrT = 1;
    GetNode().SetPosition(SpecialData::vRodInitPos);
    SetRodState(ROD_STATE::ReleasePulling);
}

// ---- Poses

void RodCtrl::RodRest() {
    m_fAmplitude = kQuiverAmplitude;
    m_fAddTime = m_fNewAddTime = 0;
    GetNode().SetEulerAngles(SpecialData::vRodInitRot);
    GetNode().SetPosition(SpecialData::vRodInitPos);
    m_tmBone[0]->SetLocalEuler(m_vBonePullStartRot[0]);
    for (int i = 1; i < kBones; ++i) m_tmBone[i]->SetLocalRotation(kNoRotation);
}

// Turns towards the fish, and a little further.
void RodCtrl::FishRodRotating() {
    const Vec3 towards = Core().m_ElementCtrl_Fish->GetPosition() - SpecialData::vRodInitPos;
    const float angle = AngleBetween(kForward, Vec3(towards.x, 0, towards.z));
    // Starts from the same pose each frame, so the turn doesn't add up. A fish 30 degrees to the
    // right turns the rod by 36; height is ignored, and the sign of x gives the side.
    GetNode().SetEulerAngles(SpecialData::vRodCastEndRot);
    GetNode().Rotate({0, angle * (towards.x > 0 ? 1.2f : -1.2f), 0});
}

void RodCtrl::RememberBend() {
    for (int i = 0; i < kBones; ++i) {
        m_vBoneOrgRot[i] = m_tmBone[i]->LocalEuler();
        m_vBoneOrgRot[i].z = BoneZ(i);
    }
}

// A quiver about the angles `vec` that loses `reducetime` degrees every `time` seconds.
void RodCtrl::SetAccumTimeAndTude(float time, float reducetime, Vec3 vec, ROD_STATE next) {
    Node& bone = *m_tmBone[kQuiverBone];
    // The clock restarts at 0 instead of keeping the excess, so each loss takes whole frames.
    // After the cast, 12 losses of 0.17 use up an amplitude of 2; at 60 frames a second each takes
    // three frames, 0.6 s in all.
    if (m_fAddTime > time) {
        m_fAddTime = 0;
        m_fAmplitude -= reducetime;
    }
    if (m_fAmplitude >= 0)
        return bone.SetLocalEuler(vec + Vec3(0, 0, std::cos(35 * Time::Now()) * m_fAmplitude));
    // Restored for the next quiver, which counts on finding the full amplitude and m_fNewAddTime
    // at 0.
    m_fAmplitude = kQuiverAmplitude;
    m_fNewAddTime = 0;
    bone.SetLocalEuler(vec);
    SetRodState(next);
}

void RodCtrl::Shake(int nBoneIdx, float fAmpZ) {
    m_tmBone[nBoneIdx]->SetLocalEuler(m_vBoneOrgRot[nBoneIdx] +
                                      Vec3(0, 0, std::sin(25 * Time::Now()) * fAmpZ));
}

// Bends this share of the way to a pose.
void RodCtrl::SetBonePullStartOrEndRot(const Pose& pose, float share) {
    for (int i = 0; i < kBones; ++i) {
        // Works on the remembered bend and not on the bone's present angle, which may include a
        // shake. From 10 towards 30 with a share of 0.2, it goes to 14 and then to 17.2.
        float& z = m_vBoneOrgRot[i].z;
        if (IsFloatValueEqual(z, pose[i].z, 0.01f)) continue;
        z += (pose[i].z - z) * share;
        SetBoneZ(i, z);
    }
}

// Reeling bends the rod and draws it back by the share fT; otherwise it relaxes.
void RodCtrl::RodRotAndPos(float fReelRotAng, float fT) {
    const Vec3 position = GetNode().Position();
    if (fReelRotAng > 0) {
        SetBonePullStartOrEndRot(m_vBonePullEndRot, fT);
        if (IsFloatValueEqual(m_fPullCurrT, 1, 0.01f)) return;
        // The rod moves by the same fraction that m_fPullCurrT gains, so at 1 it has covered the
        // whole m_fPullMagnitude. With fT at 0.2 the value goes 0, 0.2, 0.36. Changing one without
        // the other would break that link.
        const float delta = (1 - m_fPullCurrT) * fT;
        GetNode().SetPosition(position +
                              Normalized(m_tmPullDummy->Position() - position) * m_fPullMagnitude * delta);
        m_fPullCurrT += delta;
    } else {
        SetBonePullStartOrEndRot(m_vBonePullStartRot, ShareOfFrame(m_fReleaseSpeed));
        if (IsFloatValueEqual(m_fPullCurrT, 0, 0.01f)) return;
        m_fPullCurrT = FloatNearTo(m_fPullCurrT, 0, Time::Delta(), m_fReleaseSpeed);
        GetNode().SetPosition(
            VectorNearTo(position, SpecialData::vRodInitPos, Time::Delta(), m_fReleaseSpeed));
    }
}

// Counted from the slack pose, so that a hair below 0 does not read as 360.
float RodCtrl::BoneZ(int bone) const {
    const float slack = m_vBonePullStartRot[bone].z;
    // With a slack angle of 2, a reading of 359.5 gives 2 - 2.5, which is -0.5. Differences
    // between bends can then be taken by plain subtraction.
    return slack + DeltaAngle(slack, m_tmBone[bone]->LocalEuler().z);
}

void RodCtrl::SetBoneZ(int bone, float degrees) {
    const Vec3 angles = m_tmBone[bone]->LocalEuler();
    m_tmBone[bone]->SetLocalEuler({angles.x, angles.y, degrees});
}

}  // namespace nv
