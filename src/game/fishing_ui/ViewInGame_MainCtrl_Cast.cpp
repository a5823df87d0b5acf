/*
 * Takes the player from a tap on the idle reel to a cast, or to a notice that says what stands in
 * the way. PressWhileReady goes by m_eReelState: the first tap passes through the checks in
 * JudgeCast, and a second one stops the meter. New players and challenges skip the meter through
 * IsLesson1Cast; otherwise the state becomes Pointer_Show, whose action starts
 * _DoCastingPointerShow, and the meter is given OnCastJudged to call. Both ways meet there. The
 * equipment and full-tank dialogs share m_bOnPopInfo, which keeps one from opening over the other
 * and has to be cleared when they close.
 */
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/windows/ViewTiny_BuyAqua.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_CountDown.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_CastingFail.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/foundation/tables/GameData.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/UIBuyManager.h"
#include "game/tutorial/textuiColl.h"

namespace nv {

namespace {

constexpr int kCastEnergy = 5;  // the cast's one point, and the four of a landing
constexpr int kLargestTank = 20;
constexpr int kStunLessonCatch = 4;  // the last at which the hand shows the way to cast
constexpr float kMeterDelay = 0.3f;
constexpr float kMeterLessonHintY = 617;
constexpr Vec3 kHintPosition{0, 388, 0};
constexpr Vec2 kCastHintPlate{570, 126};
constexpr float kContinueRoom = 44;  // what the cast hint's plate grows down by to hold the call to tap

int CatchCount() {
    return UserInfo::PlayData().m_nCatchCnt;
}

bool CanGrow(std::string_view tank) {
    // An unknown tank has no row and counts as one that cannot grow, as does a tank whose row
    // already allows 20 or more.
    const Data_Aquarium* row = GameData::GetAquarium(tank);
    return row && row->m_iMaxCount < kLargestTank;
}

void GoToAquarium() {
    Data_AquaCur::m_bShowArrow = true;
    Data_AquaCur::m_eLastType = SCENEType::UI_InGame;
    Data_AquaCur::SetCurAquaID(UserInfo::AquaData().m_strMainAquaID);
    UISceneManager::Instance()->ChangeScene(SCENEType::View_AquariumTop);
}

void HideBeginnerHint() {
    if (textuiColl::instan) textuiColl::instan->text->GetNode().SetActive(false);
}

}  // namespace

void ViewInGame_MainCtrl::PressWhileReady() {
    if (m_eReelState == REEL_STATE::ReadyToCast) return JudgeCast();
    // Presses in other states are ignored. From Pointer_Hit the state moves to Cast_Ok at once, so
    // a double tap counts as one, and DoCast_OK ends the meter on the next RunState.
    if (m_eReelState != REEL_STATE::Pointer_Hit) return;

    m_eReelState = REEL_STATE::Cast_Ok;
    if (CatchCount() != kFirstMeteredCatch) return;
    InGameUICtrl::GetCtrl_CastPower()->TutCtrlResume();
    m_goCastPowerArrow->SetActive(false);
    m_lblCastPower->GetNode().SetActive(false);
}

// The gate. Whatever refuses the cast tells the player why.
void ViewInGame_MainCtrl::JudgeCast() {
    // The checks run from left to right and stop at the first refusal, so one notice appears at a
    // time. CheckBagFullSlot answers true when it refuses, the other two when they pass.
    if (CheckBagFullSlot() || !CheckEquipment() || !CheckEnergy()) return;
    if (TUI_WorldSphere::sm_bChallenge) return IsLesson1Cast();
    // Full tanks stop an ordinary cast but not a challenge, which has already returned.
    if (UserInfo::AquaData().IsFullAqua()) return ShowView();
    // With 5 catches the cast goes straight out, with 6 the meter comes with its lesson, and from
    // 7 on the meter comes alone.
    if (CatchCount() < kFirstMeteredCatch) return IsLesson1Cast();

    m_eReelState = REEL_STATE::Pointer_Show;
    if (CatchCount() == kFirstMeteredCatch) BeginCastLesson();
}

bool ViewInGame_MainCtrl::CheckBagFullSlot() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    if (std::ssize(player.m_listProp) < player.m_nBagSlot) return false;
    SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
    return true;
}

bool ViewInGame_MainCtrl::CheckEquipment() {
    const UserInfo::CastingFaults faults = UserInfo::Instance().CheckCastingEquip();
    if (!faults.Any()) return true;
    if (m_bOnPopInfo) return false;
    // While this is set, OnReelPress goes no further than showing the press; the dialog's callback
    // clears it.
    m_bOnPopInfo = true;
    SingleView<ViewTiny_CastingFail>::Instance()->ShowIt(faults,
                                                         Bind(this, [this] { m_bOnPopInfo = false; }));
    return false;
}

