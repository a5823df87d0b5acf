/*
 * Fills and runs the popup of a lost fight, from its opening to the state that follows it. Shit
 * starts _RunForward, which fills the window out of view under the input lock and then calls In.
 * Leaving goes through _WillExit and fighting again through _OnAgain; both end in _Reverse, which
 * sets the session to Ready or Retry. Equipment changed in the bag is only noted while the popup
 * stands, and loaded into the scene on the way out. The flag m_bOnTheWay, cleared by In, keeps a
 * second press from starting another exit or retry.
 */
#include "game/fishing_ui/ViewInGame_FailV2.h"

#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/windows/ViewInner_GameEntryInGame.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/FightReport.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ShownFish.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/items/EquipInfo.h"
#include "game/items/EquipUtil.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/DrugItem.h"
#include "game/items/windows/EquipItem.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/SceneMode.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/windows/ViewTiny_OddsGift.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/windows/ViewTiny_ScrollNotice.h"

namespace nv {
namespace {

using LineBreak = TargetFishInfo::LineBreak;

// The window is active but far to the side while it is filled; In moves it to kShown.
constexpr Vec3 kPreparing{3000, 0, 0};
constexpr Vec3 kShown{0, 100, 0};
constexpr int kFishQueue = 3220;
constexpr int kBubbleQueue = 3025;
constexpr const char* kPowerDrink = "Drink_0006_01";

// Steps of the defeat statistics.
constexpr int kDefeatShown = 10;
constexpr int kDefeatGivenUp = 30;
constexpr int kDefeatRetried = 31;

struct Pose {
    Vec3 position;
    Vec3 angles;
    float scale;
};

// The angles and scale are tuned for each kind of model: keys, boots and cans have fixed ones, and
// a fish takes its size from its own data, where 0 means the default of 250.
Pose PoseOf(const FishData& fish) {
    constexpr Vec3 kInFront{0, 0, -180};
    constexpr Vec3 kSideOn{0, -90, 0};
    if (GameData::IsKey(fish.m_strID)) return {kInFront, {0, 90, 90}, 350};
    if (fish.m_strID.ends_with("boot")) return {kInFront, kSideOn, 300};
    if (fish.m_strID.ends_with("popcan")) return {kInFront, kSideOn, 320};
    return {kInFront, kSideOn, fish.m_fFailedFishSize != 0 ? fish.m_fFailedFishSize : 250};
}

// Replaces the model and the name alone during the Christmas activity. The pose, the stars and the
// retry price still follow the hooked fish's own data.
std::string ShownFishId() {
    return TUI_WorldSphere::sm_bChristmasActivities ? LocalMsg::GetChristmasFishID()
                                                    : TargetFishInfo::CurFishData()->m_strID;
}

// The price belongs to the fish at the current place, so the same fish may cost differently
// elsewhere. A fish without a row there costs 1, and a challenge costs nothing.
int RetryPrice() {
    if (TUI_WorldSphere::sm_bChallenge) return 0;
    for (const MapFishData* row : MapInfo::CurPlace()->m_fishes) {
        if (row->m_strFishID == TargetFishInfo::CurFishData()->m_strID) return row->m_iRetryCashPrice;
    }
    return 1;
}

// Running beyond the line has one fixed text, reason 0, which gives _Fail_ResonPrompt_01. Other
// breaks draw a number from 1 up, so a draw of 1 gives _Fail_ResonPrompt_02. Without a break the
// text is empty.
std::string ReasonText(LineBreak why) {
    if (why == LineBreak::None) return {};
    const int reason = why == LineBreak::BeyondLineLen ? 0 : Random::Range(1, 3);
    return LocalizationFish::Get(Format("_Fail_ResonPrompt_{0:D2}", reason + 1));
}

// Rounds up for display, so 120.2 reads 121. The verdict in UserDGMInfo compares the unrounded
// values.
std::string DamageText(std::string_view key, const char* colour, float damage) {
    return Format("{0}   {1}{2:n0}", LocalizationFish::Get(key), colour, std::ceil(damage));
}

// The text that says what stands in the way of a cast, if anything does.
const char* CastingReminder() {
    // Several faults may hold at once but one text is shown: rod or reel first, then line, then
    // lure. Null means that nothing stops the cast.
    const UserInfo::CastingFaults faults = UserInfo::Instance().CheckCastingEquip();
    if (faults.rod_fail || faults.reel_fail) return "_Equip_NotEnough";
    if (faults.line_fail) return "_Line_NotEnough";
    return faults.lure_fail ? "_Lure_NotEnough" : nullptr;
}

// Both the snapshot and the comparison with it use this function, so the order of the four ids
// matters only in being the same each time.
std::array<int64_t, 4> EquippedUids() {
    const SaveData_EquipOnEquip& equipped = UserInfo::UserData().m_EquipOnEquip;
    return {equipped.m_nRodUID, equipped.m_nReelUID, equipped.m_nBaitUID, equipped.m_nLineUID};
}

void ForgetQuestFish() {
    // Clears the stored ratio only if the quest running at this place wants the very fish that is
    // being given up.
    const auto quest =
        RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
    if (quest && quest->Data() && quest->Data()->m_strPerformTarget == TargetFishInfo::CurFishData()->m_strID)
        LocalMsg::ClearQuestTargetRatio();
}

}  // namespace

NV_COMPONENT(ViewInGame_FailV2);

void ViewInGame_FailV2::OnCreate() {
    IView_Tiny::OnCreate();
    m_RodItem->m_callBack = Bind(this, [this] { GoToBag(InGameActionEntry::OpenByRod); });
    m_ReelItem->m_callBack = Bind(this, [this] { GoToBag(InGameActionEntry::OpenReel); });
    m_LineItem->m_callBack = Bind(this, [this] { GoToBag(InGameActionEntry::OpenByLine); });
    m_DrugDamageItem->m_callBack = Bind(this, [this] { GoToShop(FailAdvice::kDamageDrink); });
    m_DrugPowerItem->m_callBack = Bind(this, [this] { GoToShop(kPowerDrink); });
    m_btnQuit->onClick.Set(this, &ViewInGame_FailV2::OnContinue);
    m_btnAgain->onClick.Set(this, &ViewInGame_FailV2::_OnAgain);
    InitAdvice();
}

void ViewInGame_FailV2::SetTitleSp(const std::string& name) {
    m_TitleSprite->SetSprite(name);
    m_lblTitle->SetKey("_Fail_Title_" + name);
}

// The loss's id is read back from the title's sprite, so SetTitleSp must come before Shit, whose
// first step already reports the defeat as shown.
void ViewInGame_FailV2::ReportDefeat(int step) const {
    GoUtil::DefeatTable(m_TitleSprite->SpriteName(), step);
}

void ViewInGame_FailV2::Shit() {
    FightReport::Finished();
    // Run by PreStart and not by this view, as the unlock at the end of the routine must come even
    // if the view is gone by then.
    PreStart::GoCoroutine(_RunForward());
}

// In real time: it holds the input lock, and a pause opened in the frame in which the fish got away has
// stopped the clock with its buttons under that lock.
Routine ViewInGame_FailV2::_RunForward() {
    // Paired with the unlock at the end. An early return between the two would leave the input
    // locked, which is why a dead view skips only its own part.
    ViewMask::Lock(true);
    _ReadyToRun();
    RefreshItemInfo();
    _ShowFishInfo();
    co_await RealSeconds(0.45f);
    if (IsAlive()) {
        m_lblDesc->SetText(ReasonText(TargetFishInfo::m_lastLineBreakWhy));
        In();
    }
    co_await RealSeconds(0.2f);
    ViewMask::Lock(false);
}

void ViewInGame_FailV2::_ReadyToRun() {
    GetNode().SetLocalPosition(kPreparing);
    GetNode().SetActive(true);
    m_RetryJewel = RetryPrice();
    m_lblRetryCost->SetText(TUI_WorldSphere::sm_bChallenge
                                ? LocalizationFish::Get("_Free")
                                : LocalizationFish::Get("_FailReFishingCost", m_RetryJewel));
    CopyFish();
    UserDGMInfo();
}

// The bubbles are made once and kept for later losses, while the fish is replaced each time. The
// parent is shown even if no model could be created, and only the pose is then skipped.
void ViewInGame_FailV2::CopyFish() {
    if (!m_particleBubble)
        m_particleBubble = ShownFish::CreateBubbles(m_tmParentFish, {0, 0, 100}, kBubbleQueue);
    if (m_goFish) m_goFish->DestroyNow();
    m_goFish = ShownFish::Create(ShownFishId(), m_tmParentFish, kFishQueue);
    UpdateFishObj(true);
    if (!m_goFish) return;

    const Pose pose = PoseOf(*TargetFishInfo::CurFishData());
    m_goFish->SetLocalPosition(pose.position);
    m_goFish->SetLocalEuler(pose.angles);
    m_goFish->SetLocalScale(pose.scale);
}

void ViewInGame_FailV2::UserDGMInfo() {
    m_neededDamage = TargetFishInfo::CurrMapFishData()->m_RDGM;
    m_ownDamage = EquipInfo::CurrSelfDamage;
    // Damage equal to the recommended value counts as enough.
    const char* verdict = m_ownDamage < m_neededDamage ? StoreInfo::strDiffMinus : StoreInfo::strDiffPlus;
    m_lblRDMG->SetText(DamageText("_RecommendDemage", "[45ABFF]", m_neededDamage));
    m_lblDamage->SetText(DamageText("_MyDemage", verdict, m_ownDamage));
    ReportDefeat(kDefeatShown);
    ShowAdvice(FailAdvice::ChoosePanel(TargetFishInfo::m_lastLineBreakWhy, m_ownDamage, m_neededDamage));
}

void ViewInGame_FailV2::_ShowFishInfo() {
    m_lblFishName->SetKey(ShownFishId());
    for (int i = 0; i < m_arrGoStar.Count(); ++i)
        m_arrGoStar[i]->SetActive(i < TargetFishInfo::CurFishData()->m_iRareRate);
    m_star->GetComponent<Grid>()->Reposition();
    // Without a last result the sprite keeps what it showed before.
    if (UserInfo::m_lastFishRes)
        m_sprGradeS1->SetSprite(FightReport::GradeSprite(UserInfo::m_lastFishRes->m_iFishGrade));
}

void ViewInGame_FailV2::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // Both flags may still be set from the previous exit or retry, and the buttons would stay dead
    // if they were not cleared here.
    _bOnReverse = false;
    m_bOnTheWay = false;
    SetLinkWithFailBtn();
    Act_OutAfter();
    GetNode().SetLocalPosition(kShown);
}

