#include "game/activities/windows/FullGiftActivity.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/rewards/S_Reward.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

const FullGiftReward* TierAt(int index) {
    const auto& gift = UserInfo::Instance().m_FullGift;
    if (!gift || index < 0 || index >= static_cast<int>(gift->listGiftReward.size())) return nullptr;
    return &gift->listGiftReward[index];
}

}  // namespace

NV_COMPONENT(FullGiftActivity);

void FullGiftActivity::OnCreate() {
    m_Instance = this;
    m_iAmountLv.fill(0);
    m_listGiftReward.clear();
}

// The chests stand evenly along the bar, the first at its start and the last at its end, whatever their
// thresholds: a bar that filled in proportion to the money over all four would stop short of a chest that is
// lit (after 60 of 6, 30, 98 and 328 yuan, between the first two). So it fills in proportion to the money
// between the two chests that the total lies between, and passes each chest that it has paid.
float FullGiftActivity::Progress(int total, const std::array<int, GIFT_COUNT>& thresholds) {
    constexpr float kGaps = GIFT_COUNT - 1;
    for (int gap = 0; gap < GIFT_COUNT - 1; ++gap) {
        const int from = thresholds[gap];
        const int to = thresholds[gap + 1];
        if (total >= to) continue;
        if (total <= from) return static_cast<float>(gap) / kGaps;
        return (static_cast<float>(gap) + static_cast<float>(total - from) / static_cast<float>(to - from)) /
               kGaps;
    }
    return total >= thresholds.front() ? 1.f : 0.f;
}

// A tier that the record lacks stands where the one before it stands, so that a chest never comes before the
// one it follows: a threshold of 0 there would draw the bar's pieces backwards.
std::array<int, FullGiftActivity::GIFT_COUNT> FullGiftActivity::Thresholds(
    const std::vector<FullGiftReward>& tiers) {
    std::array<int, GIFT_COUNT> thresholds{};
    for (const FullGiftReward& tier : tiers) {
        if (tier.index >= 0 && tier.index < GIFT_COUNT && tier.index < static_cast<int>(tiers.size()))
            thresholds[tier.index] = tiers[tier.index].money;
    }
    for (int tier = 1; tier < GIFT_COUNT; ++tier)
        thresholds[tier] = std::max(thresholds[tier], thresholds[tier - 1]);
    return thresholds;
}

void FullGiftActivity::InitUI() {
    const auto& gift = UserInfo::Instance().m_FullGift;
    if (!gift || gift->listGiftReward.empty()) return;
    m_listGiftReward = gift->listGiftReward;
    m_iAmountLv = Thresholds(m_listGiftReward);
    m_lblContent->SetText(LocalizationFish::Get(gift->content));
    m_lblStartTime->SetText(gift->startTime);
    m_lblEndTime->SetText(gift->endTime);
    for (int tier = 0; tier < m_lblAmount.Count() && tier < GIFT_COUNT; ++tier)
        m_lblAmount[tier]->SetText(std::to_string(m_iAmountLv[tier]) + LocalizationFish::Get("_ChinaYuan"));
    for (int tier = 0; tier < GIFT_COUNT && tier < m_btnGift.Count(); ++tier) {
        m_btnGift[tier]->onClick.Set(this, &FullGiftActivity::ShowGift, tier);
        m_btnGiftLight[tier]->onClick.Set(this, &FullGiftActivity::Claim, tier);
    }
    ShowTotal();
}

void FullGiftActivity::ShowTotal() {
    ChangeGiftBtnState();
    m_iShownTotal = UserInfo::Instance().RechargeAmount();
    m_lblCurrentAmount->SetText(LocalizationFish::Get(CURRENT_MONEY, m_iShownTotal));
    m_Slider->SetValue(Progress(m_iShownTotal, m_iAmountLv));
    ShowButtons();
}

void FullGiftActivity::OnUpdate() {
    if (!m_listGiftReward.empty() && UserInfo::Instance().RechargeAmount() != m_iShownTotal) ShowTotal();
}

