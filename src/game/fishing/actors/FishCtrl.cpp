/*
 * Takes over a fish model, prepares it over several frames, then runs one state handler per frame
 * to move the fish, play its clips and time its spray. OnUpdate first reacts to a change of state
 * by showing or hiding the model, then runs the handler, and last the cycle of the pull. The
 * fish's point m_vFishPos and the model's transform are separate, and the handlers copy one to the
 * other where the two must agree. The leap, dive and spray helpers serve both the fight and the
 * teasing after an escape, and talk to one another through m_bAniStart and m_bAniEnd. Init has to
 * come before the states run, because its routine finds the clips and the mouth that they use.
 */
#include "game/fishing/actors/FishCtrl.h"

#include <array>

#include "engine/render/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/FishAni.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/player/trades/LocalMsg.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/SceneEnvConfig.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

NV_COMPONENT(FishCtrl);

namespace {

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

// In these two states the renderer follows the mouth's height, set by OnUpdate, so CheckVisibility
// leaves it alone.
bool IsInTheAir(FISH_STATE state) {
    return state == FISH_STATE::Jumping || state == FISH_STATE::TeasingJump;
}

// Relies on the order of FISH_STATE: everything declared from PreLanding to LineBreaking is drawn,
// so a state inserted between them becomes visible too.
bool IsInSight(FISH_STATE state) {
    return state >= FISH_STATE::PreLanding && state <= FISH_STATE::LineBreaking;
}

// The height at which a leap counts as begun, and as over.
float TakeOffLine() {
    // m_fAfterJumpScale comes from SetFightingFishInfo, so the height fits the present fish only
    // once that has run.
    return InGameData::fUnderWaterDepth * TargetFishInfo::m_fAfterJumpScale;
}

// Clears the offset and turn of the first child, and the offset of its skeleton where there is
// one, so that placing the model's root places the body.
void Centre(Node& model) {
    const Ref<Node> body = model.Child(0);
    body->SetLocalPosition(kZero);
    body->SetLocalRotation(kNoRotation);
    if (const Ref<Node> skeleton = body->Find("Dummy01")) skeleton->SetLocalPosition(kZero);
}

// A model without a mouth is hooked at its middle.
Ref<Node> FindMouth(Ref<Node> model) {
    // The order matters for a model that has both nodes: yachi01 wins.
    for (const char* name : {"yachi01", "Dummy_mouth"}) {
        if (const Ref<Node> mouth = model->FindDescendant(name)) return mouth;
    }
    return Node::Create("Dummy_mouth", model);
}

}  // namespace

// ---- A new fish

void FishCtrl::Init(Ref<Node> tmFish, Vec3 vLurePos) {
    // TakeOff, UpdateParticle and StopParticle go by this field, so it must not keep the last clip
    // of the previous fish.
    m_eAniType = FISH_ANI_TYPE::Swim;
    TargetFishInfo::m_eCycleState = FIGHTING_LOOPSTATE::Nil;
    m_tmFish = tmFish;
    if (tmFish->Name().starts_with("Fi")) Centre(*tmFish);
    _fishRender = tmFish->GetComponentInChildren<Renderer>();
    _fishRender->SetEnabled(false);
    _fishRender->GetMaterial()->SetShader(&Shader::Get("Custom/FishInWater"));

    // A second Init can arrive while the setup of the previous fish still waits for a frame.
    // Stopping that routine keeps it from moving the session on for a fish that has been replaced.
    m_setUp.Stop();
    m_setUp = StartRoutine(SetUp(vLurePos));
    FishAllCtrl::s_facCurr =
        TUI_WorldSphere::sm_bChallenge ? LocalMsg::s_facChallengeCtrl : LocalMsg::s_facNormalCtrl;
}

