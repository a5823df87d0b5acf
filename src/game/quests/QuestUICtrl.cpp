/*
 * Chooses at each call of TryShow whether a main quest should open its window. _CheckIt takes the
 * completed quests and drops the one put off; in the Ready state of the fishing scene it shows the
 * first that is left, or else lets PresentOrRemind look for a new or unfinished quest. In the
 * Landing state, and outside the fishing scene, it goes through Announce, which may wait for a
 * dialog or a delay. These paths end in _ViewMain, which sets CurrentQuest and so keeps
 * IsNewMainQuest from presenting the same quest on the next frame.
 */
#include "game/quests/QuestUICtrl.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/quests/windows/ViewX_QQQuest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"
#include "game/shop/windows/ViewTiny_ShopBuyRodOption.h"

namespace nv {
namespace {

using Words = QuestAndAchievementCommon;

constexpr float kCatchUpDelay = 2;
constexpr float kUpgradeAnnounceDelay = 0.8f;
constexpr float kOpenLockSeconds = 0.15f;

// Quests that were complete when the game was last left still wait for their announcement.
void CatchUpOnCompleted() {
    RenwuSystemManager& quests = RenwuSystemManager::Instance();
    for (const auto& quest : quests.TryGetQuestList_Running(true)) {
        if (!quest->Data()) {
            Log::Warning("爆炸..");
        } else if (quest->Type() == RenwuType::Main && quest->IsComplete()) {
            // The running list has left out claimed quests, so completeness here means a goal
            // reached with its reward still open. The list is a copy, which lets CompleteOnce
            // change the manager's own lists during the loop.
            quests.CompleteOnce(quest);
        }
    }
}

Routine CatchUpAfterStartUp() {
    co_await Seconds(kCatchUpDelay);
    // A slow start may not have read the quests yet.
    co_await Until([] { return UISceneManager::IsInMain() || UISceneManager::IsInGame(); });
    CatchUpOnCompleted();
}

}  // namespace

NV_COMPONENT(QuestUICtrl);

void QuestUICtrl::OnStart() {
    StartRoutine(CatchUpAfterStartUp());
}

void QuestUICtrl::SetReEnterScene(bool entered) {
    _bReEnterScene = entered;
    if (entered) ViewX_QQQuest::MainQuestTag(XQuestState::Nil);
}

void QuestUICtrl::TryShow() {
    if (View_Loading::Run() && View_Loading::QuestTryShow) return;
    if (UISceneManager::IsInMain() || UISceneManager::IsInAqua() || UISceneManager::IsBagOrStore() ||
        UISceneManager::IsTreasureChest()) {
        _CheckIt(false);
    } else if (UISceneManager::IsInGame()) {
        _CheckIt(true);
    }
}

void QuestUICtrl::OnRewardPutOff(Quest quest) {
    m_putOff = {std::move(quest), UserInfo::PlayData().m_nCastingCnt, Scene::Name()};
}

bool QuestUICtrl::IsPutOff(const Quest& quest) const {
    // A single quest is remembered, together with the count of casts and the scene. Put off at 12
    // casts, it stays hidden while the count is 12 and is offered again at 13.
    return quest == m_putOff.quest && UserInfo::PlayData().m_nCastingCnt == m_putOff.casts &&
           Scene::Name() == m_putOff.scene;
}

void QuestUICtrl::_CheckIt(bool isInGame) {
    const RenwuSystemManager& quests = RenwuSystemManager::Instance();
    QuestList completed = isInGame ? quests.GetQuestList_MainCompleteOfStage().value_or(QuestList())
                                   : quests.GetQuestList_MainComplete();
    std::erase_if(completed, [this](const Quest& quest) { return IsPutOff(quest); });

    if (isInGame && InGameStateCtrl::GETCurrent() == STATE_INGAME::Ready) {
        if (completed.empty()) return PresentOrRemind();
        ViewX_QQQuest::MainQuestTag(XQuestState::Complete);
        return _ViewMain(completed.front());
    }
    if (isInGame && InGameStateCtrl::GETCurrent() != STATE_INGAME::Landing) return;

    using Categories = std::span<const std::string_view>;
    for (const std::string_view category : isInGame ? Categories(RenwuSystemManager::List_JudgeStateLanding)
                                                    : Categories(RenwuSystemManager::List_JudgeEtc)) {
        const auto found = std::ranges::find_if(completed, [&](const Quest& quest) {
            return EqualsIgnoreCase(quest->Data()->m_strCategory, category);
        });
        // Outside the fishing scene a quest must also be flagged as waiting for its reward. Each
        // category announces at most its first match.
        if (found != completed.end() && (isInGame || (*found)->IsWaitReward)) Announce(*found);
    }
}

// A purchase is announced once its dialog has closed, and an upgrade once its sparks have settled.
void QuestUICtrl::Announce(const Quest& quest) {
    ViewX_QQQuest::MainQuestTag(XQuestState::Complete);
    const QuestData& row = *quest->Data();
    const Action show = Bind(this, &QuestUICtrl::_ViewMain, quest);
    if (row.m_strPerformCondition == Words::QuestCondition_Upgrade) {
        // TryShow can come here on many frames, and each would start another timer. The first pass
        // turns bShow off, so one timer runs.
        if (std::exchange(bShow, false)) After(kUpgradeAnnounceDelay, show);
    } else if (row.m_strPerformCondition != Words::QuestCondition_Buy) {
        show();
    } else if (PropCommon::IsExistProp(PropType::PT_Rod, row.m_strPerformTarget) ||
               PropCommon::IsExistProp(PropType::PT_Reel, row.m_strPerformTarget)) {
        // The action is assigned, not added, so repeated passes while the dialog is open still
        // lead to one window when it closes.
        if (ViewTiny_ShopBuyRodOption::Instance) ViewTiny_ShopBuyRodOption::Instance->m_actHide = show;
    } else if (ViewTiny_ShopBuy::Instance) {
        ViewTiny_ShopBuy::Instance->ActHide = [show](Ref<ViewTiny_ShopBuy>) { show(); };
    } else {
        show();
    }
}

void QuestUICtrl::PresentOrRemind() {
    if (IsNewMainQuest()) {
        ViewX_QQQuest::MainQuestTag(XQuestState::WaitAccept);
        return _ViewMain(_CacheCurrentMain);
    }
    // The flag is used up here, so a return to the scene brings one reminder at most.
    if (!std::exchange(_bReEnterScene, false)) return;
    const bool running = _CacheCurrentMain && !_CacheCurrentMain->IsComplete();
    ViewX_QQQuest::MainQuestTag(running ? XQuestState::WaitComplete : XQuestState::Nil);
    // A quest still at "0" has no progress to be reminded of; its tag alone is set.
    if (running && _CacheCurrentMain->m_param->m_strParam != "0") _ViewMain(_CacheCurrentMain);
}

bool QuestUICtrl::IsNewMainQuest() {
    if (CurrentQuest) return false;
    RefreshQuestOfMain();
    if (!_CacheCurrentMain) return false;
    // At the end of a chain the manager returns its last quest as both previous and current. With
    // A and B claimed both are B; with only A claimed they are A and B, and B is the candidate.
    if (_CachePreviousMain == _CacheCurrentMain) {
        if (std::exchange(isoneNull, false)) ShowAllDone();
        return false;
    }
    if (UserInfo::GetFirstEnter(_CacheCurrentMain->Id())) return false;
    // Counting starts when the quest is presented, but one whose goal is already met keeps its
    // progress, as a reset would take the completion away.
    if (!_CacheCurrentMain->IsComplete()) _CacheCurrentMain->SetProgress(0);
    return true;
}

void QuestUICtrl::RefreshQuestOfMain() {
    _CachePreviousMain = _CacheCurrentMain = nullptr;
    if (!UISceneManager::IsInGame()) return;
    RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID,
                                                              _CachePreviousMain, _CacheCurrentMain);
}

void QuestUICtrl::_ViewMain(Quest quest) {
    if (quest->Type() == RenwuType::Daily) return;
    ViewMask::LockSecond(kOpenLockSeconds);
    ViewTo_MainReview(std::move(quest));
}

void QuestUICtrl::ViewTo_Main() {
    RefreshQuestOfMain();
    CurrentQuest = _CacheCurrentMain;
    // An entry here stops IsNewMainQuest from presenting the quest as new on a later visit.
    if (!UserInfo::GetFirstEnter(CurrentQuest->Id()))
        UserInfo::Instance().AppendFirstEnter(CurrentQuest->Id());
    SingleView<ViewTiny_Quest>::Instance()->ShowIt_Main(nullptr);
}

Ref<ViewTiny_Quest> QuestUICtrl::ViewTo_MainReview(Quest quest) {
    CurrentQuest = quest;
    const Ref<ViewTiny_Quest> window = SingleView<ViewTiny_Quest>::Instance();
    window->ShowIt_Main(std::move(quest));
    return window;
}

void QuestUICtrl::ShowAllDone() {
    ViewTiny_Common::InstantiateSimple("_Quest_Accomplish");
}

}  // namespace nv
