// A reward, and the small records that travel with one when it is shown.
#pragma once

#include <string>

namespace nv {

enum class RewardType { energy, gold, jewel, exp, EtcItem };

// One entry of a list for S_Reward::Judge.
struct RewardItem {
    RewardType m_eRewardType = RewardType::energy;
    int m_iCount = 0;    // a rod or reel needs none: it comes at full durability
    int m_iUpgrade = 0;  // of a rod or reel
    std::string m_strItemId;
    std::string m_strEvtDesc;  // the reason
    bool isDoubleFirst = false;
};

// What a reward flies to, and where it came from.
enum class RewardType_ { Null = -1, Jewel, Gold, Level, Exp, HeadIcon, Energy, Bag };
enum class RewardSource { JewelStore, FirstPayGift, ChestBox, Other };

// One of several rewards that fly in one after another.
struct Reward_PayGift {
    int count = 0;
    std::string itemname;
    RewardType_ rt = RewardType_::Jewel;
    RewardSource rs = RewardSource::JewelStore;
};

// How one reward flies in.
struct SerialClass {
    float Remain_Time = 0;  // seconds for which it rests first
    bool ParticleEff1_Active = true;
    bool ParticleEff2_Active = true;
};

}  // namespace nv
