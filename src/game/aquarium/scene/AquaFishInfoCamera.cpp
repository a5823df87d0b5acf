/*
 * Runs the close-up of a single fish as a small state machine: gliding in, shown, closing.
 * ShowFishInfo borrows the fish object from AquaCoreCtrl, keeps its place and scale, and stops its
 * swimming; OnUpdate then moves or spins it by phase. GiveBack ends the loan, either after the
 * closing glide or when another fish is asked for. The phase means something only while a fish is
 * held.
 */
#include "game/aquarium/scene/AquaFishInfoCamera.h"

#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/aquarium/scene/SwimmingFish.h"
#include "game/aquarium/widgets/UI_BlackPanel.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Aquarium/InAquarium/UI_BlackPanel"}, "the panel behind a fish's card");

constexpr float kStartX = 0.2f;
constexpr float kReturnX = 7;  // a fish comes back from the side
constexpr float kGlideRate = 6.5f;
constexpr float kArrived = 0.01f;
constexpr float kShownClipSpeed = 0.5f;
constexpr float kSwimmingClipSpeed = 0.7f;
constexpr float kSpinPerPixel = -60;
constexpr float kFastestSpin = 450;

}  // namespace

NV_COMPONENT(AquaFishInfoCamera);

void AquaFishInfoCamera::CreateBlackPanel() {
    if (UI_BlackPanel::Instance) return;
    const Ref<UI_BlackPanel> panel =
        Instantiate<UI_BlackPanel>("UI/Aquarium/InAquarium/UI_BlackPanel", UISceneManager::IViewScene());
    panel->GetNode().SetActive(false);
}

bool AquaFishInfoCamera::ShowFishInfo(const FishingAquaFish& record) {
    // The fish is tested as well as the phase, since one destroyed during its glide leaves
    // GlidingIn behind and must not block the next.
    if (m_fish && m_phase == Phase::GlidingIn) return false;
    // Comes before the origin is read. If the same fish is asked for again, its close-up scale
    // would otherwise be kept as its normal one.
    if (m_fish) GiveBack();
    m_fish = AquaCoreCtrl::Instance->GetFishObject(record);
    if (!m_fish) return false;

    Node& node = m_fish->GetNode();
    m_originPosition = node.LocalPosition();
    m_originScale = node.LocalScale();

    const Data_AquaFish& style = SwimmingFish::StyleOf(record.m_strFishID);
    m_vTargetCenterPos = {style.m_fPosXFishInfo, style.m_fPosYFishInfo, style.m_fPosZFishInfo};
    // Differs from the centre in x alone, so the fish slides in and out sideways.
    m_vTargetEndPos = {kStartX, style.m_fPosYFishInfo, style.m_fPosZFishInfo};
    node.SetLocalPosition(m_vTargetEndPos);
    node.SetLocalEuler({style.m_fRotXFishInfo, style.m_fRotYFishInfo, style.m_fRotZFishInfo});
    node.SetLocalScale(style.m_fScaleFishInfo * m_fish->GrownShare());
    // Out of MoveFree the fish neither swims nor checks its growth, which leaves its position to
    // the glide.
    m_fish->m_enFishState = AquaFishState::Show;
    m_fish->SetClipSpeed(kShownClipSpeed);
    m_spinRate = 0;
    m_phase = Phase::GlidingIn;
    return true;
}

void AquaFishInfoCamera::OnUpdate() {
    if (!m_fish) return;
    switch (m_phase) {
        case Phase::GlidingIn:
            if (Glide(m_vTargetCenterPos)) m_phase = Phase::Shown;
            break;
        case Phase::Shown: Spin(); break;
        case Phase::Closing:
            if (Glide(m_vTargetEndPos)) GiveBack();
            break;
    }
}

// True once it has arrived.
bool AquaFishInfoCamera::Glide(Vec3 target) {
    Node& node = m_fish->GetNode();
    // Covers a share of the remaining way each frame, about 0.11 at 60 frames a second. The steps
    // shrink towards the target, so arrival is judged with a tolerance.
    node.SetLocalPosition(Lerp(node.LocalPosition(), target, kGlideRate * Time::Delta()));
    return MathUtil::IsVector3ValueEqual(node.LocalPosition(), target, kArrived);
}

// Once let go, the spin dies down, and stops as the fish passes a quarter turn.
void AquaFishInfoCamera::Spin() {
    const auto& finger = Input::Pointer();
    // A drag of 3 pixels in a frame gives -180 degrees a second; 10 pixels would give -600 and are
    // held to -450. A finger that rests gives 0 and stops the fish.
    if (finger.down) m_spinRate = Clamp(kSpinPerPixel * finger.delta.x, -kFastestSpin, kFastestSpin);
    m_fish->GetNode().Rotate({0, m_spinRate * Time::Delta(), 0});
    if (finger.down) return;

    m_spinRate = Lerp(m_spinRate, 0.f, Time::Delta());
    // True in the first degree after 0, 90, 180 or 270. At 60 frames a second a rate of 450 moves
    // 7.5 degrees a frame and can step over it; below 60 it cannot.
    if (Repeat(m_fish->GetNode().LocalEuler().y, 90) < 1) m_spinRate = 0;
}

void AquaFishInfoCamera::GiveBack() {
    // Only height and depth are restored; x is set to the side, from where the fish swims in
    // again.
    m_fish->GetNode().SetLocalPosition({kReturnX, m_originPosition.y, m_originPosition.z});
    m_fish->GetNode().SetLocalScale(m_originScale);
    m_fish->m_enFishState = AquaFishState::MoveFree;
    m_fish->SetClipSpeed(kSwimmingClipSpeed);
    m_fish = nullptr;
}

}  // namespace nv
