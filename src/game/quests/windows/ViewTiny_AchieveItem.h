#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

class IconItem;
class Label;
class OnclickEnhance;
class ProgressBar;
class Sprite;
struct AchvData;

// Claimed; reached but not claimed; still ahead.
enum class Achievement { Get, DoneNoGet, None };

// An achievement as the list shows it.
struct MyAchievementData {
    const AchvData* m_AchvData;
    Achievement State;
    float Percent;
    std::string Date;  // of the claim
    int SortIndex;

    // By state, then the furthest first, then in the table's order.
    static std::vector<MyAchievementData> All();
};

// Fills a bar up to a share, by a fixed step in each frame.
Routine ShowPercentAnima(float target, Callback<float> show);

// One line of the achievement window. A tap on its reward claims it. Claimed lines alternate in shade by
// their position in the list.
class ViewTiny_AchieveItem : public Component {
public:
    void InitUI(int position, const MyAchievementData& data);

private:
    void ShowUIState(Achievement state);
    void _RewardButtonClick();

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblDescription{this, "m_lblDescription"};
    Slot<Label> m_lblDate{this, "m_lblDate"};
    Slot<Label> m_lblRewardCount{this, "m_lblRewardCount"};
    Slot<Sprite> m_sprBg{this, "m_sprBg"};
    Slot<Sprite> m_sprBadge{this, "m_sprBadge"};
    Slot<Node> m_sprReachDone{this, "m_sprReachDone"};
    Slot<Node> m_claimTag{this, "m_claimTag"};
    Slot<Node> m_sprSeal{this, "m_sprSeal"};
    Slot<IconItem> m_RewardIcon{this, "m_RewardIcon"};
    Slot<OnclickEnhance> m_btnRewardIcon{this, "m_btnRewardIcon"};
    Slot<ProgressBar> m_sldProgress{this, "m_sldProgress"};

    int m_iIndex = 0;
    std::string m_strAchvId;
};

}  // namespace nv
