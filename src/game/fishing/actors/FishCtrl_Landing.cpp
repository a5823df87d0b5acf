// The catch is lifted in slow motion, and then hangs before the camera, where the player can poke it.

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/platform/VibratorCtrl.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"

namespace nv {
namespace {

using Target = TargetFishInfo;
using D = FishDefData;

constexpr float kLongestLift = 5;  // real seconds
constexpr float kTurnSpeed = 30;   // degrees a second, in the lift and on the line

struct HangingPlace {
    const char* id;
    float y;
    float z;
};

constexpr float kFixedHangingX = -0.08f;
// Resting places for catches whose id is listed, matched without regard to case.
// SetLandingFishPosition works out the place of the others from their radius.
constexpr HangingPlace kFixedHangingPlaces[] = {
    {"Fish_02_01_14", 3.51f, 0.8f},    {"Fish_02_03_14", 3.658f, 0.8f},  {"Fish_03_01_10", 3.585f, 0.697f},
    {"Fish_03_01_14", 3.583f, 0.704f}, {"Fish_03_01_12", 3.6f, 0.716f},  {"Fish_03_03_12", 3.618f, 0.703f},
    {"Fish_03_03_3", 3.728f, 0.694f},  {"Fish_03_03_9", 3.72f, 0.649f},  {"Fish_03_03_13", 3.604f, 0.692f},
    {"Fish_03_03_2", 3.722f, 0.693f},  {"Fish_03_03_5", 3.537f, 0.676f}, {"Fish_03_03_8", 3.69f, 0.704f},
    {"Fish_03_03_1", 3.717f, 0.693f},  {"Fish_71_01_13", 3.55f, 0.7f},   {"Fish_71_02_01", 3.225f, 0.678f},
    {"Fish_91_01_12", 3.48f, 0.678f},  {"Fish_71_03_9", 3.47f, 0.683f},  {"Fish_04_01_13", 3.28f, 0.8f},
};

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

// Not a key or litter.
bool IsLiving() {
    return Target::CurFishData()->m_iLandingType == 1;
}

// The fish comes up on the side that the camera is turned to.
Vec3 SurfacingPoint() {
    const float yaw = Core().m_CamMain->GetNode().EulerAngles().y;
    // Yaw is read as 0 to 360, so a small turn the other way shows as just under 360. Five degrees
    // already gives the full side position, as 5 * 0.2 = 1 and (360 - 355) * 0.2 = 1; nothing
    // clamps the factor beyond that.
    if (yaw < 180) return D::vLandFishPosC + (D::vLandFishPosR - D::vLandFishPosC) * (yaw * 0.2f);
    return D::vLandFishPosC + (D::vLandFishPosL - D::vLandFishPosC) * ((360 - yaw) * 0.2f);
}

}  // namespace

// ---- The lift

void FishCtrl::UpdateLanding() {
    // Sets up the lift in one call and leaves the state at Lifting, so that UpdateLifting carries
    // on from the values set here.
    SetLandingFishScale();
    Target::m_fHookTotalTime = Time::Now() - Target::m_fHookBeginTime;
    m_bAniStart = m_bAniEnd = false;
    m_fTimeScale = 1;
    m_fAccumTime = m_fAccumRotTime = 0;
    m_fLiftCurrAniSpeed = 1;
    m_animationFish->State(ClipOf(FISH_ANI_TYPE::Swim)).wrap = WrapMode::Loop;
    m_animationFish->State(ClipOf(FISH_ANI_TYPE::Struggling)).wrap = WrapMode::Loop;
    CrossFade(FISH_ANI_TYPE::Struggling, m_fLiftCurrAniSpeed);

    Core().m_ElementCtrl_Line->SetEndPoint(m_tmLureDummy);
    Core().m_ElementCtrl_Line->SetLineState(LINE_STATE::Landing);
    Core().m_ElementCtrl_Lure->RenderEnable(true);
    m_fBeginLiftingTime = Time::Real();
    m_eFishState = FISH_STATE::Lifting;
    WexoUtil::LayerToLight(&m_animationFish->GetNode());
}

void FishCtrl::SetLandingFishScale() {
    // Grades are clamped to 1 to 6 before the lookup: grade 4 reads index 3 and scales by 1.2, and
    // 0 counts as 1.
    static constexpr std::array kSizeByGrade{1.0f, 1.1f, 1.2f, 1.2f, 1.4f, 1.5f};
    m_tmFish->SetLocalScale(Target::CurFishData()->m_fModelScale *
                            kSizeByGrade[Clamp(Target::m_nFishGrade, 1, 6) - 1]);

    // The clamp keeps size - 0.5 between 0 and 1, so bySize stays within its limits. A size of 0.8
    // gives t = 0.3, a drift of 0.5 and a start moved 0.24 along z.
    const float size = Clamp(Target::m_fAfterJumpScale, 0.5f, 1.5f);
    m_fLiftAddZ = size < 1 ? 0.5f : 1;
    const Vec3 start = SurfacingPoint() + Vec3(0, 0, size * 0.3f);
    m_tmFish->SetPosition(start);
    m_vLiftingTarget = start;

    const auto bySize = [t = size - 0.5f](float min, float max) { return min + t * (max - min); };
    if (Target::m_bSpecial) {
        m_vLiftingTarget.y = bySize(D::fLiftHeightLongMin, D::fLiftHeightLongMax);
        m_fLiftSpeed = bySize(D::fLiftSpeedLongMin, D::fLiftSpeedLongMax);
        m_fLiftAniSpeed = bySize(D::fAniSpeedLongMin, D::fAniSpeedLongMax);
        m_fLiftTime = D::fLiftingLongTime;
    } else {
        m_vLiftingTarget.y = bySize(D::fLiftHeightShortMin, D::fLiftHeightShortMax);
        m_fLiftSpeed = bySize(D::fLiftSpeedShortMin, D::fLiftSpeedShortMax);
        m_fLiftAniSpeed = bySize(D::fAniSpeedShortMin, D::fAniSpeedShortMax);
        m_fLiftTime = D::fLiftingShortTime;
    }

    // The target is straight above, so it is the back that needs a direction: towards the player.
    m_tmFish->LookAt(m_vLiftingTarget, -kForward);
    // Measured while the fish is still at `start`, after scaling and facing but before the roll
    // below moves the mouth. SetLandingFishPosition subtracts it, so that the mouth and not the
    // fish's origin meets the hanging place in x and z.
    m_vMouthOffset = GetLureDummyPosition() - start;
    m_tmFish->Rotate({0, 0, 75});
}

void FishCtrl::UpdateLifting() {
    const float delta = Time::Delta();
    m_fAccumTime += delta;
    // The accumulated time grows ever more slowly as the time scale falls and might not reach
    // m_fLiftTime, so the real clock can end the lift too.
    if (m_fAccumTime > m_fLiftTime || Time::Real() - m_fBeginLiftingTime > kLongestLift) {
        SetAniSpeed(1);
        Time::SetScale(1);
        m_eFishState = FISH_STATE::WhiteOut;
        InGameUICtrl::GetCtrl_SomeEffect()->Action_E_TwinkleWhiteScreen();
        Core().m_SoundObject->PlayNormalEffect(INGAME_EFFECT_SOUND::ResultMark);
        return;
    }
    m_fTimeScale = MathUtil::FloatNearTo(m_fTimeScale, 0, delta, D::fLiftTimeSpeed);
    Time::SetScale(m_fTimeScale);
    m_fLiftCurrAniSpeed = MathUtil::FloatNearTo(m_fLiftCurrAniSpeed, 0, delta, m_fLiftAniSpeed);
    SetAniSpeed(m_fLiftCurrAniSpeed);

    const Vec3 lifted = MathUtil::VectorNearTo(m_tmFish->Position(), m_vLiftingTarget, delta, m_fLiftSpeed);
    m_tmFish->SetPosition(lifted + Vec3(0, 0, delta * m_fLiftAddZ));
    m_tmFish->Rotate({0, 0, delta * kTurnSpeed});
}

// The line ends at the mouth already.
void FishCtrl::UpdateWhiteOut() {
    Core().m_ElementCtrl_Lure->SetLurePosition(GetLureDummyPosition());
}

// ---- On the line

void FishCtrl::UpdateHanging() {
    // Sets up the hanging fish in one call, then hands over to UpdatePostHanging. The place must
    // be settled before m_vTouchStartPos is read, since swings are measured from there, and the
    // phases before ResetTouchFish, which reads them.
    Time::SetScale(1);
    m_bRotCCW = false;
    m_fTouchTime = m_fAccumRotTime = m_fAccumTime = 0;
    SetLandingFishPosition();
    ResetTouchAngle();
    m_vTouchStartPos = m_tmFish->Position();
    ResetTouchFish();
    m_bFishTouchVib = true;

    Core().m_CamMain->SetMainCamState(MAIN_CAM_STATE::Ready);
    Core().m_ElementCtrl_Line->RenderLine(true);
    AchievementInfo::RefreshAchvRareUp();
    m_tmFish->SetEulerAngles({-90, 40, 0});
    After(0.01f, [] { InGameUICtrl::GetCtrl_Success()->LoadResult(); });
    m_eFishState = FISH_STATE::PostHanging;
}

void FishCtrl::SetLandingFishPosition() {
    for (const HangingPlace& place : kFixedHangingPlaces) {
        if (EqualsIgnoreCase(Target::CurFishData()->m_strID, place.id))
            return m_tmFish->SetPosition({kFixedHangingX, place.y, place.z});
    }
    const float radius = Target::m_fFishRad;
    // A radius of 0.3 gives the minimum mouth position and 1.5 the maximum; 0.9 falls halfway.
    Vec3 position = Lerp(D::vLandMouthPosMin, D::vLandMouthPosMax, (radius - 0.3f) / 1.2f) - m_vMouthOffset;
    // Replaces the height found above. A living fish of radius 0.5 hangs at 3.3 and a bigger one
    // lower, while other catches hang at 3.76.
    position.y = IsLiving() ? 3.8f - radius : 3.76f;
    m_tmFish->SetPosition(position);
}

// CheckTouch comes before UpdateTouch, so a poke starts the swing in the same frame. The line's
// upper end is set last, when the fish has its place for this frame.
void FishCtrl::UpdatePostHanging() {
    m_fAccumTime += Time::Delta();
    m_fAccumRotTime += Time::Delta();
    StrugglingAfterLanding();
    if (m_fAccumRotTime > 3) {
        m_fAccumRotTime = 0;
        if (Random::Range(0, 10) < 5) m_bRotCCW = !m_bRotCCW;
    }
    UpdateFishRotation();
    CheckTouch();
    m_fTouchTime += Time::Delta();
    if (m_bFishTouch) UpdateTouch();

    const Vec3 mouth = GetLureDummyPosition();
    Core().m_ElementCtrl_Line->SetFishLandingPoint({mouth.x + 0.075f, 5, mouth.z});
}

void FishCtrl::StrugglingAfterLanding() {
    if (m_fAccumTime <= 1) return;
    m_fAccumTime = 0;
    if (Random::Range(0, 10) > 2) return CrossFade(FISH_ANI_TYPE::Swim, 0.5f);
    CrossFade(FISH_ANI_TYPE::Struggling, 1);
    if (IsLiving()) Core().PlayEffectSound(INGAME_EFFECT_SOUND::FishJoggleSmall);
}

// It turns with the finger, or else by itself.
void FishCtrl::UpdateFishRotation() {
    const Input::Finger& finger = Input::Pointer();
    if (finger.down)
        m_tmFish->Rotate({0, 0, -45 * finger.delta.x * Time::Delta()});
    else
        m_tmFish->RotateAround(m_tmFish->Position(), kUp,
                               (m_bRotCCW ? -kTurnSpeed : kTurnSpeed) * Time::Delta());
}

void FishCtrl::CheckTouch() {
    if (!Input::Pointer().pressed) return;
    const Ray ray = Core().m_CamMain->GetComponent<Camera>()->ScreenPointToRay(Input::Pointer().position);
    // The test uses a ball of the fish's radius, not its shape; a miss changes nothing.
    if (!MathUtil::IsCollideLineSphere(ray.origin, ray.direction, m_tmFish->Position(), Target::m_fFishRad))
        return;

    EventManager::Notify(UIEVENT::TouchFish);
    // Must come before the flag is set, because it clears m_bFishTouch.
    ResetTouchFish();
    m_bFishTouch = true;
    // Quick pokes each restart the swing, but the phone vibrates again only when more than 1.5
    // seconds have passed on m_fTouchTime.
    if (m_fTouchTime > 1.5f) {
        m_fTouchTime = 0;
        m_bFishTouchVib = true;
    }
    CrossFade(FISH_ANI_TYPE::Struggling, 2);
    if (IsLiving()) Core().PlayEffectSound(INGAME_EFFECT_SOUND::TouchFish);
}

// The phases at which the swing is at the fish's resting place.
void FishCtrl::ResetTouchAngle() {
    // sin(0) and sin(180) are both 0, so the choice only decides which side x swings to first. For
    // z, sin(270) is -1 and UpdateTouch adds 1, which also gives no offset.
    m_vTouchAngle.x = Random::Range(0, 2) == 0 ? 180 : 0;
    m_vTouchAngle.z = 270;
}

void FishCtrl::ResetTouchFish() {
    m_bFishTouch = false;
    m_vTouchAmp = {0.05f, 0, 0.15f};
    // A fish that is swinging towards the player is pushed away from where it is.
    const float phase = std::fmod(m_vTouchAngle.z, 360.0f);
    // Mirroring the phase about 90 degrees keeps its sine but turns the motion round. 200 becomes
    // -20: both have a sine of about -0.34, but at -20 it is rising.
    m_vTouchAngle.z = phase > 90 && phase < 270 ? 180 - phase : phase;
}

void FishCtrl::UpdateTouch() {
    // Both amplitudes run out after five seconds: 0.05 / 0.01 and 0.15 / 0.03.
    m_vTouchAmp -= Time::Delta() * Vec3(0.01f, 0, 0.03f);
    // Tested before the clamp, which removes the negative values it looks for.
    const bool hasDiedDown = m_vTouchAmp.x < 0 && m_vTouchAmp.z < 0;
    m_vTouchAmp = glm::max(m_vTouchAmp, kZero);
    m_vTouchAngle += Time::Delta() * Vec3(190, 0, 160);
    const Vec3 swing = glm::sin(m_vTouchAngle * kDegToRad);
    // x swings to both sides of the resting place, z only to one: sine plus 1 runs from 0 to 2, so
    // the z offset stays between 0 and 0.3.
    m_tmFish->SetPosition({m_vTouchStartPos.x + swing.x * m_vTouchAmp.x, m_tmFish->Position().y,
                           m_vTouchStartPos.z + (swing.z + 1) * m_vTouchAmp.z});
    if (hasDiedDown) {
        m_bFishTouch = false;
        // The amplitudes are 0 here, so the phases can change without a visible jump.
        ResetTouchAngle();
    }
    if (m_bFishTouchVib && UserInfo::SetData().m_bVIB) {
        VibratorCtrl::Instance()->Vibe(ViberatorArgs::gc_first_kiss);
        m_fTouchTime = 0;
        m_bFishTouchVib = false;
    }
}

}  // namespace nv
