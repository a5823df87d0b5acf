#include "game/quests/windows/ViewTiny_Quest.h"

#include "engine/core/Text.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Animation.h"
#include "engine/render/Shader.h"
#include "engine/ui/Arrangement.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/PropCommon.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/QuestUICtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewX_QQQuest.h"
#include "game/rewards/windows/RewardAtReward.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"
#include "game/tutorial/TutorialHooks.h"

namespace nv {
namespace {

using Words = QuestAndAchievementCommon;

constexpr int kDepth = 41;
constexpr int kExpStars = 2;
constexpr int kGoldStars = 2;
constexpr int kJewelStars = 3;
constexpr float kOpenDelay = 0.2f;
constexpr float kStampDelay = 0.6f;
// Once it has come in, when the player has begun to read it.
constexpr float kReadingFrom = 0.6f;
constexpr float kSkipStampDelay = 0.3f;
constexpr float kCloseAfterClaim = 0.5f;
constexpr float kDismissUnseenAfter = 0.03f;

void RecordFirstQuestStep(const RenwuItem& quest) {
    if (KeyValueStore::GetInt("StartRecord") != 1 || quest.Id() != "Q01001") return;
    GoUtil::RecordStepByStep("googleplay", quest.IsComplete() ? 110 : 100);
    if (quest.IsComplete()) KeyValueStore::SetInt("StartRecord", 0);
}

void RecordPlaceFinished() {
    const MapData* place = MapInfo::CurPlace();
    if (!place || RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(place->m_strID)) return;
    if (ToLower(UserInfo::MaxStageId()) > ToLower(place->m_strID))
        DataEyeSDK::LevelComplete(ScenePlaceData::GetCurMapName() + "_Desc");
}

// Runs whether or not the window is still there: a reward must not depend on that.
void GrantQuest(RenwuItem& quest, const ResData_SomeEvtRward& answer, std::string_view saveEvent) {
    quest.ParamToCompleteFlag();
    answer.ActEvtComplete();
    UserInfo::SaveNow(saveEvent);
}

}  // namespace

NV_COMPONENT(ViewTiny_Quest);

void ViewTiny_Quest::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_Quest::CloseIt);
    m_btnMainConfirm->onClick.Set(this, &ViewTiny_Quest::CloseIt);
    m_btnMainReward->onClick.Set(this, &ViewTiny_Quest::_OnReward);
    m_btnMainSkip->onClick.Set(this, &ViewTiny_Quest::_OnQuestSkip);
    m_btnMainSkip->GetNode().SetActive(BetaMode::IsBeta);
    CreateDailyPage();
}

void ViewTiny_Quest::SetMainOrQuest(bool main) {
    m_eDescType = main ? DescType::Main : DescType::Daily;
    m_goViewMain->SetActive(main);
    m_goViewDaily->SetActive(!main);
}

void ViewTiny_Quest::ShowIt_Main(std::shared_ptr<RenwuItem> quest) {
    CurrentQuest = std::move(quest);
    if (!std::exchange(bOpenMain, true)) ViewQueue::Add(this);
}

Routine ViewTiny_Quest::Act_QueueIn() {
    co_await NextFrame();
    if (IsAlive()) {
        _OnMainView();
    } else {
        Act_QueueOut();
    }
}

void ViewTiny_Quest::_OnMainView() {
    if (!CurrentQuest) {
        CurrentQuest =
            RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
        DataEyeSDK::TaskBegin(_MainQuestTitle->Text(), DataEyeSDK::DC_MainLine);
    }
    if (!CurrentQuest) {
        Act_QueueOut();
        return Suicide();
    }
    _ViewSetOfMain();
    SetMainOrQuest(true);
    if (CurrentQuest->IsComplete()) After(kStampDelay, Bind(this, &ViewTiny_Quest::Stamp));
    RecordFirstQuestStep(*CurrentQuest);
}

void ViewTiny_Quest::_ViewSetOfMain() {
    _RewardInfo();
    _MainQuestTitle->SetKey("_" + CurrentQuest->Id());
    _BtnsInfo();
    if (PreStart::iszqw_one) {
        After(kDismissUnseenAfter, Bind(this, &ViewTiny_Quest::CloseIt));
    } else {
        _MainInfo();
    }
    PreStart::GoCoroutine(OpenAfterFilling());
}

