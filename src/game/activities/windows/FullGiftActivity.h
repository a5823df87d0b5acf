#pragma once

#include <array>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/net/ActivityFeed.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// The panel of the recharge-total event in the jewel shop: the money paid during the event, a bar over the
// four tiers' thresholds, and a gift per tier, which shows its rewards until the total reaches it and is then
// claimed once.
class FullGiftActivity : public Component {
public:
    static constexpr const char* CURRENT_MONEY = "Current_Money";
    static constexpr const char* GIFT_ACTIVITY_CONTENT = "Gift_Activity_Content";
    static constexpr const char* REWARD_TITLE_SPRITE = "Congratulations to obtain";
    static constexpr const char* REWARD_TITLE_LABEL = "充值赠送";
    static constexpr int GIFT_COUNT = 4;
    enum State { kBelow, kReached, kClaimed };

    static Ref<FullGiftActivity> Instance() { return m_Instance; }

    // Tiers whose threshold the total has reached become claimable, and are saved so.
    void ChangeGiftBtnState();
    void ShowGift(int index);
    void ShowGiftInfo(const std::vector<RewardItem>& listReward, bool isGetReward);
    // Marks the tier claimed, grants its rewards and saves both at once. Nothing for a tier that is not
    // claimable.
    static std::vector<RewardItem> GiveGiftReward(int index);
    static std::vector<RewardItem> ParseReward(const std::vector<RewardItemConfig>& list);

    // The share of the bar that the total fills: the chests stand evenly along it, and it reaches each
    // chest as the total reaches its threshold, in proportion to the money between two chests.
    static float Progress(int total, const std::array<int, GIFT_COUNT>& thresholds);
    // The thresholds by tier index, from the record's tiers: each at least the one before it.
    static std::array<int, GIFT_COUNT> Thresholds(const std::vector<FullGiftReward>& tiers);

    const std::array<int, GIFT_COUNT>& Money() const { return m_iAmountLv; }

private:
    void OnCreate() override;
    void OnStart() override { InitUI(); }
    // What is paid while the panel is up (in the shop that holds it) shows at once.
    void OnUpdate() override;
    void InitUI();
    void ShowTotal();
    void ShowButtons();
    void Claim(int index);

    static inline Ref<FullGiftActivity> m_Instance;

    Slot<Label> m_lblCurrentAmount{this, "m_lblCurrentAmount"};
    Slot<Label> m_lblStartTime{this, "m_lblStartTime"};
    Slot<Label> m_lblEndTime{this, "m_lblEndTime"};
    Slot<Label> m_lblContent{this, "m_lblContent"};
    Slots<Label> m_lblAmount{this, "m_lblAmount"};
    Slot<ProgressBar> m_Slider{this, "m_Slider"};
    Slots<OnclickEnhance> m_btnGift{this, "m_btnGift"};
    Slots<OnclickEnhance> m_btnGiftLight{this, "m_btnGiftLight"};

    std::array<int, GIFT_COUNT> m_iAmountLv{};
    std::vector<FullGiftReward> m_listGiftReward;
    int m_iShownTotal = 0;
};

}  // namespace nv