// InvalidState keeps OnUpdate out of RunState and RunCycle while clips, mouth and scale are being
// found. The routine ends by changing the session's state and leaves the fish's own state as it
// is.
Routine FishCtrl::SetUp(Vec3 vLurePos) {
    m_eFishState = FISH_STATE::InvalidState;
    m_vFishPos = {vLurePos.x, SceneEnvConfig::vFishDefaultPos.y, vLurePos.z};
    m_tmFish->SetPosition(kZero);
    co_await NextFrame();

    m_animationFish = m_tmFish->GetComponentInChildren<Animation>();
    WexoUtil::LayerToFish(&m_animationFish->GetNode());
    co_await NextFrame();

    m_tmLureDummy = FindMouth(m_tmFish);
    m_tmLureDummy->SetTag("LureDummy");
    co_await NextFrame();

    // Needs m_animationFish from above, because it sets the wrap mode of the clips.
    SetFightingFishInfo();
    co_await Seconds(0.1f);
    co_await NextFrame();

    // Fast mode skips the bite and the fight: the camera starts its chase, and a frame later the
    // session goes straight to Landing.
    if (!ViewInner_InGameAction::FishingFastMode) {
        InGameStateCtrl::SETCurrent(STATE_INGAME::Hooking);
        co_return;
    }
    Core().m_CamMain->SetMainCamState(MAIN_CAM_STATE::FishChase);
    co_await NextFrame();
    InGameStateCtrl::SETCurrent(STATE_INGAME::Landing);
}

