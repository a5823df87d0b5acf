// A fish that has got off the line teases the player with a leap or two, and swims away.

#include <limits>

#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/foundation/tables/FishData.h"
#include "game/platform/VibratorCtrl.h"

namespace nv {
namespace {

using Target = TargetFishInfo;

constexpr float kLongestLeap = 3;  // seconds
constexpr int kTeasingLeaps = 2;
constexpr float kRoughChase = 3.5f;  // how closely the camera may follow the second leap

struct Flight {
    float belowLength;
    float speed;
    float startX;
    float z;
};

// Ordered by length, because the first row that fits is taken. The infinite last row catches the
// longest fish.
constexpr Flight kFlights[] = {
    {0.5f, 1.7f, 3, 0.5f},
    {1, 3, 3.5f, 0.7f},
    {1.5f, 4, 4, 0.9f},
    {std::numeric_limits<float>::infinity(), 4.7f, 5, 1.1f},
};

// The search stops before the last row, so the result can be dereferenced even if nothing matched.
// A length of exactly 0.5 is not below 0.5 and takes the second row, with speed 3.
const Flight& FlightOf(float length) {
    return *std::find_if(std::begin(kFlights), std::end(kFlights) - 1,
                         [length](const Flight& flight) { return length < flight.belowLength; });
}

CameraCtrl_Main& MainCamera() {
    return *InGameCoreCtrl::Instance().m_CamMain;
}

}  // namespace

void FishCtrl::UpdateLineBreaking() {
    Target::m_fHookTotalTime = Time::Now() - Target::m_fHookBeginTime;
    _fTeasingWaitTime = 0;
    m_eFishState = FISH_STATE::Teasing;
}

// ---- Teasing

void FishCtrl::UpdateTeasing() {
    if (!m_animationFish) return;
    // A leap that was under way when the line broke plays out first, for at most kLongestLeap. If
    // m_bJump is still set afterwards, that leap counts as a teasing one and goes on to its last
    // phase.
    if (IsLeapPlaying()) {
        m_vFishPos = GetLureDummyPosition();
        _fTeasingWaitTime += Time::Delta();
        if (_fTeasingWaitTime > kLongestLeap) Vanish();
    } else if (Target::m_nJumpOdds < 1) {
        Vanish();
    } else if (Target::m_bJump) {
        MainCamera().SetbCamWobble(true);
        m_eFishState = FISH_STATE::TeasingPostJump;
    } else {
        m_iJumpCnt = 0;
        Target::m_bJump = true;
        SetZoomInTeasing();
        // Has to follow SetZoomInTeasing, which makes the leap the clip that SetAniSpeed acts on.
        SetAniSpeed(1);
        m_eFishState = FISH_STATE::TeasingPreJump;
    }
}

void FishCtrl::SetZoomInTeasing() {
    // Set before PlayAnimation, which places the model at m_vFishPos.
    m_vFishPos.x = 0;
    // Makes the UpdateParticle below spray at once; TakeOff arms the flag again when the mouth
    // crosses the line.
    m_bAniStart = true;
    PlayAnimation(FISH_ANI_TYPE::Jump);
    UpdateParticle();
    MainCamera().PlayCamToOut();
}

void FishCtrl::UpdateTeasingJump() {
    m_vFishPos = GetLureDummyPosition();
    if (HasDivedBack()) {
        Dive();
        VibratorCtrl::Instance()->Vibe(ViberatorArgs::gc_afterTeasing);
        m_eFishState = FISH_STATE::TeasingPostJump;
        // The next leap starts from this point, up to 3 farther out but not beyond the near zone.
        m_vFishPos.z = std::min(m_vFishPos.z + 3, FishDefData::fNearZoneDist);
    }
    UpdateParticle();
}

void FishCtrl::UpdateTeasingPostJump() {
    CorrectFishHeight();
    if (IsLeapPlaying()) return;
    Target::m_bJump = false;
    m_animationFish->Play(ClipOf(FISH_ANI_TYPE::Swim));

    const int landingType = Target::CurFishData()->m_iLandingType;
    const bool isKeyOrLitter = landingType == 2 || landingType == 3;
    // After the first leap the count is 1 and another follows; after the second it is 2 and the
    // fish flees. Landing types 2 and 3 flee after one leap.
    if (!isKeyOrLitter && ++m_iJumpCnt < kTeasingLeaps) return SetFishState(FISH_STATE::TeasingRecursive);
    m_eFishState = FISH_STATE::Flee;
    _GoFailView();
}

void FishCtrl::UpdateTeasingRecursive() {
    if (IsLeapPlaying()) {
        m_vFishPos = GetLureDummyPosition();
        return;
    }
    // Must precede PlayAnimation, which turns the model by m_bMoveRight. Beyond the side limit the
    // fish leaps back towards the middle.
    if (std::abs(m_vFishPos.x) > kSideLimit) Target::m_bMoveRight = m_vFishPos.x < 0;
    MainCamera().SetPursueVSpeed(Random::Range(0, 2) == 0 ? kRoughChase : InGameData::fChaseSoftVSpeed);
    PlayAnimation(FISH_ANI_TYPE::Jump);
    Target::m_bJump = true;
    m_eFishState = FISH_STATE::TeasingPreJump;
}

// Gone without a leap.
void FishCtrl::Vanish() {
    _fTeasingWaitTime = 0;
    Target::m_bJump = false;  // or it would lie still when it is hooked again
    m_tmFish->SetPosition(kZero);
    // Idle has no handler, so the fish stays put until another state is set.
    m_eFishState = FISH_STATE::Idle;
    _GoFailView();
}

void FishCtrl::_GoFailView() {
    InGameUICtrl::GetCtrl_Main()->ClosemHintTextBg();
    InGameUICtrl::GetCtrl_Fail()->Shit();
}

// ---- The flight

void FishCtrl::UpdateFlee() {
    // A fish of length 1.2 that moves right starts at x = -4 with speed 4 and is at 4 after two
    // seconds. This runs once, and UpdatePostFlee does the moving.
    const Flight& flight = FlightOf(Target::m_fFishLen);
    PlayAnimation(FISH_ANI_TYPE::Swim, WrapMode::Loop);
    m_fFleeSpeed = flight.speed;
    m_tmFish->SetPosition({Target::m_bMoveRight ? -flight.startX : flight.startX, 0, flight.z});
    m_bStruggle = true;
    // With no wait set, the first shake begins as soon as the fish passes m_fStrugglePos.
    m_fRandomTime = m_fStruggleTime = 0;
    m_fStrugglePos = Random::Range(-0.7f, 0.7f);
    m_eFishState = FISH_STATE::PostFlee;
}

void FishCtrl::UpdatePostFlee() {
    const float direction = Target::m_bMoveRight ? 1 : -1;
    Vec3 position = m_tmFish->Position();
    position.x += direction * Time::Delta() * m_fFleeSpeed;
    // Multiplying by the direction mirrors the test, so one value serves both ways: 0.3 means past
    // 0.3 when swimming right and past -0.3 when swimming left.
    if (direction * position.x > m_fStrugglePos) UnderWaterAnimation();
    m_tmFish->SetPosition(position);
}

// It shakes itself now and then.
void FishCtrl::UnderWaterAnimation() {
    // m_bStruggle means that a shake is due. Once it has begun, the wait stays expired, so each
    // frame looks whether the clip is over; then swimming resumes and a new wait of 1 to 1.7 s is
    // drawn.
    m_fStruggleTime += Time::Delta();
    if (m_fStruggleTime < m_fRandomTime) return;
    const std::string& shake = ClipOf(FISH_ANI_TYPE::Struggling);
    if (std::exchange(m_bStruggle, false)) {
        // The struggle near the boat loops this clip, and a looping one would never end the shake.
        m_animationFish->State(shake).wrap = WrapMode::Once;
        m_animationFish->CrossFade(shake);
    } else if (!m_animationFish->IsPlaying(shake)) {
        m_bStruggle = true;
        m_fRandomTime = Random::Range(1.0f, 1.7f);
        m_fStruggleTime = 0;
        m_animationFish->CrossFade(ClipOf(FISH_ANI_TYPE::Swim));
    }
}

}  // namespace nv
