// What may come with a catch: an item, a bottle of energy, or the prizes inside litter. The player collects
// it by touching the catch, and until then the window's buttons are covered.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing_ui/LitterPrize.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PropAwardData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/CameraSub.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/rewards/windows/ViewTiny_FishingProp.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/GameMask.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/GameMask"}, "the mask behind a catch");

constexpr Vec3 kSparklePosition{-0.072f, 3.6f, 0.5f};
constexpr int kCutOutWidth = 252;
constexpr int kCutOutHeight = 400;
constexpr Vec3 kCutOutCentre{-0.19f, 1000.1f, 7.5f};
constexpr int kHighestRarity = 5;

// A drop needs both an id and a non-zero count; if either is missing there is no item. The last
// roll must already be in place when the reveal ends.
bool HasDroppedItem() {
    const ResData_TryFish& roll = *UserInfo::m_lastFishRes;
    return !roll.m_strDropItemID.empty() && roll.m_iDropItemCount != 0;
}

// The energy event's bottles come only at the place that suits the player's level.
bool DrawsEnergyBottle(const CatchResult& result) {
    // The place is tested first, so nothing is drawn at random anywhere else. With both events on,
    // a catch that has the highest rarity and grade SS gets two draws: if the first fails, the
    // second still runs.
    if (WexoUtil::GetSceneIndexByLevel() != ScenePlaceData::SelectedStage()) return false;
    const auto isLucky = [] { return Random::Range(0, 10) < 5; };
    if (result._iFishRare == kHighestRarity && ViewTiny_Energy::IsEnergy && isLucky()) return true;
    return result._iFishGrade == static_cast<int>(FishGrade::FishGrade_SS) && ViewTiny_Energy::IsEnergySS &&
           isLucky();
}

// Where the hanging catch appears among the widgets.
Vec3 CatchOnScreen() {
    // The fish and the widgets are seen by different cameras. The fish's position becomes a screen
    // pixel through the main camera, and the UI camera turns that pixel back into a point, whose
    // depth is set to 0.
    const InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    const Vec2 pixel = core.m_CamMain->GetComponent<Camera>()->WorldToScreenPoint(core.m_goFish->Position());
    const Vec2 point = PreStart::Instance()->UI_camera->ScreenPointToRay(pixel).origin;
    return {point, 0};
}

void SayBagIsFull() {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->ContentText("_Gift_BagFull");
    dialog->Btn1Text("_GoTo");
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool go) {
        self->Hide();
        if (go) ViewTiny_Bag::Instance()->ShowGotoInMy(ViewTiny_Bag::kNoItem, BagViewItemType::All);
    };
    dialog->Show();
}

}  // namespace

// MainRun calls this last, with the cover still up from its start. The cover stays if there is
// something to collect and goes otherwise. A challenge gives no drop, whatever was rolled.
void ViewInGame_Success::_OnPlayFinish() {
    RenwuSystemManager::Instance().UpdateOnFightingEnd();
    if (!TUI_WorldSphere::sm_bChallenge &&
        (HasDroppedItem() || m_catch.IsSpecialItem() || DrawsEnergyBottle(m_catch))) {
        OpenDrop();
    } else {
        DropColliderEnable(false);
    }
}

void ViewInGame_Success::DropColliderEnable(bool isEnable) {
    m_btnDropCollider->GetNode().SetActive(isEnable);
}

void ViewInGame_Success::OpenDrop() {
    if (const auto effects = InGameCoreCtrl::Instance().m_ParticleCtrl)
        effects->TryShowEffect(ParticleEffType::Diaoluo, kSparklePosition);
    CameraSub::SetMaskCube(true);
    DropColliderEnable(true);
    m_bDropOpen = true;
    // CloseDrop does not set this back, so queued windows stay held after the touch.
    m_bUnLock = false;

    _gameMask = PreStart::Instance()->UI_camera->GetNode().GetOrAddComponent<GameMask>();
    _gameMask->InitMainSprite(kCutOutWidth, kCutOutHeight, kCutOutCentre);
    // Made only if none is held, so opening twice does not lay one mask over another.
    if (!_goGameMask) _goGameMask = Instantiate("UI/Common/GameMask", UISceneManager::IViewTiny());
    _goGameMask->Find("tapFish")->SetPosition(CatchOnScreen());
    bluehand->SetPosition(CatchOnScreen());
}

void ViewInGame_Success::CloseDrop() {
    m_bDropOpen = false;
    if (const auto effects = InGameCoreCtrl::Instance().m_ParticleCtrl)
        effects->StopEffect(ParticleEffType::Diaoluo);
    CameraSub::SetMaskCube(false);
    DropColliderEnable(false);
    // The hint must stop before the hand is hidden, or a hint still in its first second would show
    // the hand again after the drop has closed.
    m_hint.Stop();
    bluehand->SetActive(false);
    if (_goGameMask) _goGameMask->DestroyNow();
}

void ViewInGame_Success::_OnDropCollider() {
    // During the reveal the cover is up but the drop is not open, so touches are swallowed here
    // without effect.
    if (!m_bDropOpen) return;
    _gameMask->ClickGameMaskSprite();
    // One hint runs at a time. It lasts 2.2 seconds, and further touches within that time do not
    // start another.
    if (m_hint.IsDone()) m_hint = StartRoutine(OnBlueHand());
}

Routine ViewInGame_Success::OnBlueHand() {
    co_await Seconds(1);
    bluehand->SetActive(true);
    co_await Seconds(1.2f);
    bluehand->SetActive(false);
}

void ViewInGame_Success::OnTouchFish() {
    // CloseDrop clears this flag before anything is given, so a second touch cannot collect the
    // same drop again.
    if (!m_bDropOpen) return;
    CameraSub::SetDepth(1);
    CloseDrop();
    if (m_catch.IsSpecialItem()) {
        showPropAward();
    } else {
        StandardTrade::JudgeGetDropItem();
        UserInfo::Instance().CurCouponData.reset();
    }
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::DropItemGet);
}

void ViewInGame_Success::showPropAward() const {
    const auto row = std::ranges::find(GameData::ListPropAward, m_catch._strFishID, &PropAwardData::m_propID);
    if (row == GameData::ListPropAward.end()) return;

    // The prizes are drawn once, and the same list is shown and granted, so the popup matches what
    // the player receives.
    const std::vector<LitterPrize::Award> awards = LitterPrize::Draw(**row);
    const Ref<ViewTiny_FishingProp> popup = ViewTiny_FishingProp::Instance();
    popup->init((*row)->m_propID, awards);
    popup->Show();
    // Granting comes after the popup is shown, so the full-bag dialog follows the prizes.
    if (!LitterPrize::Grant(awards)) SayBagIsFull();
}

}  // namespace nv
