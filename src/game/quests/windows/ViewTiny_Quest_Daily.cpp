// The daily page of the quest window.

#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/player/LocalFile.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewInner_DailyItem.h"
#include "game/quests/windows/ViewInner_DailyReward.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/rewards/S_Reward.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Quests/ViewInner_DailyItem"}, "a daily quest's row");

// How many claimed quests open each box.
constexpr std::array kThresholds{3, 5, 8};
// ViewX_QQQuest::_OpenDaily sets that mark, m_zqwsave, before it opens the page. kDailyLevel there
// is the same limit seen from the other side, so the two change together.
constexpr int kLockedUpToLevel = 5;  // unless the player has opened the page once
constexpr Color kNotReached{0.5f, 0.5f, 0.5f, 1};

// The key carries the threshold, not the index: box 1 is saved as "dailyReward5". Changing a
// threshold therefore also changes where its claim is looked up.
std::string BoxKey(int box) {
    return "dailyReward" + std::to_string(kThresholds[box]);
}

bool IsBoxClaimed(int box) {
    const int* value = UserInfo::UserData().DicDaily.Find(BoxKey(box));
    return value && *value != 0;
}

// The table holds three consecutive rows for each stage, so stage index 2 and box 1 give row 3 * 2
// + 1 = 7.
const QuestDataPeck& StepOf(int box) {
    return *GameData::questPecka.at(kThresholds.size() * UserInfo::MaxStageIdx() + box);
}

// Pays without looking, so the caller has to test IsBoxClaimed first. SaveNow comes last, after
// both the mark and the reward.
void GrantBox(int box) {
    const QuestDataPeck& step = StepOf(box);
    const int factor = UserInfo::Instance().m_bDailyQuestDouble ? 2 : 1;
    UserInfo::UserData().DicDaily.Set(BoxKey(box), 1);
    S_Reward::Judge({{RewardType::jewel, step._taskRewardCount1 * factor},
                     {RewardType::gold, step._taskRewardCount2 * factor}});
    GoUtil::Money(step._taskRewardCount2, step._taskRewardCount1, "QuestDailyComplete");
    UserInfo::SaveNow("dailyreward");
}

}  // namespace

void ViewTiny_Quest::CreateDailyPage() {
    m_btnCloseDaily->onClick.Set(this, &ViewTiny_Quest::CloseIt);
    // The index bound here is later used on kThresholds and in StepOf, so the scene may hold at
    // most three boxes.
    for (int box = 0; box < m_arrGoDailyReward.Count(); ++box) {
        m_arrGoDailyReward[box]->onClick.Set(this, &ViewTiny_Quest::_OnDailyReward, box);
        m_arrGoDailyReward[box]->onPress.Set(this, &ViewTiny_Quest::_OnDailyPress, box);
    }
    subRefresh = EventManager::Subscribe("QuestRefresh", Bind(this, [this](const EventArgs& args) {
                                             if (args.Get<std::string>(0) == "DailyRefresh")
                                                 _DailyQuestClick();
                                         }));
}

void ViewTiny_Quest::ShowIt_Daily() {
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    _DailyQuestClick();
}

// Does nothing if the window is missing, not running or on its main page. The list goes back to
// its start because a refresh can move rows.
void ViewTiny_Quest::RefreshDailyPageIfOpen() {
    const Ref<ViewTiny_Quest> window = SingleView<ViewTiny_Quest>::Existing();
    if (!window || !window->Running() || window->m_eDescType != DescType::Daily) return;
    window->m_RefreshDailyItems();
    window->m_dailyList->ResetPosition();
}

void ViewTiny_Quest::_DailyQuestClick() {
    SetMainOrQuest(false);
    // Made once and kept. _OnDailyPress and ShowObtained use the panel without a null check, so it
    // has to exist before a box can be touched.
    if (!_dailyReward) {
        _dailyReward = SingleView<ViewInner_DailyReward>::New();
        _dailyReward->SetParent(m_tmDailyRewardContainer);
    }
    m_RefreshDailyItems();
}

