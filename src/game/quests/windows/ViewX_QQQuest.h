#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/EventManager.h"

namespace nv {

class Label;
class OnclickEnhance;
class Sprite;

// What the main quest's button is tagged with: nothing (the first two), new, under way, complete.
enum class XQuestState { Nil, Null, WaitAccept, WaitComplete, Complete };

// The quest buttons of the fishing scene. The static functions do nothing where there is no panel.
class ViewX_QQQuest : public Component {
public:
    static inline Ref<ViewX_QQQuest> Instance;

    static void MainQuestTag(XQuestState state);
    // The number of daily quests that wait for their reward. With 0 it counts them itself.
    static void DailyQuestCompleteNum(int n);
    static void goto_OpenDaily();

    // Shows the buttons that the mode and the player's level allow.
    static void _QuestCtrl();
    static void HidePanel();
    // Whether a main quest of this place has yet to be presented.
    static bool IsQuestWindowToCome();

private:
    void OnCreate() override;
    void OnEnable() override { ArrangeButtons(); }
    void ArrangeButtons();
    static void _OpenMain();
    static void _OpenDaily();
    static void ChristmasWarn();  // the rules of the Christmas event

    Slot<OnclickEnhance> m_btnMain{this, "m_btnMain"};
    Slot<OnclickEnhance> m_btnDaily{this, "m_btnDaily"};
    Slot<OnclickEnhance> m_btnChristmas{this, "m_btnChristmas"};
    Slot<Sprite> m_sprMainTag{this, "m_sprMainTag"};
    Slot<Label> m_lblDailyCompleteNum{this, "m_lblDailyCompleteNum"};
    ISubscriber subRefresh;
};

}  // namespace nv
