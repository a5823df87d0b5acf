#pragma once

#include "game/player/StandardDataBase.h"

namespace nv {

// The play record: lifetime counters of fishing and of the achievements. A new player's is all zeros.
class FishingPlayData : public StandardDataBase {
public:
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;

    bool CatchCnt_EqualCtrl(int catchCnt) const { return m_nCatchCnt == catchCnt; }
    bool SceneCatchCnt_EqualCtrl(int sceneCatchCnt) const { return m_nSceneCatchCnt == sceneCatchCnt; }

    float m_fTotalPlayTime = 0;
    int m_nCastingCnt = 0;
    int m_nStrengthFailCnt = 0;
    int m_nCatchCnt = 0;
    int m_nSceneCatchCnt = 0;  // fish landed at the third place

    // Progress towards achievements.
    int m_nAchv9ComboX110 = 0;  // 3-hit combos
    int m_nAchv15ComboX1k = 0;  // 6-hit combos
    int m_nAchvGold100w = 0;    // the highest gold goal reached
    bool m_bAchvEquip5StarFish = false;
    bool m_bAchvEquip3StarFish = false;
    bool m_bAchvEquip4StarFish = false;
    int m_nAchvStunSkillX1k = 0;
    int m_nAchvDragX1k = 0;
    int m_nAchvPutAquaX1k = 0;
    int m_nAchvHookFishX1w = 0;
    int m_nAchvHookLv4FishX5k = 0;  // fish of rarity 4 and above

    // Whether the boss of each of the nine places has been put into a tank.
    bool m_bPutBoss_YINGGUANG = false;
    bool m_bPutBoss_TAIYANG = false;
    bool m_bPutBoss_MANYUE = false;
    bool m_bPutBoss_BEIJIAER = false;
    bool m_bPutBoss_ANJIALA = false;
    bool m_bPutBoss_KUSUGUER = false;
    bool m_bPutBoss_TianYaHaiJiao = false;
    bool m_bPutBoss_YaLongWan = false;
    bool m_bPutBoss_WuQiZhouDao = false;

    int m_nSkillCnt = 0;
    int m_nBuyGoldCnt = 0;
    int m_nBuyAquaCnt = 0;  // tanks owned
    int m_nRemoveFishCnt = 0;
    int m_nSellEquipGetGoldCnt = 0;
    int m_nBreakFishViolentCnt = 0;
    int m_nPayMoneySucCnt = 0;
    bool m_bSecondDayLoginSuc = false;
    bool m_bRotateEarthACirleSuc = false;
    int m_nDamageUpCnt = 0;
    int m_nKingBoxTenSuc = 0;
    int m_nSliverBoxTenSuc = 0;
};

}  // namespace nv
