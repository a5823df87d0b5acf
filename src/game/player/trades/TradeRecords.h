// What a window asks of the trade rules, and what they answer. None of these goes to a server.
// A result that no rule has given a code counts as failed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/player/StandardDataBase.h"

namespace nv {

// ---- Requests

// A purchase or a paid service. It is paid in jewels unless their price is 0; a negative price stands for the
// whole balance.
struct ReqData_TradeIn {
    int m_iJewelPrice = 0;
    int m_iGoldPrice = 0;
    int m_iItemCount = 0;        // for a repair, the durability afterwards
    int m_iItemUpgrade = 0;      // the level to reach
    int64_t m_nItemUID = 0;      // 0 for a new item
    std::string m_strTradeType;  // a name of StandardMsg
    std::string m_strItemAttr;   // as it will be afterwards
    std::string m_strItemID;     // or the place to buy
    bool m_bCouponDiscount = false;
    float m_fCouponDiscount = 0;  // the coupon's price factor
};

// The sale of one bag item, whatever the count.
struct ReqData_TradeOut {
    int m_iSellGoldPrice = 0;
    int64_t m_nItemUID = 0;
    int m_nSellCount = 0;
};

// The claim of a quest or an achievement.
struct ReqData_SomeEvtReward {
    int m_iCashPrice = 0;  // jewels paid to finish the quest at once
    std::string m_strEventID;
};

struct ReqData_HandBookReward {
    int m_iRewardGrade = 0;  // the value of a new handbook entry
    int m_iRewardIdx = 0;    // the value of an existing one
    std::string m_strHandBookID;
    std::string m_strSubBookFishID;  // a fish, or a grade reward
};

// A landed fish.
struct ReqData_TryFishReward {
    bool m_bMissionFish = false;
    bool m_bStampBigFish = false;
    bool m_bStampBoss = false;
    bool m_bStampNewFish = false;
    bool m_bStampNewRecord = false;
    bool m_bStampSpecial = false;
    float m_fFightingTime = 0;
    float m_fFishScore = 0;
    int m_iAddExp = 0;
    int m_iAddGold = 0;
    int m_iFishGrade = 0;
    std::string m_strFishID;
    float m_fFishLength = 0;
    float m_fFishWeight = 0;
};

// No rule takes the two requests of the timed quests at present.
struct ReqData_TimeQuest {
    std::string m_strPlaceID;
    std::string m_strTradeType;
    int m_iJewel = 0;
};

struct ReqData_TimeQuestReward {
    std::string m_strPlaceID;
};

// The equipment of one cast, for the fish roll. The bonuses are fractions.
struct ReqFishData {
    int64_t m_nRodUID = 0;
    int64_t m_nReelUID = 0;
    int64_t m_nLureUID = 0;
    float m_fTotalRare = 0;
    float m_fTotalBig = 0;
};

// ---- Results

// The base of the results that have no JSON form.
struct UnstoredResult : StandardDataBase {
    void DataSetFromJson(const JSONObject&) override {}
    void DataToJson(JSONObject&) const override {}
};

struct ResData_TradeIn : UnstoredResult {
    static constexpr int ReturnCode_Fail_Impossible = -1;  // the item is gone, or the bag at its largest
    static constexpr int ReturnCode_Fail_Upload = -10;     // an upgrade or refit was refunded

    int TradeCode() const override { return m_iReturnCode; }

    int m_iReturnCode = 0;
    bool m_bItemUpgradeFail = false;  // by the roll, or by the upload
    int m_iJewel = 0;                 // the price, also when the trade was free
    int m_iGold = 0;
    int m_iItemCount = 0;
    int m_iItemUpgrade = 0;
    int m_iSlotSize = 0;
    int64_t m_nItemUID = 0;
    std::string m_strTradeType;
    std::string m_strItemAttr;
    std::string m_strItemID;
};

struct ResData_TradeOut : StandardDataBase {
    static constexpr int ReturnCode_Fail_DB = -1;
    static constexpr int PACKET_ID = 68;

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    int TradeCode() const override { return m_iReturnCode; }

