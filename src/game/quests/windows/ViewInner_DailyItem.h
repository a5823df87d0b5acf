#pragma once

#include <memory>

#include "game/quests/QuestAndAchievementCommon.h"
#include "game/shell/framework/IViewItem.h"

namespace nv {

class IconItem;
class Label;
class OnclickEnhance;
class RenwuItem;
class RewardAtReward;
class Sprite;

// One daily quest. Its button leads to where the quest can be done, and once it is done claims the reward.
class ViewInner_DailyItem : public IViewItem {
public:
    // The player went to the chests from here, so the daily page opens again on the way back.
    static inline bool daily_goto = false;

    // How many of today's quests have been claimed.
    static int GetDailyRewardCount();

    void Init(std::shared_ptr<RenwuItem> daily);

private:
    RenwuTypeState Category() const;
    void _SetPreIcon();
    void _RewardInfo();
    void _RewardClick();
    void Go();
    void RequestQuestComplete();

    Slot<Sprite> bg{this, "bg"};
    Slot<Label> _dailyName{this, "_dailyName"};
    Slot<Label> _progress{this, "_progress"};
    Slot<OnclickEnhance> _reward{this, "_reward"};
    Slot<Node> _completeBg{this, "_completeBg"};
    Slot<IconItem> m_iconPre{this, "m_iconPre"};
    Slot<Sprite> m_iconPreSpr{this, "m_iconPreSpr"};
    Slots<RewardAtReward> m_rewards{this, "m_rewards"};

    std::shared_ptr<RenwuItem> CurrData;
};

}  // namespace nv
