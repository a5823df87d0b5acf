/*
 * Maps the play record to and from JSON through one table that pairs each saved field with its
 * key. Loading, saving and the reading of older saves all go through that table, so a field is
 * described in one place. The three methods differ only in the helper they hand it to.
 */
#include "game/player/FishingPlayData.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

// The first name is the current key, the second the one in older saves; a row with a single name,
// as from t51 on, has no older key. A field without a row is not saved. The names are what
// existing saves hold, so changing one cuts its field off from them, and swapping two would load
// one counter into the other. The numbers have gaps, t5 being followed by t7, so take a new key by
// its number and not by its place in the list.
constexpr std::array kKeys{
    Stored<&FishingPlayData::m_fTotalPlayTime>("t1", "m1"),
    Stored<&FishingPlayData::m_nCastingCnt>("t2", "m2"),
    Stored<&FishingPlayData::m_nStrengthFailCnt>("t3", "m3"),
    Stored<&FishingPlayData::m_nCatchCnt>("t4", "m4"),
    Stored<&FishingPlayData::m_nSceneCatchCnt>("t5", "m5"),
    Stored<&FishingPlayData::m_nAchv9ComboX110>("t7", "m7"),
    Stored<&FishingPlayData::m_nAchv15ComboX1k>("t10", "m10"),
    Stored<&FishingPlayData::m_nAchvGold100w>("t14", "m14"),
    Stored<&FishingPlayData::m_bAchvEquip5StarFish>("t15", "m15"),
    Stored<&FishingPlayData::m_bAchvEquip3StarFish>("t16", "m16"),
    Stored<&FishingPlayData::m_bAchvEquip4StarFish>("t17", "m17"),
    Stored<&FishingPlayData::m_nAchvStunSkillX1k>("t22", "m22"),
    Stored<&FishingPlayData::m_nAchvDragX1k>("t27", "m27"),
    Stored<&FishingPlayData::m_nAchvPutAquaX1k>("t32", "m32"),
    Stored<&FishingPlayData::m_nAchvHookFishX1w>("t38", "m38"),
    Stored<&FishingPlayData::m_nAchvHookLv4FishX5k>("t44", "m44"),
    Stored<&FishingPlayData::m_bPutBoss_YINGGUANG>("t45", "m45"),
    Stored<&FishingPlayData::m_bPutBoss_TAIYANG>("t46", "m46"),
    Stored<&FishingPlayData::m_bPutBoss_MANYUE>("t47", "m47"),
    Stored<&FishingPlayData::m_bPutBoss_BEIJIAER>("t48", "m48"),
    Stored<&FishingPlayData::m_bPutBoss_ANJIALA>("t49", "m49"),
    Stored<&FishingPlayData::m_bPutBoss_KUSUGUER>("t50", "m50"),
    Stored<&FishingPlayData::m_bPutBoss_TianYaHaiJiao>("t51"),
    Stored<&FishingPlayData::m_bPutBoss_YaLongWan>("t52"),
    Stored<&FishingPlayData::m_bPutBoss_WuQiZhouDao>("t53"),
    Stored<&FishingPlayData::m_nSkillCnt>("t54"),
    Stored<&FishingPlayData::m_nBuyGoldCnt>("t55"),
    Stored<&FishingPlayData::m_nBuyAquaCnt>("t56"),
    Stored<&FishingPlayData::m_nRemoveFishCnt>("t57"),
    Stored<&FishingPlayData::m_nSellEquipGetGoldCnt>("t58"),
    Stored<&FishingPlayData::m_nBreakFishViolentCnt>("t59"),
    Stored<&FishingPlayData::m_nPayMoneySucCnt>("t60"),
    Stored<&FishingPlayData::m_bSecondDayLoginSuc>("t61"),
    Stored<&FishingPlayData::m_bRotateEarthACirleSuc>("t62"),
    Stored<&FishingPlayData::m_nDamageUpCnt>("t63"),
    Stored<&FishingPlayData::m_nKingBoxTenSuc>("t64"),
    Stored<&FishingPlayData::m_nSliverBoxTenSuc>("t65"),
};

}  // namespace

void FishingPlayData::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void FishingPlayData::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

// Looks the same fields up by their older names, so m_nCatchCnt comes from m4 and not from t4.
void FishingPlayData::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kKeys);
}

}  // namespace nv