    int m_iReturnCode = 0;
    int m_iGold = 0;
};

struct ResData_SomeEvtRward : UnstoredResult {
    int TradeCode() const override { return m_iReturnCode; }

    int m_iReturnCode = 0;
    Action ActEvtComplete;  // grants the reward: the caller runs it, and saves
};

struct ResData_HandBookReward : StandardDataBase {
    static constexpr int ReturnCode_Fail_Data = 301;

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    int TradeCode() const override { return m_nReturnCode; }

    int m_nReturnCode = 0;
    int64_t m_nItemUID = 0;  // of the stack that the reward joined
    std::string m_strItemID;
    int m_nItemCount = 0;
    std::string m_strItemAttr;
    int m_nItemUpgrade = 0;
    int m_nAddGold = 0;
    int m_nAddCash = 0;
    bool m_bNewMail = false;
    std::string m_strRewardItemID;
    int m_nRewardItemCount = 0;
};

struct ResData_FightingReward : StandardDataBase {
    static constexpr int ReturnCode_Fail_NotLogin = -1;
    static constexpr int ReturnCode_Fail_FishID = -2;
    static constexpr int ReturnCode_Fail_DB = -3;
    static constexpr int PACKET_ID = 8;

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    int TradeCode() const override { return m_iReturnCode; }

    int m_iReturnCode = 0;
    int m_iCash = 0;
    std::string m_strItemID;
    int m_iGold = 0;
    int m_iExp = 0;
    int m_iItemCount = 0;
    int64_t m_nAquaFishUID = 0;
    int64_t m_nItemUID = 0;
    bool m_bContestTimeover = false;
    bool m_bNewMail = false;
    int m_iItemUpgrade = 0;
    std::string m_strItemAttr;
};

// The fish that one cast has rolled.
struct ResData_TryFish : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    int TradeCode() const override { return m_iReturnCode; }

    int m_iReturnCode = 0;
    std::string m_strFishID;
    float m_fFishWeight = 0;
    int m_iRewardGold = 0;
    int m_iRewardCash = 0;
    std::string m_strRewardItemID;
    int m_iRewardExp = 0;
    int m_iRewardScore = 0;
    int m_iFishGrade = 0;
    float m_fFishLengthForHP = 0;
    int m_iRewardExpBefore = 0;  // before the bonuses
    int m_iRewardGoldBefore = 0;
    std::string m_strDropItemID;
    int m_iDropItemCount = 0;
    int m_nPlayMode = 0;
    std::string m_strFishCreateDate;

    // Not in the JSON form.
    float m_fFishLength = 0;
    float m_fFishMaxHp = 0;
};

struct ResData_TimeQuest : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    int TradeCode() const override { return m_nReturnCode; }

    std::string m_strPlaceId;
    std::string m_strDate;
    std::string m_strFinishDate;
    bool m_bNew = false;
    bool m_bRewardComplete = false;
    std::string m_strCatchID;
    int m_iCatchNum = 0;
    int m_iCatchCondition = 0;
    std::string m_strRewardID;
    int m_iRewardCount = 0;
    int m_nReturnCode = 0;
};

struct ResData_TimeQuestReward : UnstoredResult {
    int TradeCode() const override { return m_nReturnCode; }

    int m_nReturnCode = 0;
    std::string m_strItemID;
    int m_nItemCount = 0;
};

struct ResData_FishRankItem : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    std::string m_strFishID;
    int m_iFriendRank = 0;
    int m_iWorldRank = 0;
};

// A player's rank for each fish.
struct ResData_FishRank : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    std::vector<ResData_FishRankItem> m_listItem;
    std::string m_strName;
    int m_iHeadID = 0;
    int m_iUid = 0;
};

}  // namespace nv
