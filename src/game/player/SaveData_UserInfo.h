#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Event.h"
#include "game/handbook/BookCollectReward.h"
#include "game/player/FishingRecord.h"
#include "game/player/GeneralKV.h"
#include "game/player/GeneralProp.h"
#include "game/player/SaveData_EquipOnEquip.h"
#include "game/player/SaveData_TimeQuest.h"
#include "game/quests/FishingQuestParam.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

// The main save record: the player's level, purse, bag, marks and the flags of every feature.
// The one in use is UserInfo::UserData(). Its keys are the table in SaveData_UserInfo_Keys.cpp.
class SaveData_UserInfo : public StandardDataBase {
public:
    static constexpr int kChestPity = 121;
    static constexpr int kXinChunQuests = 7;
    static constexpr const char* kNever = "2003-01-01";

    // Reading goes through the setters, so listeners follow a cloud download.
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;

    // Makes a fresh record a new player's. The level follows from the experience when loading ends.
    void SetDefaultData();

    // A setter raises its event when the value differs. Gold and jewels are not clamped.
    int Level() const { return m_nLevel; }
    void SetLevel(int level);  // also sets the energy cap
    int Exp() const { return m_iExp; }
    void SetExp(int exp);
    int Gold() const { return m_nGold; }
    void SetGold(int gold);
    int Jewel() const { return m_nJewel; }
    void SetJewel(int jewel);
    // Both energies floor at 0. Only the one that the top bar is showing raises its event.
    int Energy() const { return m_nEnergy; }
    void SetEnergy(int energy);
    int ChristmasEnergy() const { return m_nChristmasEnergy; }
    void SetChristmasEnergy(int energy);
    // Keys of every kind share this count. Setting it refreshes the key badges.
    int BoxKey_Copper() const { return m_iBoxKey_Copper; }
    void SetBoxKey_Copper(int keys);

    Event<int> OnLevelChange;
    Event<int> OnExpChange;
    Event<int> OnGoldChange;
    Event<int> OnJewelChange;
    Event<int> OnEnergyChange;
    Event<int> OnEnergyChristmasChange;

    // Possessions. A pointer to an item or a catch record is good until that entry is removed or the save is
    // reloaded; what lasts longer keeps its id.
    std::list<GeneralProp> m_listProp;
    int m_nBagSlot = 0;
    SaveData_EquipOnEquip m_EquipOnEquip;
    std::vector<CouponQuanData> m_listCouponData;
    int m_iSpecialRepairsTime = 0;
    // Charges paid for what the server has still to accept (upgrades and refits), saved with the charge and
    // cleared with its answer. What a start finds here was paid for nothing, and goes back.
    int m_iUnsettledGold = 0;
    int m_iUnsettledJewel = 0;
    int m_iUnsettledFreeUpgrades = 0;
    // The orders whose goods were granted, saved with the grant: an order that comes again is not granted
    // twice.
    std::vector<std::string> m_listDeliveredOrders;
    // The product of each order delivered here (the id; the value is the product), saved with the grant: a
    // cloud copy that takes this save's place without an order that was paid for here gets its goods again.
    std::vector<GeneralKV> m_listDeliveredProducts;
    // The last of the orders that the server lists as delivered to the player (in the order that it heard of
    // each delivery) up to which this save holds every one, whose ids the two lists above then need keep no
    // more; empty while they keep every one (DeliveredOrders).
    std::string m_strDeliveredThrough;
    // The gift codes sent to the server whose answer has not been settled, by the key sent with each (the id;
    // the value is the code). Noted before the code is sent and cleared in the save of its grant, so that a
    // code the server has spent is asked for again, under the same key, until its items are in the save.
    std::vector<GeneralKV> m_listGiftCodesSent;
    // Who the save belongs to and how far it has come, stamped at every write: the player's server id and the
    // device's save version counter. A start that lost the device's preferences takes both from here, and one
    // that had to load an older generation compares that generation's counter with the cloud copy.
    int64_t m_lSaveVersion = 0;
    int m_iPlayerId = 0;

    // Progress.
    float m_fExpPercent = 0;
    std::list<FishingRecord> m_listRecord;
    std::vector<GeneralKV> m_listHandBook;
    std::vector<BookCollectReward> m_listCollectReward;
    std::vector<GeneralKV> m_listAchvDone;
    std::vector<GeneralKV> m_listFirstEnter;
    std::vector<GeneralKV> m_listEventComplete;
    std::vector<GeneralKV> m_listChallengeCtrl;
    std::string m_strChallengeResetDate = kNever;
    OrderedMap<std::string, int> DicDaily;  // named counters
    bool m_bFirstInGame = true;             // until the welcome window that ends the tutorial is closed
    bool m_bFirstShowGuideInGame = false;
    std::string m_strComeAquaTime;

