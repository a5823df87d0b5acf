#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Grid;
class Label;
class OnclickEnhance;
class Sprite;
struct XinChunData;

// One of the seven New Year tasks: its progress, and either the way to the water or its knots to collect.
class ChineseKnotItem : public Component {
public:
    static constexpr std::array m_ArrQuest{1, 5, 1, 1, 1, 1, 1};  // the goals, in task order

    void InitializeItem(const XinChunData& data);
    void ActiviateReward(int progress, int index, Action act);
    void CanReward(bool can);
    void DeActivateBtn();
    void GiveReward(int Count, const std::string& questId);
    void GoCurrentLevelScene();

    bool IsClaimable() const;
    bool IsCollected() const;

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btn_goto{this, "m_btn_goto"};
    Slot<Node> m_sprBlack{this, "m_sprBlack"};
    Slot<Node> m_spr_Finish{this, "m_spr_Finish"};
    Slot<Sprite> m_spr_itemBg{this, "m_spr_itemBg"};
    Slot<Label> m_lbl_tex{this, "m_lbl_tex"};
    Slot<Label> m_lbl_count{this, "m_lbl_count"};
    Slot<OnclickEnhance> m_btn_reward{this, "m_btn_reward"};
    Slot<OnclickEnhance> m_ClickIcon{this, "m_ClickIcon"};
    Slot<Node> m_spr_Rewarded{this, "m_spr_Rewarded"};
    Slot<Label> m_lblDes2{this, "m_lblDes2"};
    Slot<Label> m_lblFixedDes2{this, "m_lblFixedDes2"};

    Action ClickEvent;  // marks the task's reward as collected
    int m_task = -1;
};

// The New Year's tasks, which pay knots. It is destroyed when it closes, so each opening shows the saved
// counters. Its period is the board's, in TimedEvents::ChineseKnot.
class ViewTiny_ChineseKnotActivity : public IView_Tiny {
public:
    void In() override;
    void CloseUI();
    void OnTinyEscape() override { CloseUI(); }
    void RefreshItems();

    const std::vector<Ref<ChineseKnotItem>>& Items() const { return m_XinChunItems; }

    Action m_ActClose;  // run as the window closes

private:
    void OnCreate() override;
    void InitializeList();

    Slot<Label> m_lbl_activityTime{this, "m_lbl_activityTime"};
    Slot<Label> m_lbl_chineseKnotCount{this, "m_lbl_chineseKnotCount"};
    Slot<Grid> m_Grid{this, "m_Grid"};
    Slot<OnclickEnhance> m_btn_Close{this, "m_btn_Close"};
    Slot<OnclickEnhance> m_Icon{this, "m_Icon"};

    std::vector<Ref<ChineseKnotItem>> m_XinChunItems;
};

}  // namespace nv
