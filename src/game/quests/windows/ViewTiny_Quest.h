#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/EventManager.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

class Animation;
class Grid;
class Label;
class OnclickEnhance;
class ProgressBar;
class RenwuItem;
class RewardAtReward;
class ScrollView;
class Sprite;
class ViewInner_DailyItem;
class ViewInner_DailyReward;
class ViewTiny_Common;
struct QuestDataPeck;
struct ResData_SomeEvtRward;

// The quest window. Its main page shows one main quest and pays its reward, and waits its turn in the
// popup queue. Its daily page lists today's quests under three boxes that open as those are claimed.
class ViewTiny_Quest : public IView_Tiny, public QueueTiny {
public:
    // Without a quest it shows the one that is running at this place.
    void ShowIt_Main(std::shared_ptr<RenwuItem> quest);
    void ShowIt_Daily();
    void CloseIt();

    // For a window that closes over the daily page and may have advanced one of its quests.
    static void RefreshDailyPageIfOpen();

    // Passes a good answer to a claim. For a bad one it tells the player or saves under `errorEvent`.
    static bool CheckError(const ResData_SomeEvtRward& answer, std::string_view errorEvent);

    Routine Act_QueueIn() override;
    void In() override;
    void Out() override;
    void OnTinyEscape() override { CloseIt(); }

    Action ActTest;  // as it closes

private:
    enum class DescType { Main, Daily };

    void OnCreate() override;
    void SetMainOrQuest(bool main);

    void _OnMainView();
    void _ViewSetOfMain();
    void _RewardInfo();
    void _BtnsInfo();
    void _MainInfo();
    Routine OpenAfterFilling();
    Routine ReadyHeldBackWaysWhileRead();
    void Stamp();
    void _OnReward();
    void _OnQuestSkip();
    void OnSkipAnswer(bool yes);
    void OnSkipped(const ResData_SomeEvtRward& answer);
    void SetGuidesOnClose() const;

    // ViewTiny_Quest_Daily.cpp
    void CreateDailyPage();
    void _DailyQuestClick();
    void m_RefreshDailyItems();
    void ShowBox(int box, int claimedQuests);
    void _OnDailyPress(int box, bool pressed);
    void _OnDailyReward(int box);
    void ShowObtained(const QuestDataPeck& step);

    Slot<Node> m_goViewMain{this, "m_goViewMain"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnMainConfirm{this, "m_btnMainConfirm"};
    Slot<OnclickEnhance> m_btnMainReward{this, "m_btnMainReward"};
    Slot<OnclickEnhance> m_btnMainSkip{this, "m_btnMainSkip"};
    Slot<Animation> m_goCompleteTag{this, "m_goCompleteTag"};
    Slot<Sprite> _NpcSprite{this, "_NpcSprite"};
    Slot<Label> _MainQuestTitle{this, "_MainQuestTitle"};
    Slot<Label> _MainQuestName{this, "_MainQuestName"};
    Slot<Label> _MainQuestCondition{this, "_MainQuestCondition"};
    Slot<Label> _MainQuestDesc{this, "_MainQuestDesc"};
    Slots<RewardAtReward> m_tmRewardItem{this, "m_tmRewardItem"};
    Slot<Grid> m_GridMainReward{this, "m_GridMainReward"};

    Slot<Node> m_goViewDaily{this, "m_goViewDaily"};
    Slot<OnclickEnhance> m_btnCloseDaily{this, "m_btnCloseDaily"};
    Slot<ScrollView> m_dailyList{this, "m_dailyList"};
    Slot<Grid> m_gridDailyItem{this, "m_gridDailyItem"};
    Slots<OnclickEnhance> m_arrGoDailyReward{this, "m_arrGoDailyReward"};
    Slot<ProgressBar> m_sprDailyProgress{this, "m_sprDailyProgress"};
    Slot<Label> m_lblDailyProgress{this, "m_lblDailyProgress"};
    Slot<Node> m_tmDailyRewardContainer{this, "m_tmDailyRewardContainer"};

    DescType m_eDescType = DescType::Main;
    std::shared_ptr<RenwuItem> CurrentQuest;
    bool bOpenMain = false;
    bool _bCacheMainSkip = false;  // the quest was skipped in this window
    bool m_isClosing = false;
    Ref<ViewTiny_Common> m_viewConfirm;
    ISubscriber subRefresh;
    std::vector<Ref<ViewInner_DailyItem>> _listDailyItem;
    Ref<ViewInner_DailyReward> _dailyReward;
};

}  // namespace nv
