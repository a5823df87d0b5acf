/*
 * Shows the event's tasks in a list and pays out knots for the finished ones. The window rebuilds
 * its rows from GameData each time it comes in, and each row takes its progress and collected mark
 * from the user's save. A row offers either the way to a fishing place or, once its target is
 * reached, the reward; collecting updates the save, the row and the window's knot total.
 */
#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"

#include "engine/scene/Template.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_Activity.h"
#include "game/activities/windows/ViewTiny_GoldDouble.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Activities/KnotTask"}, "a task of the knot event");

constexpr int kTasks = SaveData_UserInfo::kXinChunQuests;

// "xc_001" to "xc_007" are tasks 0 to 6.
int TaskOf(std::string_view id) {
    for (int task = 0; task < kTasks; ++task) {
        if (id == fmt::format("xc_{:03}", task + 1)) return task;
    }
    // With -1, InitializeItem skips the save and the row keeps the unfinished look that OnCreate
    // gave it, with no reward to collect.
    return -1;
}

}  // namespace

NV_COMPONENT(ChineseKnotItem);

void ChineseKnotItem::OnCreate() {
    // Rows start as unfinished and uncollected; InitializeItem changes this only for a known task.
    m_btn_goto->GetNode().SetActive(true);
    m_sprBlack->SetActive(true);
    m_btn_reward->GetNode().SetActive(false);
    m_spr_itemBg->GetNode().SetActive(false);
    m_spr_Finish->SetActive(false);
    m_spr_Rewarded->SetActive(false);
}

void ChineseKnotItem::InitializeItem(const XinChunData& data) {
    m_lbl_count->SetText(Format("x{0}", data.XC_rewardCount));
    // The count and the id are copied into the callback, so a later tap doesn't depend on the data
    // reference passed in here.
    m_btn_reward->onClick.Set(
        this, [this, count = data.XC_rewardCount, id = data.XC_id] { GiveReward(count, id); });
    m_btn_goto->onClick.Set(this, &ChineseKnotItem::GoCurrentLevelScene);
    m_ClickIcon->onClick.Set([] { SingleView<ViewTiny_Details>::New()->Show(); });

    SaveData_UserInfo& save = UserInfo::UserData();
    m_task = TaskOf(data.XC_id);
    int progress = 0;
    if (m_task >= 0) {
        progress = save.m_XinChun[m_task];
        ActiviateReward(progress, m_task,
                        [task = m_task] { UserInfo::UserData().m_XinChunReward[task] = true; });
        // This must follow ActiviateReward, which shows the reward button whenever the target is
        // reached. For a task that is finished and already collected, the button is switched on
        // there and off again here, leaving the collected mark.
        if (save.m_XinChunReward[m_task]) DeActivateBtn();
    }
    // Tasks 0 and 1 put their text in a single label. The others use a pair, the second holding a
    // fixed line.
    const bool startOrQuests = m_task == 0 || m_task == 1;
    m_lblDes2->GetNode().SetActive(!startOrQuests);
    m_lblFixedDes2->GetNode().SetActive(!startOrQuests);
    m_lbl_tex->GetNode().SetActive(startOrQuests);
    const std::string text = LocalizationFish::Get(data.XC_des, progress);
    if (startOrQuests) {
        m_lbl_tex->SetText(text);
    } else {
        m_lblDes2->SetText(text);
        m_lblFixedDes2->SetText(LocalizationFish::Get("_XinChunSameSceneDes"));
    }
}

void ChineseKnotItem::ActiviateReward(int progress, int index, Action act) {
    // Reaching the target exactly is enough: with a target of 5, progress 4 keeps the way to the
    // place and 5 brings the reward. An index outside m_ArrQuest throws.
    CanReward(progress >= m_ArrQuest.at(index));
    ClickEvent = std::move(act);
}

void ChineseKnotItem::CanReward(bool can) {
    m_spr_Finish->SetActive(can);
    m_btn_reward->GetNode().SetActive(can);
    m_spr_itemBg->GetNode().SetActive(can);
    m_btn_goto->GetNode().SetActive(!can);
    m_sprBlack->SetActive(!can);
}

