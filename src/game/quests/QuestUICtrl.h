#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace nv {

class RenwuItem;
class ViewTiny_Quest;

// Decides when the quest window opens by itself: to announce a main quest that is complete, to present
// a new one, or to remind a returning player of the one that is running. It pays nothing.
class QuestUICtrl : public Component {
public:
    using Quest = std::shared_ptr<RenwuItem>;

    static inline Ref<QuestUICtrl> Instance;

    // For the popup queue, in every frame in which it is idle.
    void TryShow();

    // For the fishing scene, as it loads.
    void SetReEnterScene(bool entered);
    void ClearCurrOnSceneLoad() { CurrentQuest = nullptr; }

    void OnCompleteMain() { CurrentQuest = nullptr; }
    // The player closed a complete quest without its reward: it is offered again after the next cast, or in
    // another scene, so that backing out never keeps the player from fishing.
    void OnRewardPutOff(Quest quest);
    bool HasPresented(const Quest& quest) const { return CurrentQuest == quest; }  // on this visit

    // At the player's wish: the running quest of this place, which must have one, or any quest.
    void ViewTo_Main();
    Ref<ViewTiny_Quest> ViewTo_MainReview(Quest quest);

    // Tells the player that this place has no quests left.
    static void ShowAllDone();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void _CheckIt(bool isInGame);
    void Announce(const Quest& quest);
    void PresentOrRemind();
    bool IsNewMainQuest();
    void RefreshQuestOfMain();
    void _ViewMain(Quest quest);

    bool IsPutOff(const Quest& quest) const;

    Quest CurrentQuest;  // while it is set, no new quest is presented
    struct PutOff {
        Quest quest;
        int casts = 0;
        std::string scene;
    } m_putOff;
    Quest _CacheCurrentMain;
    Quest _CachePreviousMain;
    bool _bReEnterScene = false;
    bool bShow = true;      // an upgrade quest is announced in the bag only once a run
    bool isoneNull = true;  // and so is the end of a place's chain
};

}  // namespace nv
