#include "game/quests/windows/ViewInner_DailyReward.h"

#include "game/foundation/tables/QuestData.h"
#include "game/handbook/windows/ViewTiny_PassStart.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/RewardAtReward.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

NV_COMPONENT(ViewInner_DailyReward);

void ViewInner_DailyReward::OnCreate() {
    IViewInner::OnCreate();
    m_CloseUI1->onClick.Set(this, &ViewInner_DailyReward::Out);
}

void ViewInner_DailyReward::InitData(const QuestDataPeck& step, bool pressed) {
    const int factor = !pressed && UserInfo::Instance().m_bDailyQuestDouble ? 2 : 1;
    m_arrReward[0]->Reward(std::to_string(step._taskRewardCount1 * factor), step._taskRewardId1);
    m_arrReward[1]->Reward(std::to_string(step._taskRewardCount2 * factor), step._taskRewardId2);
}

void ViewInner_DailyReward::PressCheck(Ref<Node> parent, bool pressed) {
    Park(parent, kZero);
    ShowForm(true);
    GetNode().SetActive(pressed);
    bPress = pressed;
}

void ViewInner_DailyReward::In() {
    IViewInner::In();
    ShowForm(false);
}

void ViewInner_DailyReward::Out() {
    if (ViewTiny_PassStart::Instance) ViewTiny_PassStart::Instance->ShowFish(true);
    IViewInner::Out();
}

void ViewInner_DailyReward::ShowForm(bool preview) {
    m_goModeA->SetActive(preview);
    m_goModeB->SetActive(!preview);
}

}  // namespace nv