// The goto button and m_sprBlack aren't touched here; CanReward(true) has to have hidden them
// before.
void ChineseKnotItem::DeActivateBtn() {
    m_spr_Finish->SetActive(false);
    m_btn_reward->GetNode().SetActive(false);
    m_spr_itemBg->GetNode().SetActive(false);
    m_spr_Rewarded->SetActive(true);
}

bool ChineseKnotItem::IsClaimable() const {
    // The row keeps no flag of its own for this: the button's active state is the answer, so
    // whatever shows or hides it also changes what callers are told.
    return m_btn_reward->GetNode().IsActive();
}

bool ChineseKnotItem::IsCollected() const {
    return m_spr_Rewarded->IsActive();
}

// The knots and the task's collected mark are saved together.
void ChineseKnotItem::GiveReward(int Count, const std::string& questId) {
    // If the task can't be collected, nothing is shown, reported or marked. The button stays as it
    // was.
    if (!XinChunCommon::CollectTask(m_task, Count)) return;
    XinChunCommon::ShowKnots(Count);
    if (ClickEvent) ClickEvent();
    GoUtil::Evt("GetZGJ", questId + "+Count:" + std::to_string(Count));
    DeActivateBtn();
    // The total belongs to the window, not the row, so the row looks for the window among its
    // parents and has it redrawn.
    if (const Ref<ViewTiny_ChineseKnotActivity> window =
            GetNode().GetComponentInParents<ViewTiny_ChineseKnotActivity>())
        window->RefreshItems();
}

void ChineseKnotItem::GoCurrentLevelScene() {
    const Ref<ViewTiny_ChineseKnotActivity> window =
        GetNode().GetComponentInParents<ViewTiny_ChineseKnotActivity>();
    // The level place is an ordinary trip, whatever the trip that the player is on.
    TUI_WorldSphere::sm_bChallenge = false;
    TUI_WorldSphere::m_GameEntryType = GameEntryType::None;
    // The level's scene index is lowered by one for GoPlaceByIdx: a result of 3 goes to index 2.
    WexoUtil::GoPlaceByIdx(WexoUtil::GetSceneIndexByLevel() - 1);
    if (window) window->CloseUI();
    // Existing is used so that an activity list that isn't there is left alone.
    if (const Ref<ViewTiny_Activity> list = SingleView<ViewTiny_Activity>::Existing()) list->SimpleClose();
}

NV_COMPONENT(ViewTiny_ChineseKnotActivity);

void ViewTiny_ChineseKnotActivity::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btn_Close->onClick.Set(this, &ViewTiny_ChineseKnotActivity::CloseUI);
    m_Icon->onClick.Set([] { SingleView<ViewTiny_Details>::New()->Show(); });
}

void ViewTiny_ChineseKnotActivity::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    InitializeList();
    SetPanelDepth(40);
}

void ViewTiny_ChineseKnotActivity::InitializeList() {
    RefreshItems();
    m_lbl_activityTime->SetText(
        EventPeriodText(TimedEvents::ChineseKnot.startTime, TimedEvents::ChineseKnot.endTime));
    // The old rows go at once, before new ones are added, so that coming in again doesn't double
    // the list and Reposition lays out only the new rows. The vector is cleared with them, as its
    // entries refer to the destroyed rows.
    m_Grid->GetNode().DestroyChildrenNow();
    m_XinChunItems.clear();
    // Stops at the shorter of the two: the number of tasks in the save or the rows in the table.
    for (int i = 0; i < kTasks && i < static_cast<int>(GameData::m_ListXinChun.size()); ++i) {
        const Ref<ChineseKnotItem> row =
            Instantiate<ChineseKnotItem>("UI/Activities/KnotTask", m_Grid->GetNode());
        row->GetNode().SetName(std::to_string(i));
        m_XinChunItems.push_back(row);
        row->InitializeItem(*GameData::m_ListXinChun[i]);
    }
    m_Grid->Reposition();
}

void ViewTiny_ChineseKnotActivity::RefreshItems() {
    m_lbl_chineseKnotCount->SetText(Format("x{0}", UserInfo::UserData().m_CountKnot));
}

void ViewTiny_ChineseKnotActivity::CloseUI() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // m_ActClose is emptied before it runs, so it runs once even if it leads back into CloseUI. It
    // comes before Out, while the window is still in place.
    if (m_ActClose) std::exchange(m_ActClose, nullptr)();
    Out();
}

}  // namespace nv