Routine ViewTiny_Quest::OpenAfterFilling() {
    if (Running()) co_return;
    ViewMask::Lock(true);
    co_await Seconds(kOpenDelay);
    ViewMask::Lock(false);
    if (IsAlive() && !m_isClosing) ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_Quest::_RewardInfo() {
    const QuestData& row = *CurrentQuest->Data();
    struct Shown {
        std::string id, count;
        int stars;
    };
    std::vector<Shown> rewards{{"Ie_exp_01", std::to_string(row.m_iRewardExp), kExpStars},
                               {"Ie_gold_01", std::to_string(row.m_iRewardGold), kGoldStars}};
    if (row.m_iRewardJewel >= 1)
        rewards.push_back({"Ie_jewel_01", std::to_string(row.m_iRewardJewel), kJewelStars});
    for (const auto& [item, count] : {std::pair(row.m_strRewardItem, row.m_strRewardItemCount),
                                      std::pair(row.m_strRewardItem1, row.m_strRewardItemCont1)}) {
        if (!item.empty()) rewards.push_back({item, count, PropCommon::GetPropStar_ByPrefix(item)});
    }
    for (std::size_t i = 0; i < m_tmRewardItem.size(); ++i) {
        m_tmRewardItem[i]->GetNode().SetActive(i < rewards.size());
        if (i < rewards.size()) m_tmRewardItem[i]->Reward(rewards[i].count, rewards[i].id, rewards[i].stars);
    }
    m_GridMainReward->Reposition();
}

void ViewTiny_Quest::_BtnsInfo() {
    const bool claimable = CurrentQuest->IsComplete() && !CurrentQuest->IsComplete_AtFlag();
    m_btnMainReward->GetNode().SetActive(claimable);
    m_btnMainConfirm->GetNode().SetActive(!claimable);
    m_btnClose->SetEnabled(!claimable && !_bCacheMainSkip);
}

void ViewTiny_Quest::_MainInfo() {
    const QuestData& row = *CurrentQuest->Data();
    const bool complete = CurrentQuest->IsComplete();
    _NpcSprite->SetSprite(row.m_strNPCId);
    std::string description;
    std::string goal;
    CurrentQuest->GetDescAndGoal(complete, description, goal);
    _MainQuestName->SetText(description);
    _MainQuestCondition->SetText("(" + goal + ")");
    const std::string& key = complete ? row.m_strCompleteDialog : row.m_strAcceptDialog;
    const std::string speech = Contains(row.m_strPerformTarget, "Fish")
                                   ? LocalizationFish::Get(key, LocalizationFish::Get(row.m_strPerformTarget))
                                   : LocalizationFish::Get(key);
    _MainQuestDesc->SetText(Replace(speech, "#", ""));
}

void ViewTiny_Quest::Stamp() {
    m_goCompleteTag->GetNode().SetActive(true);
    m_goCompleteTag->Play("Stamp");
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Record);
}

bool ViewTiny_Quest::CheckError(const ResData_SomeEvtRward& answer, std::string_view errorEvent) {
    if (answer.IsCodeEqual(StandardMsg::Code_TradeEnoughJewel)) {
        ViewTiny_Common::FastType_NotEnoughCash(1);
    } else if (answer.IsCodeFail()) {
        UserInfo::SaveNow(errorEvent);
    }
    return !answer.IsCodeFail();
}

void ViewTiny_Quest::_OnReward() {
    if (!CurrentQuest->IsComplete_AtParam() || CurrentQuest->IsComplete_AtFlag()) return;
    const auto onAnswer = [self = Ref(this), quest = CurrentQuest](const ResData_SomeEvtRward& answer) {
        if (!CheckError(answer, "QuestRewardErr") || quest->IsComplete_AtFlag()) return;
        UserInfo::Instance().AppendFirstEnter(quest->Id());
        GrantQuest(*quest, answer, "QuestFinish");
        ViewMask::LockSecond(kCloseAfterClaim);
        if (self) self->After(kCloseAfterClaim, Bind(self, &ViewTiny_Quest::CloseIt));
    };
    StandardTrade::Instance()->Judge_RenwuComplete({.m_strEventID = CurrentQuest->Id()}, onAnswer);
}

void ViewTiny_Quest::_OnQuestSkip() {
    if (m_viewConfirm || CurrentQuest->IsComplete_AtFlag()) return;
    m_viewConfirm = ViewTiny_Common::InstantiateIt();
    m_viewConfirm->ContentText(LocalizationFish::Get("_TaskSkip", CurrentQuest->Data()->m_iCompleteByCash),
                               false);
    m_viewConfirm->ActJudge1 = Bind(this, [this](Ref<ViewTiny_Common>, bool yes) { OnSkipAnswer(yes); });
    m_viewConfirm->Show();
}