void FullGiftActivity::ShowButtons() {
    const std::array<int, UserInfo::kGiftButtons> states = UserInfo::Instance().GiftBtnState();
    for (int tier = 0; tier < GIFT_COUNT && tier < m_btnGift.Count(); ++tier) {
        m_btnGift[tier]->GetNode().SetActive(states[tier] != kReached);
        m_btnGift[tier]->SetIsEnabled(states[tier] != kClaimed);
        m_btnGiftLight[tier]->GetNode().SetActive(states[tier] == kReached);
    }
}

void FullGiftActivity::ChangeGiftBtnState() {
    UserInfo& user = UserInfo::Instance();
    std::array<int, UserInfo::kGiftButtons> states = user.GiftBtnState();
    const int total = user.RechargeAmount();
    bool changed = false;
    for (int tier = 0; tier < GIFT_COUNT && tier < static_cast<int>(m_listGiftReward.size()); ++tier) {
        if (total < m_iAmountLv[tier]) break;
        if (states[tier] == kBelow) {
            states[tier] = kReached;
            changed = true;
        }
    }
    if (changed) user.SetGiftBtnState(states);
}

void FullGiftActivity::Claim(int index) {
    if (GiveGiftReward(index).empty() && !TierAt(index)) return;
    ShowButtons();
}

std::vector<RewardItem> FullGiftActivity::GiveGiftReward(int index) {
    UserInfo& user = UserInfo::Instance();
    std::array<int, UserInfo::kGiftButtons> states = user.GiftBtnState();
    const FullGiftReward* tier = TierAt(index);
    // A chest that glows in a panel still up when the gift ended is no longer paid.
    if (!tier || index >= GIFT_COUNT || states[index] != kReached || !user.IsFullGiftActivity) return {};
    // The tier is claimed in the same save as its rewards.
    states[index] = kClaimed;
    user.SetGiftBtnState(states);
    std::vector<RewardItem> rewards = ParseReward(tier->listPropReward);
    S_Reward::Judge(rewards);
    UserInfo::SaveNow("Manzen");
    GoUtil::Evt("FullGift" + std::to_string(index), "1");
    if (m_Instance) m_Instance->ShowGiftInfo(rewards, true);
    return rewards;
}

void FullGiftActivity::ShowGift(int index) {
    const FullGiftReward* tier = TierAt(index);
    ShowGiftInfo(tier ? ParseReward(tier->listPropReward) : std::vector<RewardItem>{}, false);
}

void FullGiftActivity::ShowGiftInfo(const std::vector<RewardItem>& listReward, bool isGetReward) {
    std::vector<ViewTiny_CDKShow::exchangeitem> items;
    for (const RewardItem& reward : listReward) {
        const char* id = reward.m_eRewardType == RewardType::gold    ? "Ie_gold_01"
                         : reward.m_eRewardType == RewardType::jewel ? "Ie_jewel_01"
                         : reward.m_eRewardType == RewardType::exp   ? "Ie_exp_01"
                                                                     : nullptr;
        items.push_back({id ? id : reward.m_strItemId, reward.m_iCount});
    }
    const Ref<ViewTiny_CDKShow> window = SingleView<ViewTiny_CDKShow>::New();
    if (isGetReward) {
        window->SetTitleOnPayment(false);
        window->SetTitleSprite(REWARD_TITLE_SPRITE);
    } else {
        window->SetTitleOnPayment(true);
        window->SetTitleLabel(LocalizationFish::Get(REWARD_TITLE_LABEL));
        window->IsGetReward(false);
    }
    window->Show(items);
}

std::vector<RewardItem> FullGiftActivity::ParseReward(const std::vector<RewardItemConfig>& list) {
    std::vector<RewardItem> rewards;
    for (const RewardItemConfig& config : list) {
        if (config.m_iRewardType < 0 || config.m_iRewardType > static_cast<int>(RewardType::EtcItem)) {
            Log::Warning("a recharge gift of unknown type {} is left out", config.m_iRewardType);
            continue;
        }
        rewards.push_back({.m_eRewardType = static_cast<RewardType>(config.m_iRewardType),
                           .m_iCount = config.m_iCount,
                           .m_iUpgrade = config.m_iUpgrade,
                           .m_strItemId = config.m_strItemId,
                           .m_strEvtDesc = config.m_strEvtDesc,
                           .isDoubleFirst = config.isDoubleFirst != 0});
    }
    return rewards;
}

}  // namespace nv