void ViewInGame_FailV2::Out() {
    _bOnReverse = false;
    IView_Tiny::Out();
}

// Sets what depends on whether the retry is free. It is used at opening and again after a gift,
// when the in-game view's scale has to be put back to 1 as well.
void ViewInGame_FailV2::Act_OutAfter() {
    const bool isFree = TUI_WorldSphere::sm_bChallenge;
    if (const Ref<UI_InGame> view = UI_InGame::Existing()) view->GetNode().SetLocalScale(1);
    m_btnAgain->SetText(isFree ? "_FreeReFishing" : "_HookRecover", true);
    m_star->SetActive(!isFree);
    m_retryPrice->SetActive(!isFree);
}

void ViewInGame_FailV2::_GiftOut() {
    Act_OutAfter();
    // What the player now owns may change which links are worth offering, so they are chosen anew.
    SetLinkWithFailBtn();
}

// Hides the fish alone and leaves its parent and the bubbles as they are.
void ViewInGame_FailV2::TryEnableFish(bool show) {
    if (m_goFish) m_goFish->SetActive(show);
}

void ViewInGame_FailV2::UpdateFishObj(bool show) {
    m_tmParentFish->SetActive(show);
    // The children are switched on even when the parent is being hidden, so a fish that
    // TryEnableFish hid comes back with the parent.
    for (const Ref<Node>& child : m_tmParentFish->Children()) child->SetActive(true);
}

