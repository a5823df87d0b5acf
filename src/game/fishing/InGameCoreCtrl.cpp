/*
 * Opens and closes a visit, and swaps the models it owns. Enter resets time and state and puts the
 * loading back at its first step; the steps then call LoadRod, LoadReel and LoadLure in that
 * order, since the reel hangs on the rod's guide and the line joins rod and lure. Each loader
 * destroys its old model first, so it also serves for a change of equipment. The fish comes later,
 * through TryFish. The sound calls do nothing while there is no sound object.
 */
#include "game/fishing/InGameCoreCtrl.h"

#include "engine/core/Log.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "game/fishing/CreateFish.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/SpecialData.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/GameElementCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/items/EquipInfo.h"
#include "game/items/EquipUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

constexpr int kRodQueue = 3050;
constexpr int kFishQueue = 3200;
constexpr Vec3 kReelOnSeat{-90, -90, 0};

// Takes the reference itself, so the caller's member is emptied too. An empty one is fine, which
// lets the loaders call this on a first load.
void DestroyModel(Ref<Node>& model) {
    if (model) model->Destroy();
    model = nullptr;
}

// The model of the equipped item of one kind, or else that kind's plainest.
template <class Row>
Ref<Node> LoadEquipped(PropType kind, std::string Row::* modelName, const std::string& folder,
                       const std::string& baseModel, Ref<Node> parent) {
    // The cast gives null both for an empty slot and for an item of another kind; either way the
    // base model is shown without a warning.
    if (const Row* row = dynamic_cast<const Row*>(EquipInfo::GetCurProp(kind))) {
        const std::string path = folder + row->*modelName;
        if (Model::Exists(path)) return Model::Instantiate(path, parent);
        Log::Warning("no model {}: showing {}", path, baseModel);
    }
    return Model::Instantiate(folder + baseModel, parent);
}

// Changes just the first renderer found under the model; a model without one is left alone.
void SetRenderQueue(const Node& model, int queue) {
    if (const Ref<Renderer> renderer = model.GetComponentInChildren<Renderer>())
        renderer->SetRenderQueue(queue);
}

// The order decides: the Christmas event wins over the last catch result, which counts only in
// normal mode and if there is one. Otherwise it is the target fish.
std::string HookedFishId() {
    if (TUI_WorldSphere::sm_bChristmasActivities) return LocalMsg::GetChristmasFishID();
    if (InGameInfo::IsNormalMode() && UserInfo::m_lastFishRes) return UserInfo::m_lastFishRes->m_strFishID;
    return TargetFishInfo::CurFishData()->m_strID;
}

}  // namespace

void InGameCoreCtrl::Enter() {
    m_bLoadingEnd = false;
    LocalMsg::Init();
    Atmosphere::Current().fog = false;
    Resume();
    EquipUtil::SetEquipInfo();
    _eLoadingState = LOADING_STATE::LoadTimeQuest;
    m_tmParentForInGame = Node::Create("InGameParent");
    TakeSceneObject();
    // UpdateProgressRate releases this hold, once, when the bar is full.
    m_bLockInput = true;
}

void InGameCoreCtrl::Exit() {
    Atmosphere::Current().fog = false;
    Time::SetScale(1);  // a lesson or the landing may have held it
    InGameStateCtrl::SETCurrent(STATE_INGAME::Init);
    // Pointers to the members, so that DestroyModel empties the members and not copies. The boat,
    // which carries the fish's controller, goes last.
    for (Ref<Node>* model : {&m_goFish, &m_goLure, &m_goReel, &m_goRod, &m_objBoat}) DestroyModel(*model);
}

void InGameCoreCtrl::Resume() {
    Time::SetScale(1);
    InGameInfo::m_bAllPause = false;
    // Enter gets here before LoadCamera has run, so there may be no camera yet.
    if (InGameInfo::m_bUseStunOk && m_CamMain) m_CamMain->SetbCamWobble(true);
}

float InGameCoreCtrl::GetReelRotAngle() const {
    return InGameUICtrl::GetCtrl_Main()->GetReelRotAngle();
}

bool InGameCoreCtrl::IsPauseForBeginner() const {
    return m_ElementCtrl_Fish && m_ElementCtrl_Fish->IsPauseForBeginner;
}

// Call it only once TryFish has made the fish's controller: with none, the test below answers
// false and does not stop the call.
void InGameCoreCtrl::PauseForBeginner() {
    if (IsPauseForBeginner()) return;
    m_ElementCtrl_Fish->IsPauseForBeginner = true;
    m_ElementCtrl_Fish->Pause();
    m_ElementCtrl_Rod->Pause();
}

void InGameCoreCtrl::ResumeAfterBeginner() {
    m_ElementCtrl_Fish->IsPauseForBeginner = false;
    m_ElementCtrl_Fish->ResumeWithOutJump();
    m_ElementCtrl_Rod->Resume();
}

