#pragma once

#include "game/shell/framework/IViewInner.h"

namespace nv {

class Label;
class OnclickEnhance;
class RewardAtReward;
struct QuestDataPeck;

// The two rewards of a box: a preview while the box is held, or, brought in, what was just obtained.
// The daily quests and the place's collection share it.
class ViewInner_DailyReward : public IViewInner {
public:
    // What was obtained shows doubled while the daily double is on; a preview never does.
    void InitData(const QuestDataPeck& step, bool pressed);

    // Shows the preview under a parent for as long as `pressed`.
    void PressCheck(Ref<Node> parent, bool pressed);

    void In() override;
    void Out() override;

    Slot<Label> m_lblTitle{this, "m_lblTitle"};  // of the preview
    bool bPress = false;

private:
    void OnCreate() override;
    void ShowForm(bool preview);

    Slot<Node> m_goModeA{this, "m_goModeA"};
    Slot<Node> m_goModeB{this, "m_goModeB"};
    Slot<OnclickEnhance> m_CloseUI1{this, "m_CloseUI1"};
    Slots<RewardAtReward> m_arrReward{this, "m_arrReward"};
};

}  // namespace nv
