// The reward shows of the chest: one card after a single draw, ten revealed one after another after a ten
// draw. They only present; the prizes were granted and saved by the draw. Only the OK button closes them.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/items/StoreBaseItem.h"
#include "game/player/GeneralProp.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Animation;
class ChestRewardItem;

// On a show's content: keeps it between the chests' bottom panel, which stands over the lowest part of every
// screen, and the top bar, whose gold and jewels stay in sight above it, by raising it and, where the screen
// is too short, shrinking it. `top` and `bottom` are the content's extent as laid out.
class FitAboveChestPanel : public Component {
public:
    static constexpr float kPanelTop = 272;  // above the screen's bottom, with a margin
    static constexpr float kTopBar = 130;    // the top bar's plate, below the screen's top
    static constexpr float kMargin = 8;

    float top = 0;
    float bottom = 0;

    void Describe(Fields& fields) override {
        fields("top", top);
        fields("bottom", bottom);
    }
    void OnStart() override;
};

class ViewTiny_CRSO : public IView_Tiny {
public:
    void Open(const StoreBaseItem& data, int itemNum, Action act = {});
    void In() override;
    void Out() override;
    void OnTinyEscape() override {}

    Action CloseAct;

private:
    void OnCreate() override;
    Routine ShowSure(float after);

    Slot<Node> m_RewardParent{this, "m_RewardParent"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
};

class ViewTiny_CRST : public IView_Tiny {
public:
    void Open(const std::vector<GeneralProp>& listData, const std::vector<int>& listNum, Action act = {});
    void In() override;
    void Out() override;
    void OnTinyEscape() override {}

    Action CloseAct;

private:
    void OnCreate() override;
    Routine Reveal(std::vector<GeneralProp> listData, std::vector<int> listNum);

    Slots<Node> m_listRewardParent{this, "m_listRewardParent"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<Animation> m_anim{this, "m_anim"};
};

}  // namespace nv
