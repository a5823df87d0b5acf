/*
 * Sends currencies and experience through MsgManager, and items to UserInfo with a report to the
 * statistics. Both public forms end in the same switch, so a list grants what its entries would
 * grant one by one.
 */
#include "game/rewards/S_Reward.h"

#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"

namespace nv::S_Reward {
namespace {

void RewardTo(const RewardItem& reward) {
    switch (reward.m_eRewardType) {
        case RewardType::energy: MsgManager::AddEnergy(reward.m_strEvtDesc, reward.m_iCount); break;
        case RewardType::gold: MsgManager::AddGold(reward.m_strEvtDesc, reward.m_iCount); break;
        case RewardType::jewel: MsgManager::AddJewel(reward.m_strEvtDesc, reward.m_iCount); break;
        case RewardType::exp: MsgManager::AddExp(reward.m_iCount); break;
        case RewardType::EtcItem:
            // Without an id there is nothing to add or report, so a filler entry ends here.
            if (reward.m_strItemId.empty()) break;
            UserInfo::Instance().AddItem_EnhanceV2(reward);
            DataEyeSDK::GetItem(reward.m_strItemId, 1, "任务奖励");
            break;
    }
}

}  // namespace

void Judge(const std::vector<RewardItem>& rewards) {
    for (const RewardItem& reward : rewards) RewardTo(reward);
}

void Judge(const RewardItem& reward) {
    RewardTo(reward);
}

}  // namespace nv::S_Reward
