#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/player/StandardDataBase.h"

namespace nv {

// One kept fish. Its dates are local times.
struct FishingAquaFish : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;

    std::string m_strFishID;
    float m_fFishWeight = 0;
    std::string m_strStartDate;  // when it was put in; the aquarium scene knows the fish by it
    std::string m_strAquaID;     // not renamed when the tank grows
    int64_t m_nAquaFishUID = 0;  // the species' rarity, in stars
    std::string m_strWordMapID;  // where it was caught
    bool m_bIsStampBoss = false;
    bool m_bIsStampBigFish = false;
    bool m_bIsStampSpecial = false;
    bool m_bIsStampNewFish = false;
    bool m_bIsStampNewRecord = false;
    bool m_bIsGoldBoos = false;  // pays gold when grown; otherwise jewels
    int m_iGoldFish = 0;         // its worth when caught
    int m_iGradeFish = 0;

    // It grows from this date, in m_iGrowMax steps of so many minutes and so much gold.
    std::string m_strFishMoveDate;
    int m_iTimeFishNeedGrow = 0;
    int m_iGoldFishNeedGrow = 0;
    int m_iGrowMax = 0;

    bool m_bForward = false;      // carries a star to collect
    std::string m_strUpdateDate;  // the hourly star draws count from it
};

// Shared, so that a window's hold on a fish outlasts its sale.
using AquaFishList = std::vector<std::shared_ptr<FishingAquaFish>>;

// One tank, owned or not, with its fish in the order in which they were put in.
struct FishingAquarium : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;

    std::string m_strAquaID;
    AquaFishList m_listAquaFish;
    int m_nAquaGradeUp = 0;  // only carried
};

// One fish's place in the aquarium scene's star draws. Not saved.
struct FishState {
    std::string m_strAquaId;
    int m_idx = -1;
    std::string m_strUpdateDate;
    bool bCanReward = false;
};

}  // namespace nv