void ViewInGame_FailV2::RefreshItemInfo() {
    // Takes a new snapshot, so JudgeRefreshEquipInfo has to run first or the change would be lost.
    m_oldEquipment = EquippedUids();
    m_RodItem->ShowEquipped(PropType::PT_Rod);
    m_ReelItem->ShowEquipped(PropType::PT_Reel);
    m_LineItem->ShowEquipped(PropType::PT_Line);
    m_DrugDamageItem->ShowDrink(FailAdvice::kDamageDrink,
                                UserInfo::Instance().GetEquipDrugCount(FailAdvice::kDamageDrink));
    m_DrugPowerItem->ShowDrink(kPowerDrink, UserInfo::Instance().GetEquipDrugCount(kPowerDrink));
    if (SceneMode::IsCompetition()) ViewInner_GameEntryInGame::Instance()->SetTimeObjState(true);
}

// One differing id is enough, the bait's included, though no card here shows the bait. The new
// equipment's values are worked out at once, but loading the models waits for
// ReloadChangedEquipment.
void ViewInGame_FailV2::JudgeRefreshEquipInfo() {
    if (m_oldEquipment == EquippedUids()) return;
    _bCacheNeedReloadItem = true;
    EquipUtil::SetEquipInfo();
    UserInfo::SaveNow("InGameFailRefresh");
}