void FishCtrl::SetFightingFishInfo() {
    static constexpr std::array kSizeByGrade{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    const float species = TargetFishInfo::CurFishData()->m_fModelScale;
    // The clamp keeps the index inside the six entries: grade 3 reads entry 2, which is 1.2, while
    // grade 0 counts as 1 and grade 9 as 6.
    const float grade = kSizeByGrade[Clamp(TargetFishInfo::m_nFishGrade, 1, 6) - 1];
    // A species scale of 0.4 at grade 3 gives 0.4 * 1.2 * 1.6 = 0.768. At grade 6 it would be 0.96
    // and is cut to 0.85. The radius below is taken from the uncut product, so it still tells
    // those fish apart.
    const float scale = Clamp(species * grade * 1.6f, 0.45f, 0.85f);
    m_tmFish->SetLocalScale(scale);
    TargetFishInfo::m_fAfterJumpScale = scale * species;
    TargetFishInfo::m_fFishRad = species * grade * 0.5f;
    TargetFishInfo::DeriveFromRoll();

    // A leap has to end by itself, since the end of its clip also ends its phases. The other two
    // may still be looping from earlier use.
    for (const FISH_ANI_TYPE type : {FISH_ANI_TYPE::Swim, FISH_ANI_TYPE::Jump, FISH_ANI_TYPE::Struggling})
        m_animationFish->State(ClipOf(type)).wrap = WrapMode::Once;
    // Plans the first target from m_vFishPos.x, which SetUp has already put at the lure.
    ResetMovementVariable();
}

// ---- Each frame

void FishCtrl::OnDestroy() {
    // The time scale is global and would outlast this controller, so a scene left during the lift
    // gets its normal speed back here.
    if (m_eFishState == FISH_STATE::Lifting) Time::SetScale(1);
    ElementCtrl::OnDestroy();
}

void FishCtrl::OnUpdate() {
    if (!m_tmFish) return;
    // Handlers change the state later in the frame, so the reaction comes with the next update,
    // once per change.
    if (std::exchange(_ePreState, m_eFishState) != m_eFishState) CheckVisibility();
    // Comes after CheckVisibility to have the last word: while the leap plays, the model is drawn
    // just as long as its mouth is above the water.
    if (m_eAniType == FISH_ANI_TYPE::Jump && IsLeapPlaying())
        _fishRender->SetEnabled(GetLureDummyPosition().y > 0);
    if (m_eFishState == FISH_STATE::InvalidState) return;
    RunState();
    // Runs after the state, so a cycle that a handler has just chosen already takes effect in this
    // frame.
    RunCycle();
}

void FishCtrl::RunState() {
    using enum FISH_STATE;
    switch (m_eFishState) {
        case Ready: return UpdateReady();
        case Hooking: return UpdateBiteLure();
        case RunAway: return UpdateRunAway();
        case Fighting: return UpdateFighting();
        // TakeOff copies the mouth into m_vFishPos even while it is still waiting, so the line's
        // end follows the mouth from the first frame of the clip.
        case PreJumping: TakeOff(Jumping); return Core().m_ElementCtrl_Line->SetEndPointPosition(m_vFishPos);
        case Jumping: return UpdateJumping();
        case PostJumping: return UpdatePostJumping();
        case PreLanding: return UpdatePreLanding();
        case Struggling: return UpdateStruggling();
        case Landing: return UpdateLanding();
        case Lifting: return UpdateLifting();
        case WhiteOut: return UpdateWhiteOut();
        case Hanging: return UpdateHanging();
        case PostHanging: return UpdatePostHanging();
        case LineBreaking: return UpdateLineBreaking();
        case Teasing: return UpdateTeasing();
        case TeasingRecursive: return UpdateTeasingRecursive();
        case TeasingPreJump: return TakeOff(TeasingJump);
        case TeasingJump: return UpdateTeasingJump();
        case TeasingPostJump: return UpdateTeasingPostJump();
        case Flee: return UpdateFlee();
        case PostFlee: return UpdatePostFlee();
        default: return;
    }
}

void FishCtrl::CheckVisibility() {
    if (!IsInTheAir(m_eFishState)) _fishRender->SetEnabled(IsInSight(m_eFishState));

    const STATE_INGAME session = InGameStateCtrl::GETCurrent();
    const bool isFighting = session == STATE_INGAME::Braking || session == STATE_INGAME::Fighting;
    // A leap is outside IsInSight as well, so it gets here and hides the bubble; the state after
    // the leap brings it back.
    if (Tut_Switch::sm_bTutorialDrag && isFighting && !IsInSight(m_eFishState))
        ShowDragLesson(!IsInTheAir(m_eFishState));
}

// The lesson's bubble and the gauges make way for a leap.
void FishCtrl::ShowDragLesson(bool show) {
    const Ref<ViewInner_InGameFighting> panel = InGameUICtrl::InGameFighting();
    SubCtrl_HpDamage& bar = *panel->hpBar;
    for (Node* node : {&bar.m_wHPWidget->GetNode(), &bar.m_lblHPDesc->GetNode(), &bar.m_sprHPBG->GetNode(),
                       &bar.m_sprHPArrow->GetNode(), &panel->tension->GetNode(), &panel->lineBar->GetNode()})
        node->SetActive(show);
    bar.m_wHPWidget->SetAlpha(show ? 1 : 0);
    if (!show) return bar.Hide();
    SetDragLessonText(TargetFishInfo::m_eCycleState == FIGHTING_LOOPSTATE::TempGroggyCycle);
    bar.Show();
}

void FishCtrl::SetDragLessonText(bool isGroggy) {
    // The groggy routine calls this in ordinary fights too, hence the check here.
    if (!Tut_Switch::sm_bTutorialDrag) return;
    const char* key = isGroggy ? "Draghook_teaching_04" : "Draghook_teaching_02";
    InGameUICtrl::InGameFighting()->hpBar->m_lblHPDesc->SetText(LocalizationFish::Get(key));
}

// If the state is set to Fighting during a pause, a second pause stores Fighting; if it is still
// Idle, the stored state stays.
void FishCtrl::Pause() {
    SetAniSpeed(0);
    // A second pause must not forget what the first one interrupted.
    if (!m_bPauseState || m_eFishState != FISH_STATE::Idle) m_eOldFishState = m_eFishState;
    m_eOldFishHp = TargetFishInfo::m_fCurHP;
    m_bPauseState = true;
    m_eFishState = FISH_STATE::Idle;
}

void FishCtrl::ResumeWithOutJump() {
    SetAniSpeed(1);
    TargetFishInfo::m_fCurHP = m_eOldFishHp;
    // A stored Idle is not written back, so a state that was set during the pause stands.
    if (m_eOldFishState != FISH_STATE::Idle) m_eFishState = m_eOldFishState;
    m_bPauseState = false;
}

// ---- Clips

const std::string& FishCtrl::ClipOf(FISH_ANI_TYPE eType) {
    // The enum's value is the index, so the order of FISH_ANI_TYPE is tied to that of the names.
    return FishAni::TryAnimName().at(static_cast<int>(eType));
}

// eMode has no effect on a leap, which keeps the Once it got at setup. For a leap the depth must
// be written before the model is placed from m_vFishPos; Swim turns the model but leaves it where
// it is.
void FishCtrl::PlayAnimation(FISH_ANI_TYPE eType, WrapMode eMode) {
    using enum FISH_ANI_TYPE;
    if (eType == Swim || eType == Struggling) m_animationFish->State(ClipOf(eType)).wrap = eMode;
    if (eType == Swim || eType == Jump)
        m_tmFish->SetEulerAngles({0, TargetFishInfo::m_bMoveRight ? 90 : -90, 0});
    if (eType == Jump) m_vFishPos.y = InGameData::fFishJumpDepth * TargetFishInfo::m_fAfterJumpScale;
    if (eType == Jump || eType == Struggling) m_tmFish->SetPosition(m_vFishPos);
    m_eAniType = eType;
    m_animationFish->Play(ClipOf(eType));
}

// The type is set first, because SetAniSpeed acts on the clip of m_eAniType.
void FishCtrl::CrossFade(FISH_ANI_TYPE eType, float speed) {
    m_eAniType = eType;
    SetAniSpeed(speed);
    m_animationFish->CrossFade(ClipOf(eType));
}

void FishCtrl::StopAnimation() {
    m_animationFish->Stop();
}

void FishCtrl::SetAniSpeed(float fSpeed) {
    if (m_animationFish && m_animationFish->HasClip(ClipOf(m_eAniType)))
        m_animationFish->State(ClipOf(m_eAniType)).speed = fSpeed;
}

// ---- Leaps. The end of the clip also ends each phase, should a model's mouth never cross the line.

bool FishCtrl::IsLeapPlaying() const {
    return m_animationFish && m_animationFish->IsPlaying(ClipOf(FISH_ANI_TYPE::Jump));
}

// Called anew each frame until the mouth rises above the line or the clip is over. It clears
// m_bAniEnd so that a flag left from earlier can't bring the splash of the fall too soon.
void FishCtrl::TakeOff(FISH_STATE airborne) {
    m_vFishPos = GetLureDummyPosition();
    if (m_vFishPos.y <= TakeOffLine() && IsLeapPlaying()) return;
    m_bAniEnd = false;
    m_bAniStart = true;
    if (m_eAniType == FISH_ANI_TYPE::Jump) Core().PlayEffectSound(INGAME_EFFECT_SOUND::FishJump);
    m_eFishState = airborne;
}

// Reads m_vFishPos, so the caller has to copy the mouth there first.
bool FishCtrl::HasDivedBack() const {
    return m_vFishPos.y < TakeOffLine() || !IsLeapPlaying();
}

// Only arms the splash. The caller's UpdateParticle, later in the same frame, shows it.
void FishCtrl::Dive() {
    Core().m_CamMain->SetbCamWobble(true);
    Core().PlayEffectSound(INGAME_EFFECT_SOUND::FishDive);
    m_bAniEnd = true;
}

// ---- Spray

void FishCtrl::UpdateParticle() {
    ParticleEffManager& effects = *Core().m_ParticleCtrl;
    const Vec3 mouth = GetLureDummyPosition();
    if (m_eAniType == FISH_ANI_TYPE::Jump) {
        // Taking the flag clears it, so a spray shows once. If both flags are set, the take-off
        // goes first and the other waits for the next call.
        if (std::exchange(m_bAniStart, false))
            effects.TryShowEffect(ParticleEffType::Jump, {mouth.x, InGameData::fUnderWaterDepth, mouth.z});
        else if (std::exchange(m_bAniEnd, false))
            effects.TryShowEffect(ParticleEffType::FallInWater, {mouth.x, 0, mouth.z});
    }
    if (m_eAniType != FISH_ANI_TYPE::Struggling) return;

    // Here the flags say which crossing is awaited. Both start out set: a mouth at 0.1 starts the
    // spray and leaves only m_bAniEnd, then one at -0.1 stops it and leaves only m_bAniStart. At
    // exactly 0 nothing changes.
    const bool isAtSurface = m_eFishState == FISH_STATE::Struggling;
    if (isAtSurface && m_bAniStart && mouth.y > 0) {
        m_bAniEnd = true;
        m_bAniStart = false;
        effects.TryShowEffect(ParticleEffType::Rewind, m_tmFish->Position());
        effects.StopEffect(ParticleEffType::SmallMoveHor);
    } else if (isAtSurface && m_bAniEnd && mouth.y < 0) {
        m_bAniEnd = false;
        m_bAniStart = true;
        effects.StopEffect(ParticleEffType::Rewind);
    }
    // Half the scale is taken off z, so a fish of scale 0.8 has its spray 0.4 in front of the
    // mouth.
    effects.MoveEffect(ParticleEffType::Rewind, {mouth.x, 0.1f, mouth.z - m_tmFish->LocalScale().x * 0.5f});
}

// Goes by the current clip, so it has to be called before PlayAnimation changes to another one.
void FishCtrl::StopParticle() {
    if (m_eAniType == FISH_ANI_TYPE::Struggling) Core().m_ParticleCtrl->StopEffect(ParticleEffType::Rewind);
    if (m_eAniType == FISH_ANI_TYPE::Jump) Core().m_ParticleCtrl->StopEffect(ParticleEffType::Jump);
}

}  // namespace nv