void ViewTiny_Quest::OnSkipAnswer(bool yes) {
    if (!yes) return m_viewConfirm->Hide();
    ViewMask::LockSecond(kCloseAfterClaim);
    StandardTrade::Instance()->Judge_RenwuComplete(
        {.m_iCashPrice = CurrentQuest->Data()->m_iCompleteByCash, .m_strEventID = CurrentQuest->Id()},
        Bind(this, &ViewTiny_Quest::OnSkipped));
}

void ViewTiny_Quest::OnSkipped(const ResData_SomeEvtRward& answer) {
    if (!CheckError(answer, "QuestRewardErr")) return;
    if (m_viewConfirm) m_viewConfirm->Hide();
    GrantQuest(*CurrentQuest, answer, "QuestSkip");
    _bCacheMainSkip = true;
    _ViewSetOfMain();
    After(kSkipStampDelay, Bind(this, &ViewTiny_Quest::Stamp));
}

void ViewTiny_Quest::In() {
    IView_Tiny::In();
    // Above the bag, but never under a popup that was open before it.
    mPanel->SetDepth(std::max(kDepth, mPanel->Depth()));
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Hide3DCamera();
    if (Shader::HoldsWaysBack()) StartRoutine(ReadyHeldBackWaysWhileRead());
}

// A new player's first place opens with its quest. Where the window readies the ways of drawing itself, the
// first place waited only for its own, and the rest are readied while the player reads, rather than at the
// next change of scene, which would hold input for them: from a moment after it has come in, or as it goes if
// the player taps it away before then.
Routine ViewTiny_Quest::ReadyHeldBackWaysWhileRead() {
    co_await RealSeconds(kReadingFrom);
    Shader::WantEveryWay();
}

void ViewTiny_Quest::CloseIt() {
    if (std::exchange(m_isClosing, true)) return;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    ViewEffectCtrl::Close_TinyA1(this);
    if (bOpenMain && CurrentQuest) SetGuidesOnClose();
    RecordPlaceFinished();
}

// Points the guides at what the quest asks for, or takes them away once it is complete.
void ViewTiny_Quest::SetGuidesOnClose() const {
    const QuestData& row = *CurrentQuest->Data();
    const std::string& condition = row.m_strPerformCondition;
    const bool open = !CurrentQuest->IsComplete();
    SaveData_UserInfo& save = UserInfo::UserData();

    const bool buying = condition == Words::QuestCondition_Buy;
    const bool upgrading = condition == Words::QuestCondition_Upgrade;
    if (buying && UISceneManager::IsInGame())
        ViewInner_InGameAction::Instance()->GuideInGameShow(row.m_strID);
    if (condition == Words::QuestCondition_BoxCashKey || condition == Words::QuestCondition_BoxGoldKey ||
        condition == Words::QuestCondition_BoxlKey) {
        save.m_bChestGuide = open;
        save.m_strOpenChestId = open ? condition : "";
    }
    if (!open && row.m_strID == "Q01004" && UISceneManager::IsBagOrStore()) {
        ViewInner_CommonTop::Instance()->m_LeadScencOut_Hand->SetActive(true);
    }
    save.m_strBuyId = buying && open ? row.m_strPerformTarget : "";
    save.m_strUpGradeId = upgrading && open ? row.m_strPerformTarget : "";
    if (upgrading && open) save.m_iUpGradeCount = ToInt(row.m_strPerformParam);

    if (condition == Words::QuestCondition_SaleAll && open) {
        Tut_Switch::sm_bTutAqua = true;
        Tut_Switch::tutIndex = 0;
        Tut_Switch::TutAqua();
    }
    if (open) TutorialHooks::OnUnfinishedQuestClosing();
}

void ViewTiny_Quest::Out() {
    Act_QueueOut();
    ActTest();
    if (m_eDescType == DescType::Daily) {
        ViewX_QQQuest::DailyQuestCompleteNum(0);
    } else if (CurrentQuest && CurrentQuest->IsComplete()) {
        ViewX_QQQuest::MainQuestTag(XQuestState::Null);
        QuestUICtrl::Instance->OnCompleteMain();
        if (!CurrentQuest->IsComplete_AtFlag()) QuestUICtrl::Instance->OnRewardPutOff(CurrentQuest);
    } else {
        ViewX_QQQuest::MainQuestTag(XQuestState::WaitComplete);
    }
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    TutorialHooks::OnQuestWindowClosed();
    if (Shader::HoldsWaysBack()) Shader::WantEveryWay();
    IView_Tiny::Out();
}

}  // namespace nv