    // Quests. A running quest shares its progress record with these lists.
    std::vector<std::shared_ptr<FishingQuestParam>> m_listQuestParam;
    std::vector<std::shared_ptr<FishingQuestParam>> m_listQuestDailyParam;
    SaveData_TimeQuest m_TimeQuest;
    int m_iUpGradeCount = -1;    // what the current upgrade quest asks for
    std::string m_strUpGradeId;  // the items that the upgrade and the buy quest point to
    std::string m_strBuyId;
    bool m_bChestGuide = false;
    std::string m_strOpenChestId;  // the chest quest's condition: "boxjewel", "boxgold" or "boxkey"
    bool m_zqwsave = false;        // the daily quests have been opened once

    // The energy clocks, and the morning and evening energy gifts.
    std::string m_dateLastTime;
    std::string m_dateChristmasLastTime;
    bool m_bdailyVitRewardMor = false;
    bool m_bdailyVitRewardEve = false;
    std::string m_dateDailyVitRewardTime;

    // Signing in, and the picture shown with it between two dates.
    int m_iSignKeeypDay = 0;
    int m_iSignKeeypDay7 = 0;
    int m_LoginDay = 0;
    std::string m_strLastSignDate = kNever;
    bool m_SignjewelpDay = false;
    std::string m_nextDailyLoginBg;
    std::string m_dateDailyLoginBgTime;
    std::string m_endDateDailyLoginBgTime;

    // Chests and the fortune wheel.
    float m_fPointCount1 = 0;
    float m_fPointCount2 = 0;
    int m_iSilverChestNum = kChestPity;
    int m_iKingChestNum = kChestPity;
    int m_PrayCount = 0;
    std::string m_LastSaveChestRefreshDate;
    std::string m_TimeChestLastBuyDate = kNever;
    bool m_bTimeChestAlreadyBuy = false;
    std::vector<GeneralKVI> m_listFWRewardHistory;
    std::string m_LastSavedFortuneWheelFreeTurnDate;

    // Gift packs bought or on offer.
    bool m_bGiftBuy_GameFail_1 = false;
    bool m_bGiftBuy_GameFail_16 = false;
    bool m_bGiftBuy_GameFail_31 = false;
    bool m_GiftBuy_FristGift = false;
    bool m_GiftBuy_ExperienceGift = false;
    std::string m_strExperiencePoppingDate;  // empty until the experience gift is offered
    bool m_CanOpenTenglGift = false;
    bool m_bTengLongGift = false;
    bool m_bTengLongTwoGift = false;
    bool m_bGiftCheap = false;
    bool m_bGiftUnionMonth = false;
    bool m_GiftComponAtion = false;
    bool m_bCanRewardComponAtion = false;
    int m_eFirstPayState = 0;
    bool m_oddsGift_6 = false;
    bool m_oddsGift_Buy = false;
    int m_oddsGift_int = 0;
    std::string m_oddsGift_time;

    // Videos, the rating prompt, and what the servers last sent.
    std::string m_strLastPlayAdDate = kNever;
    int m_iPlayedAdAmount = 0;
    int m_iPlayedEnergyAdAmount = 0;
    int m_iEvaluateState = 0;
    std::string m_strLastGuideEvaluateDate = kNever;
    int m_iActivityVersion = 0;
    int m_BoardVersion = 0;
    // The phone number whose binding paid its reward, saved with the reward. A binding that the server
    // confirms again, as after a kill, pays nothing more.
    std::string m_strBindRewardPhone;
    std::vector<GeneralKV> m_listGameEntryRewarded;  // the competition rewards granted, by registration

    // The spring festival.
    std::array<int, kXinChunQuests> m_XinChun{};         // each quest's progress
    std::array<bool, kXinChunQuests> m_XinChunReward{};  // and whether its reward was taken
    int m_XinChunQuestCount = 0;
    int m_ActivityCount = 0;
    int m_CountKnot = 0;
    int m_CountFireWork = 0;
    OrderedMap<std::string, int> DicRedPack;  // by the red packet's date
    std::vector<GeneralKV> m_listXinChunRewardHistory;
    std::string m_dateXinChunRefreshTime;

    // Read and written back, and otherwise unused.
    bool m_TodaySign = false;
    bool m_bFirstChestBuy = false;
    bool m_bFirstStagePresent = false;
    bool m_GiftBuy_tyrantGift_6 = false;
    bool m_GiftBuy_JewelGift = false;
    bool m_bNewPlayerTag = false;

    // Friends: the server's day on which energy was last collected from each, by the friend's id. It is saved
    // with the energy that the collection gives.
    OrderedMap<std::string, int> m_dicFriendEnergyDay;

    // Not saved.
    std::vector<std::string> m_ListFishRecord;  // the fish ids offered as avatars
    int m_iVipLevel = 0;

private:
    int m_nLevel = 0;
    int m_iExp = 0;
    int m_nGold = 0;
    int m_nJewel = 0;
    int m_nEnergy = 0;
    int m_nChristmasEnergy = 0;
    int m_iBoxKey_Copper = 0;
};

}  // namespace nv
