#pragma once

#include <string>

#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class ProgressBar;
class ViewInner_DailyReward;

// The last stop before a fishing place: its boss, how much of its book is filled, and the three rewards for
// filling it. The opener selects the place beforehand, and gives m_btnGoScene its action afterwards.
class ViewTiny_PassStart : public IView_Tiny {
public:
    static inline Ref<ViewTiny_PassStart> Instance;

    void FirstShow(int iPlaceID);
    void Close() { Out(); }
    void In() override;

    // The model and its bubbles, for the windows that open over this one.
    void ShowFish(bool show) { m_tFishPar->SetActive(show); }

    Slot<OnclickEnhance> m_btnGoScene{this, "m_btnGoScene"};

private:
    void OnCreate() override;
    static void EndGuide();
    void ShowProgress();
    void ShowBoss(const std::string& bossId);
    void ShowTiers();
    void PreviewTier(int tier, bool pressed);
    void ClaimTier(int tier);
    Routine GoToHandBook();

    Slot<Label> m_uPassLable{this, "m_uPassLable"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slot<Node> m_tFishPar{this, "m_tFishPar"};
    Slot<Label> m_lblDailyProgress{this, "m_lblDailyProgress"};
    Slot<ProgressBar> m_sprDailyProgress{this, "m_sprDailyProgress"};
    Slots<OnclickEnhance> m_arrGoBookReward{this, "m_arrGoBookReward"};
    Slot<Node> m_tmRewardContainer{this, "m_tmRewardContainer"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_goBookHand{this, "m_goBookHand"};

    Ref<ViewInner_DailyReward> _dailyReward;
    Ref<Node> m_tmFishMode;
    Ref<Node> m_particleBubble;
    int m_place = 0;
};

}  // namespace nv