bool ViewInGame_MainCtrl::CheckEnergy() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    const bool isChristmas = TUI_WorldSphere::sm_bChristmasActivities;
    // At Christmas one unit is enough; otherwise 5 are needed, so 4 are refused.
    if (isChristmas ? player.ChristmasEnergy() > 0 : player.Energy() >= kCastEnergy) return true;
    if (isChristmas) {
        PreStart::EasySmallMark("_Cap_NotEnough");  // no shop sells these
    } else {
        PreStart::WeXo_EnergyMark();
    }
    // JudgeReelPressOn has already set this, and a refused tap must not count as reeling.
    m_bReelBtnDn = false;
    return false;
}

// The cast without the meter.
void ViewInGame_MainCtrl::IsLesson1Cast() {
    const bool isChallenge = TUI_WorldSphere::sm_bChallenge;
    if (isChallenge) {
        InGameUICtrl::GetCtrl_CountDown()->StartCounting();
        DD::Old("挑战模式的抛竿次数");
    }
    // No meter runs here to call this, so it is called directly: it hides the captions and starts
    // the button's pulse.
    OnCastJudged();
    InGameCoreCtrl::SafePlayEffectSound(INGAME_EFFECT_SOUND::CastB);
    InGameCoreCtrl::Instance().m_ElementCtrl_Rod->SetRodState(ROD_STATE::WindUp);
    InGameUICtrl::InGameAction()->ActiveOnCast();
    if (isChallenge) SingleView<ViewTiny_TiggerStartFishShow>::Instance()->Close();
}

// The meter gives the reel back when it has stopped itself at the top.
void ViewInGame_MainCtrl::BeginCastLesson() {
    m_goCastPowerArrow->SetActive(true);
    m_lblCastPowerArrowDesc->SetKey("_IsPowerTension");
    ShowCastHint("_IsPowerMaxCast", kMeterLessonHintY);
    m_reelCollider->SetEnabled(false);
}

// The hold lets go also when the view goes before the meter starts.
Routine ViewInGame_MainCtrl::_DoCastingPointerShow() {
    // The state is already Pointer_Hit during the waits below, so without the hold a tap could
    // become Cast_Ok before the meter has begun.
    const InputHold hold;
    co_await NextFrame();
    co_await Seconds(kMeterDelay);
    EventManager::Notify(UIEvent_Actor::INGAME_MAIN, {UI_STATE_INGAME::Ready});
    co_await NextFrame();
    ReelSprAnimChange(false, false);
    InGameUICtrl::GetCtrl_CastPower()->Begin(Bind(this, &ViewInGame_MainCtrl::OnCastJudged));
}

void ViewInGame_MainCtrl::OnCastJudged() {
    ReelSprAnimChange(false, true);
    SetState(REEL_STATE::PressActive);
}

// isClose wins and hides all three captions. Otherwise isReady brings up the ready or the
// challenge caption, and false brings up the start caption; at Christmas the challenge caption is
// the only one that can show.
void ViewInGame_MainCtrl::ReelSprAnimChange(bool isReady, bool isClose) {
    const bool isChallenge = TUI_WorldSphere::sm_bChallenge;
    const bool hasCaptions = !isClose && !TUI_WorldSphere::sm_bChristmasActivities;
    m_sprChallenge->SetActive(!isClose && isReady && isChallenge);
    m_sprReady->SetActive(hasCaptions && isReady && !isChallenge);
    m_sprStart->SetActive(hasCaptions && !isReady);
    if (isClose) return;

    const int catches = CatchCount();
    if (!isReady) {
        HideBeginnerHint();
        if (catches <= kStunLessonCatch) m_goGuideHand->SetActive(false);
    } else if (m_sprReady->IsActive() && catches != 0 && catches != kStunLessonCatch && textuiColl::instan) {
        textuiColl::instan->GetNode().SetActive(true);
    }
}

void ViewInGame_MainCtrl::ShowView() {
    StartRoutine(_WaitCastFailView());
}

Routine ViewInGame_MainCtrl::_WaitCastFailView() {
    do {
        co_await NextFrame();
    } while (TinyPanelMgr::QueueSize() > 0);
    // Several taps may each have started this routine while the queue emptied. The first to get
    // here sets the flag, and the rest leave.
    if (m_bOnPopInfo) co_return;
    m_bOnPopInfo = true;

    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->m_btnA->GetNode().SetActive(false);
    dialog->m_btnB->GetNode().SetActive(false);
    dialog->m_btnAquaA->GetNode().SetActive(true);
    dialog->m_btnAquaB->GetNode().SetActive(true);
    dialog->ContentText("_Aqua_PushFull");
    dialog->TitleText("_Aqua_Full");
    dialog->ActHide = Bind(this, [this](Ref<ViewTiny_Common>) { m_bOnPopInfo = false; });
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool wantsAquarium) {
        self->Hide();
        if (wantsAquarium) GoToAquarium();
    };
    dialog->ActAquaJudge = AquaFastIns;
    dialog->Show();
}