void ViewInGame_FailV2::ReloadChangedEquipment() {
    // Clears the note as it reads it, so a retry that is refused and pressed again does not load
    // everything twice. All parts are loaded, whichever one changed.
    if (!std::exchange(_bCacheNeedReloadItem, false)) return;
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.LoadRod();
    core.LoadReel();
    core.LoadLure();
    core.ChangeFishLine();
}

void ViewInGame_FailV2::GoToBag(InGameActionEntry entry) {
    if (m_bOnTheWay) return;
    TryEnableFish(false);
    UI_InGame::Instance()->JudgeInGameAction(entry);
}

void ViewInGame_FailV2::GoToShop(const std::string& itemId) {
    // Checked before the fish is hidden, as a press during the exit must change nothing.
    if (m_bOnTheWay) return;
    TryEnableFish(false);
    UI_InGame::Instance()->JudgeInGameAction(InGameActionEntry::OpenBySoda1, itemId);
}

void ViewInGame_FailV2::OnTinyEscape() {
    if (!_bOnReverse) _WillExit();
}

void ViewInGame_FailV2::OnContinue() {
    if (m_bOnTheWay) return;
    _WillExit();
    ReportDefeat(kDefeatGivenUp);
    SingleView<ViewTiny_OddsGift>::Instance()->OddsChance();
}

void ViewInGame_FailV2::_WillExit() {
    if (const auto banner = GoNoticeHttp::ScrollNotice()) banner->TweenIn();
    // Set before anything is started, so that a further press on either button returns at once.
    m_bOnTheWay = true;
    _bOnReverse = true;
    ReloadChangedEquipment();
    Out();
    PreStart::GoCoroutine(_Reverse(true));
    ViewTiny_TiggerStartFishShow::ShowAfterAResult();
}

// The back key stays ignored after a refused retry; both buttons still work.
void ViewInGame_FailV2::_OnAgain() {
    if (m_bOnTheWay) return;
    ReportDefeat(kDefeatRetried);
    if (SceneMode::IsCompetition()) {
        ViewInner_GameEntryInGame::Instance()->SetTimeObjState(false);
        // A competition that no longer allows fishing turns the retry into an exit, before any
        // price is looked at.
        if (!WexoUtil::bCanGoFish) return _WillExit();
    }
    _bOnReverse = true;
    // Done ahead of the checks, so even a refused retry leaves the scene with the equipment chosen
    // in the bag.
    ReloadChangedEquipment();

    // With a price of 30 and 12 jewels, 18 are missing and the shortage dialog opens. A free retry
    // gives zero or less and passes.
    if (const int missing = m_RetryJewel - UserInfo::UserData().Jewel(); missing > 0)
        return ViewTiny_Common::FastType_NotEnoughCash(missing);
    if (const char* reminder = CastingReminder()) return CommonUIReminder::ShowCommonMark(reminder);

    // Set only after the last check. Earlier, a refusal would leave both buttons dead.
    m_bOnTheWay = true;
    GoUtil::Money(0, -m_RetryJewel, "RetryFishUserCash");
    StartRoutine(_Reverse(false));
    StandardTrade::Consumble();
    FightReport::Started();
}

// The closing part shared by exit and retry. It waits 0.15 s, then changes the session's state,
// and only after that removes the fish and closes the window.
Routine ViewInGame_FailV2::_Reverse(bool isQuit) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    co_await Seconds(0.15f);
    if (!IsAlive()) co_return;

    if (isQuit) {
        ForgetQuestFish();
        InGameStateCtrl::SETCurrent(STATE_INGAME::Ready);
    } else {
        MsgManager::AddJewel("再次挑战", -m_RetryJewel);
        // The countdown looks for this state when it ends, and only then hooks the fish again.
        InGameStateCtrl::SETCurrent(STATE_INGAME::Retry);
    }
    InGameUICtrl::GetCtrl_Main()->ClosemHintTextBg();
    if (m_goFish) m_goFish->Destroy();
    Out();
}

}  // namespace nv