void ViewTiny_Quest::m_RefreshDailyItems() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    if (player.Level() <= kLockedUpToLevel && !player.m_zqwsave) return;
    const std::optional<QuestList> quests = RenwuSystemManager::Instance().GetQuestList_CurrDaily();
    if (!quests) return;
    int claimed = 0;
    for (std::size_t i = 0; i < std::min(quests->size(), RenwuSystemManager::kDailyQuests); ++i) {
        // Rows are made as needed and reused by later refreshes. Since i grows by one, it can meet
        // the end of the list but not skip past it.
        if (i == _listDailyItem.size()) {
            _listDailyItem.push_back(Instantiate<ViewInner_DailyItem>("UI/Quests/ViewInner_DailyItem",
                                                                      m_gridDailyItem->GetNode()));
        }
        const auto& quest = (*quests)[i];
        _listDailyItem[i]->Init(quest);
        // The grid sorts by name: claimable, running, claimed.
        const int group = quest->IsComplete_AtFlag() ? 2 : quest->IsComplete() ? 0 : 1;
        // A claimable quest at index 4 becomes "0_4" and comes before a running "1_0".
        _listDailyItem[i]->GetNode().SetName(fmt::format("{}_{}", group, i));
        claimed += quest->IsComplete_AtFlag();
    }
    m_gridDailyItem->Reposition();
    for (int box = 0; box < m_arrGoDailyReward.Count(); ++box) ShowBox(box, claimed);
    m_lblDailyProgress->SetText(fmt::format("{}/{}", claimed, RenwuSystemManager::kDailyQuests));
    // Without the cast a whole-number division would show an empty bar until the last quest is
    // claimed.
    m_sprDailyProgress->SetValue(static_cast<float>(claimed) / RenwuSystemManager::kDailyQuests);
}

void ViewTiny_Quest::ShowBox(int box, int claimedQuests) {
    const Node& node = m_arrGoDailyReward[box]->GetNode();
    const Ref<Sprite> icon = node.Find<Sprite>("icon");
    const bool reached = claimedQuests >= kThresholds[box];
    // With 5 claimed quests, boxes 0 and 1 are lit and box 2 is grey. The tweener runs only on a
    // lit box whose reward is still waiting.
    const bool claimed = reached && IsBoxClaimed(box);
    icon->SetColor(reached ? kWhite : kNotReached);
    icon->GetComponent<ScaleTweener>()->SetEnabled(reached && !claimed);
    // Switching the tweener off can leave the icon part of the way through its scaling, so the
    // size is set back.
    icon->GetNode().SetLocalScale(1);
    node.Find("forward")->SetActive(claimed);
    node.Find("double")->SetActive(UserInfo::Instance().m_bDailyQuestDouble && !claimed);
}

void ViewTiny_Quest::_OnDailyPress(int box, bool pressed) {
    // The data is filled in on the press; a release only reports itself. The container's children
    // are named by box index, "0" for the first.
    if (pressed) _dailyReward->InitData(StepOf(box), true);
    _dailyReward->PressCheck(m_tmDailyRewardContainer->Find(std::to_string(box)), pressed);
}

// A box opens only once the cloud has accepted the save, and then also if the window has gone.
void ViewTiny_Quest::_OnDailyReward(int box) {
    // The tap handler stays bound on grey and claimed boxes, so both conditions are tested here.
    if (ViewInner_DailyItem::GetDailyRewardCount() < kThresholds[box] || IsBoxClaimed(box)) return;
    const auto grant = [self = Ref(this), box] {
        // Two taps before an answer can start two uploads. The second answer finds the box marked
        // by the first and pays nothing.
        if (IsBoxClaimed(box)) return;
        GrantBox(box);
        if (self) self->ShowObtained(StepOf(box));
    };
    StandardTrade::IsReceiveErr = false;
    const bool uploading = UserInfo::Instance().SaveMain("dailyrewardA", [grant](UpState state) {
        DoFile::UpCallBack(state, grant);
        // The exchange lets the local version step back once, even if several failed states
        // arrive.
        if (state != UpState::OK && !std::exchange(StandardTrade::IsReceiveErr, true))
            LocalFile::MinusLocalSaveVer();
    });
    // No upload was started, so the error is reported without the grant and nothing is paid.
    if (!uploading) DoFile::UpCallBack(UpState::UpErr);
}

void ViewTiny_Quest::ShowObtained(const QuestDataPeck& step) {
    // Refreshed first, so that the box already shows as claimed when the panel comes in.
    m_RefreshDailyItems();
    _dailyReward->SetParent(m_tmDailyRewardContainer);
    _dailyReward->InitData(step, false);
    _dailyReward->In();
}

}  // namespace nv