// Offers more room: in the main tank, else in another that can grow, else in a new one.
void ViewInGame_MainCtrl::AquaFastIns(Ref<ViewTiny_Common> view) {
    const std::string& mainTank = UserInfo::AquaData().m_strMainAquaID;
    Data_AquaCur::SetCurAquaID(mainTank);
    // With the main tank at 20, an owned tank at 10 is offered. If the owned ones are all at 20,
    // it is the first one not owned, and if there is none of those either, the dialog just closes.
    const std::string growing = CanGrow(mainTank) ? mainTank : GetHaveNextAquaId();
    const std::string tank = growing.empty() ? GetNullAquaId() : growing;
    if (!tank.empty()) ViewTiny_BuyAqua::Offer(tank);
    view->Hide();
}

std::string ViewInGame_MainCtrl::GetHaveNextAquaId() {
    const UserAquaData& tanks = UserInfo::AquaData();
    for (const FishingAquarium& tank : tanks.m_ListData) {
        // The list may also hold tanks the player does not own, hence the first test. The first
        // match in list order wins, and an empty result means none.
        if (tanks.IsUserInclude(tank.m_strAquaID) && CanGrow(tank.m_strAquaID)) return tank.m_strAquaID;
    }
    return {};
}

std::string ViewInGame_MainCtrl::GetNullAquaId() {
    const UserAquaData& tanks = UserInfo::AquaData();
    for (const FishingAquarium& tank : tanks.m_ListData) {
        if (!tanks.IsUserInclude(tank.m_strAquaID)) return tank.m_strAquaID;
    }
    return {};
}

void ViewInGame_MainCtrl::ShowNotEnoughEnergy() {
    if (!_instance || !_instance->m_bOnPopInfo) ShowEnergyShop();
}

void ViewInGame_MainCtrl::ShowEnergyShop() {
    UIBuyManager::ShowChargeUI(BuyType::Energy, "钓鱼游戏中-体力不够自动弹出");
    DD::Old("体力—自动弹出");
}

void ViewInGame_MainCtrl::Nooperation(std::string_view key) {
    // A lesson's panel says what to do meanwhile, in the hint's place on a short screen.
    if (InGameUICtrl::GetCtrl_Tension()->HitBtn->GetNode().IsActive()) return;
    m_goGuideHand->SetActive(true);
    m_lblLineDesc->SetKey(std::string(key));
    m_lblLineDesc->GetNode().SetActive(true);
    m_hintTextBg->SetLocalPosition(kHintPosition);
    m_hintTextBg->SetActive(true);
}

void ViewInGame_MainCtrl::ClosemHintTextBg() {
    HideBeginnerHint();
    m_goGuideHand->SetActive(false);
    // A press with the bubble already hidden stops here, so it does not restart the tween.
    if (!m_hintTextBg->IsActive()) return;
    m_hintTextBg->SetActive(false);
    m_hintTextBg->GetComponent<ScaleTweener>()->Restart();
}

void ViewInGame_MainCtrl::ShowCastHint(std::string_view key, float y) {
    m_lblCastPower->SetKey(std::string(key));
    m_lblCastPower->GetNode().SetLocalPosition({0, y, 0});
    m_lblCastPower->GetNode().SetActive(true);
}

void ViewInGame_MainCtrl::AskToContinue(Action onTap) {
    m_btnHit->GetNode().SetActive(true);
    m_lblContinue->GetNode().SetActive(true);
    // The plate grows from 126 to 170 high and its centre drops by 22, so the top edge stays 63
    // above the old centre and the extra room opens below.
    m_sprCastHintPlate->SetSize(kCastHintPlate + Vec2(0, kContinueRoom));
    m_sprCastHintPlate->GetNode().SetLocalPosition({0, -kContinueRoom / 2, 0});
    m_btnHit->onClick.Set(this, [this, onTap] {
        m_sprCastHintPlate->SetSize(kCastHintPlate);
        m_sprCastHintPlate->GetNode().SetLocalPosition(kZero);
        m_lblContinue->GetNode().SetActive(false);
        m_lblCastPower->GetNode().SetActive(false);
        m_btnHit->GetNode().SetActive(false);
        // Runs last, so that a hint put up by onTap is not hidden by the lines above.
        onTap();
    });
}

}  // namespace nv
