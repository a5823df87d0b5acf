#pragma once

#include <string>

#include "game/foundation/tables/FishData.h"
#include "game/shell/framework/IViewItem.h"

namespace nv {

class HitArea;
class IconItem;
class Label;
class Sprite;
class UI_FishBook;
struct HandBookSubData;
struct ResData_HandBookReward;

// "D" to "SS"; "D" also for no grade.
const char* GradeSpriteName(FishGrade grade);

// One fish on a handbook page: a shadow until it is caught. While its first-catch reward waits it stands
// above the page's veil and a tap claims the reward; otherwise a tap opens its description.
class ViewItem_BookSub : public IViewItem {
public:
    void Init(Ref<UI_FishBook> book, int idx, const HandBookSubData& data);

    bool IsRewardWaiting() const { return m_state != State::Plain; }

    // The three steps in which a waiting fish appears.
    void RevealFish();
    void PlayStarAnima();
    void RevealReward();

private:
    enum class State { Plain, Waiting, Claiming };

    void SetStars(const Slots<Sprite>& row, bool bPlayAnima);
    void ShowRewardBadge(const HandBookSubData& data);
    void OnTap();
    void OnClaimed(const ResData_HandBookReward& result);
    Routine Burst(bool jewels);

    Slot<HitArea> m_area{this, "m_area"};
    Slot<Node> m_plate{this, "m_plate"};
    Slot<Node> m_tmFishIcon{this, "m_tmFishIcon"};
    Slot<Sprite> m_sprBlackFishIcon{this, "m_sprBlackFishIcon"};
    Slot<Sprite> m_sprWriteFishIcon{this, "m_sprWriteFishIcon"};
    Slot<Sprite> m_sprGrade{this, "m_sprGrade"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slots<Sprite> m_stars{this, "m_stars"};
    Slots<Sprite> m_starsGray{this, "m_starsGray"};
    Slot<Sprite> m_widgetReward{this, "m_widgetReward"};
    Slot<IconItem> m_texRewardIcon{this, "m_texRewardIcon"};
    Slot<Label> m_lblRewardNum{this, "m_lblRewardNum"};

    Ref<UI_FishBook> m_book;
    int _iPalceId = 0;
    std::string _strFishID;
    int m_rarity = 0;
    std::string m_rewardId;  // of the first catch
    State m_state = State::Plain;
};

}  // namespace nv
