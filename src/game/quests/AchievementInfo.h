#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/player/StandardDataBase.h"
#include "game/quests/QuestAndAchievementCommon.h"

namespace nv {

struct AchvData;

enum class AchvCombo { Combo3Hit, Combo6Hit };

// An achievement whose reward has been claimed.
struct FishingAchvment : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    std::string m_strAchvId;
    std::string m_strAchvFinishDate;
    int m_iAchvJiFen = 0;  // points
};

// How far an achievement was when it was last shown.
struct FishingAchvmentLast : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    std::string m_strAchvId;
    float m_fPercentLast = 0;
};

// The achievements. An instance is their part of the save, UserInfo::AchvData(). The static functions count
// in the play record what features report, and announce a goal when it is hit; none of them saves.
class AchievementInfo : public QuestAndAchievementCommon {
public:
    // ---- The save part (AchievementInfo_Saving.cpp)

    void Read(const JSONObject& json);
    void Write(JSONObject& json) const;
    void SetDefaltData();

    bool IsClaimed(std::string_view id) const;
    // Records today's claim, once. The caller grants the reward.
    void RecordClaim(const std::string& id);
    static void SaveAchvProgress();

    std::vector<FishingAchvment> m_ListData;
    std::vector<FishingAchvmentLast> m_ListDataLast;

    // ---- Progress (AchievementInfo.cpp)

    // Sorts the rows of the table by kind. Until then nothing is announced.
    static void ClssifyAchvData();
    static const std::vector<AchvData*>& GetAchivDataList();
    static int CollectAchvCount(std::string_view id);
    static bool IsReached(const AchvData& row);  // never for a goal of 0
    static int GetNeedGotRewardNum();

    static void RefreshAchvGold(int goldHeld);
    static void RefreshAchvRareUp();  // the hooked fish was landed
    static void RefreshAchvItem(std::string_view itemId);
    static void RefreshAchvCombo(AchvCombo combo);
    static void RefreshAchvStun();
    static void RefreshAchvDragging();
    static void RefreshAchvAquaFish();  // the hooked fish was kept
    static void RefreshAchvPlayGold(int count);
    static void RefreshAchvBuyAqua();
    static void RefreshAchvRemoveFish();
    static void RefreshAchvSellEquipGetGold(int gold);
    static void RefreshAchvBreakFishViolent();
    static void RefreshAchvPayMoney();
    static void RefreshAchvSecondDayLogin();
    static void RefreshAchvEarthACirle();
    static void RefreshAchvDamageUp(int damage);
    static void RefreshAchvKingBoxTen();
    static void RefreshAchvSliverBoxTen();

    static bool bCurFishRareFour();
    // Shows the banner with the text of this key.
    static void PopAchvComponent(std::string_view key);
};

}  // namespace nv