void InGameCoreCtrl::LoadRod() {
    DestroyModel(m_goRod);
    m_goRod = LoadEquipped(PropType::PT_Rod, &PropData_Rod::m_strModel, "Item/Rod/Prefabs/", "Rod_0001_01",
                           m_tmParentForInGame);
    m_goRod->SetPosition(SpecialData::vRodInitPos);
    m_goRod->SetEulerAngles(SpecialData::vRodInitRot);
    SetRenderQueue(*m_goRod, kRodQueue);
    // The controller belongs to the new model, so the line still has the old rod's guide until
    // ChangeFishLine is called.
    m_ElementCtrl_Rod = GameElementCtrl::Instance()->AddOnce<RodCtrl>(*m_goRod);
    m_ElementCtrl_Rod->Init();
}

void InGameCoreCtrl::LoadReel() {
    DestroyModel(m_goReel);
    m_goReel = LoadEquipped(PropType::PT_Reel, &PropData_Reel::m_strReelModel, "Item/Reel/Prefabs/",
                            "Sr_0001_01", m_ElementCtrl_Rod->GetReelGuide());
    m_goReel->SetLocalEuler(kReelOnSeat);
}

void InGameCoreCtrl::LoadLure() {
    DestroyModel(m_goLure);
    m_goLure = LoadEquipped(PropType::PT_Lure, &PropData_Lure::m_strModel, "Item/Lure/Prefabs/",
                            "Bait_0001_01", m_tmParentForInGame);
    m_ElementCtrl_Lure = GameElementCtrl::Instance()->AddOnce<LureCtrl>(*m_goLure);
    m_ElementCtrl_Lure->Init();
}

void InGameCoreCtrl::ChangeFishLine() {
    // Before the line is loaded there is nothing to change: LoadFishLine will hand it the same rod
    // and lure.
    if (m_ElementCtrl_Line) m_ElementCtrl_Line->ChangeFishLine(m_ElementCtrl_Rod->m_tmGuide, m_goLure);
}

void InGameCoreCtrl::ActiveEquipment(bool bActive) {
    for (const Ref<Node>& model : {m_goLure, m_goReel, m_goRod}) {
        if (model) model->SetActive(bActive);
    }
    if (!m_ElementCtrl_Line) return;
    m_ElementCtrl_Line->RenderLine(bActive);
    m_ElementCtrl_Line->RenderGuideLine(bActive);
}

void InGameCoreCtrl::TryFish() {
    TryClearFish();
    CreateFish::LoadFish(HookedFishId(), FishShaderMode::normal, [this](Ref<Node> model) {
        // With no model, m_goFish stays empty, as TryClearFish left it.
        if (!model) return;
        m_goFish = model;
        SetRenderQueue(*model, kFishQueue);
        // The controller sits on the boat and not on the fish, so it outlives each fish; later
        // fish only go through Init again.
        if (!m_ElementCtrl_Fish)
            m_ElementCtrl_Fish = GameElementCtrl::Instance()->AddOnce<FishCtrl>(*m_objBoat);
        m_ElementCtrl_Fish->Init(model, m_goLure->Position());
    });
}

void InGameCoreCtrl::TryHideFish() {
    if (m_goFish) WexoUtil::LayerToFish(m_goFish);
}

void InGameCoreCtrl::TryClearFish() {
    DestroyModel(m_goFish);
}

void InGameCoreCtrl::PlayEnvirSound() {
    if (m_SoundObject) m_SoundObject->PlayEnvirSound(Sound_Type::Ingame_Enviro);
}

void InGameCoreCtrl::StopEnvirSound() {
    if (m_SoundObject) m_SoundObject->StopEnvirSound(Sound_Type::Ingame_Enviro);
}

void InGameCoreCtrl::PlayFightingSound() {
    if (m_SoundObject) m_SoundObject->PlayFightingSound();
}

void InGameCoreCtrl::StopFightingSound() {
    if (m_SoundObject) m_SoundObject->StopFightingSound();
}

void InGameCoreCtrl::PlayEffectSound(INGAME_EFFECT_SOUND sound) {
    if (m_SoundObject) m_SoundObject->PlayEffectSound(sound);
}

void InGameCoreCtrl::StopEffectSound(INGAME_EFFECT_SOUND sound) {
    if (m_SoundObject) m_SoundObject->StopEffectSound(sound);
}

void InGameCoreCtrl::SafeStopAllEffectSound() {
    // Relies on the sounds being numbered from 0 without gaps, with EFFECT_SOUND_MAX after the
    // last.
    for (int sound = 0; sound < static_cast<int>(INGAME_EFFECT_SOUND::EFFECT_SOUND_MAX); ++sound)
        SafeStopEffectSound(static_cast<INGAME_EFFECT_SOUND>(sound));
}

void InGameCoreCtrl::ChangeSoundVolume() {
    if (!m_SoundObject) return;
    // A channel that the player has switched off is not adjusted here.
    if (UserInfo::SetData().m_bBgMusic) m_SoundObject->AdjustVolumeBGM(SCENE_PROC::InGame);
    if (UserInfo::SetData().m_bEffect) m_SoundObject->AdjustVolumeSFX(SCENE_PROC::InGame);
}

}  // namespace nv
