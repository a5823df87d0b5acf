#pragma once

#include "game/handbook/BookCollection.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class FishStage;
class ProgressBar;
class ViewInner_DailyReward;

// What a place holds, shown before the trip there: its boss, how many of its fish have been caught,
// and the three rewards for collecting them.
class ViewTiny_PassStart : public IView_Tiny {
public:
    static inline Ref<ViewTiny_PassStart> Instance;

    // For the place that has just been selected. The opener then gives m_btnGoScene its action.
    void FirstShow(int iPlaceID);
    void Close() { Out(); }
    void In() override;

    // The model draws above every widget, so whatever covers this window hides it meanwhile.
    void ShowFish(bool shown);

    Slot<OnclickEnhance> m_btnGoScene{this, "m_btnGoScene"};

private:
    void OnCreate() override;
    void ShowBoss(const std::string& fishId);
    void ShowTiers();
    void Preview(int tier, bool pressed);
    void Claim(int tier);
    Routine GoToHandbook();

    Slot<Label> m_uPassLable{this, "m_uPassLable"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slot<FishStage> m_tFishPar{this, "m_tFishPar"};
    Slot<Label> m_lblDailyProgress{this, "m_lblDailyProgress"};
    Slot<ProgressBar> m_barProgress{this, "m_barProgress"};
    Slots<OnclickEnhance> m_arrGoBookReward{this, "m_arrGoBookReward"};
    Slot<Node> m_tmRewardContainer{this, "m_tmRewardContainer"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_goBookHand{this, "m_goBookHand"};

    Ref<ViewInner_DailyReward> _dailyReward;
    BookCollection m_collection{0};
};

}  // namespace nv
