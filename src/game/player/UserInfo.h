#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "game/foundation/tables/CouponType.h"
#include "game/items/BagViewItemType.h"
#include "game/player/FishingPlayData.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/shop/CouponDropData.h"
#include "game/shop/ListPayActive.h"

namespace nv {

class AchievementInfo;
class RenwuItem;
class StoreBaseItem;
class UserAquaData;
namespace SaveFile {
class Set;
}
struct DeliveredOrder;
struct FullGift;
struct MapData;
struct ResData_TryFish;
struct RewardItem;
enum class PropType;
enum class UpState;

enum class FileCType { Main, Sub, Set, Aqua, Achv };

// The first-purchase gift, then the double jewels of each pack's first purchase.
enum class AllJewelSign {
    Null = -1,
    PaySign,
    DoubleSign_6_Danji,
    DoubleSign_15_Danji,
    DoubleSign_30_Danji,
    DoubleSign_6_NET,
    DoubleSign_30_NET,
    DoubleSign_60,
    DoubleSign_128,
    DoubleSign_328,
    DoubleSign_558,
    DoubleSign_6_Ios,
    DoubleSign_30_Ios,
    DoubleSign_60_Ios,
    DoubleSign_128_Ios,
    DoubleSign_328_Ios,
    DoubleSign_648_Ios,
};

// A challenge stage: locked, the fish to land next, all five landed, the reward collected.
enum class FiveFishState {
    NullFish,
    FishOne,
    FishTwo,
    FishThree,
    FishFour,
    FishFive,
    Complete,
    Reset,
    Extension
};
// Whether a stage can be reset: never completed, yes, done already.
enum class ResetPassState { FirstCant = -1, CanInto, Extension };
// Whether today's reset is still to be had.
enum class AllResetTime { Null, OneTime, NotTime, Expend };

// The player's state for the whole run: the save records, the questions that features ask of them, and what
// the servers have said since the start. Each section below names the file that holds it.
class UserInfo {
public:
    static constexpr int InitEnergy = 75;
    static constexpr int kInitChristmasEnergy = 7;
    static constexpr int kEnergySeconds = 180;
    static constexpr int kChristmasEnergySeconds = 7200;
    // How far ahead of the clock a saved energy clock may stand at load and still be kept.
    static constexpr TimeSpan kEnergyClockLead = TimeSpan::FromTicks(TimeSpan::kTicksPerDay);
    static constexpr int SlotSizeMin = 15;
    static constexpr int SlotSizeMax = 50;
    static constexpr int kChallengeStages = 10;
    static constexpr int kGiftButtons = 4;
    static constexpr int64_t PlayerUID = 77777;  // names the player's folder
    static constexpr const char* kNoPotion = "Drink_0000_01";

    enum class EnergyState { Nil, Full, Update, NotUpdate };

    // The places that stand in the way of a cast.
    struct CastingFaults {
        bool rod_fail = false;
        bool line_fail = false;
        bool lure_fail = false;
        bool reel_fail = false;

        bool Any() const { return rod_fail || line_fail || lure_fail || reel_fail; }
    };

    // Where the server allows adverts.
    struct AD {
        int m_iShowVideoTUI = 0;
        int m_iShowVideoCopper = 0;
        int m_iShowVideoFailV2 = 0;
        int m_iShowInterstitialPause = 0;
        int m_iShowInterstitialPay = 0;
        int m_iShowBanner = 0;
        int m_iShowSplash = 0;
        int m_iShowSetting = 0;
        int m_iShowExit = 0;
        int m_iShowBtnX = 0;
    };

    // A switch of the server's.
    struct ListAutumnActive {
        std::string name;
        bool button = false;
    };

    // A gift's price, or another number that the server tunes.
    struct ListGiftPrice {
        std::string name;
        float price = 0;
        float oldPrice = 0;
        std::string productId;
        std::string payCode;
    };

    static UserInfo& Instance();

    // The records keep their addresses for the whole run. They are blank until LoadEnd, and loading drops
    // their handlers; a cloud download does not.
    static SaveData_UserInfo& UserData() { return Instance().m_userData; }
    static FishingPlayData& PlayData() { return Instance().m_playData; }
    static SettingData& SetData() { return Instance().m_setData; }
    static UserAquaData& AquaData();
    static AchievementInfo& AchvData();
    static auto& ListQuestParam() { return UserData().m_listQuestParam; }

    // ---- Loading and saving (UserInfo_Saving.cpp)

    // The player's folder, with a closing slash. SaveRootPath also makes it.
    static std::string RootPath();
    static std::string SaveRootPath();

    // The callback runs on iOS only, and only when there was a file.
    static void LoadSettingData(const Action& callback = {});
    // Needs the tables. A part that cannot be read is set aside and starts from its defaults.
    void LoadX();

    // Marks the state as worth saving on a pause, or as not.
    static void Save() { IsSave = true; }
    static void SaveNot() { IsSave = false; }
    // Writes every part: hands their bytes to the disk writer, which puts them on the disk behind the frames.
    // Some events also start an upload. True when the parts were handed over; false when a save was already
    // running, saves are held or nothing is loaded. What must wait for the parts to be on the disk asks
    // WhenSaved.
    static bool SaveNow(std::string_view event = {});
    // Runs `then` on the main thread once every save handed over so far has reached the disk or failed, at
    // the start of a later frame: true when the last of them replaced the files, so that all it holds is
    // there.
    static void WhenSaved(std::function<void(bool onTheDisk)> then);
    // As WhenSaved, with whether the last write of the main part, alone or in a whole save, replaced its
    // file: what an upload from memory carries goes up only once it is on the disk.
    static void WhenMainSaved(std::function<void(bool onTheDisk)> then);
    // While one lives, whole saves wait: a delivery that grants in several steps writes them in one save of
    // its own, with the record of its order, once it has let go.
    class SavesHeld {
    public:
        SavesHeld();
        ~SavesHeld();
        SavesHeld(const SavesHeld&) = delete;
        SavesHeld& operator=(const SavesHeld&) = delete;
    };
    // Writes the main part. True when the event has started an upload, whose outcome `onUpload` then gets;
    // without a server id there is neither, and the save version stays.
    bool SaveMain(std::string_view event, Callback<UpState> onUpload = {});
    void SaveX_Aqua();

    // While one lives, the tanks wait for the next whole save instead of being written alone before it, so
    // that a change to them lands with what belongs to it: a tank with its price, a kept fish with its catch.
    // If no whole save has been handed over with them by its end, they are written alone then. They wait
    // until the disk has them: should that whole save fail, their next save, even one of the tanks alone, is
    // a whole one, so that they still land with what belongs to them.
    class AquaWithNextSave {
    public:
        AquaWithNextSave();
        ~AquaWithNextSave();
        AquaWithNextSave(const AquaWithNextSave&) = delete;
        AquaWithNextSave& operator=(const AquaWithNextSave&) = delete;
    };

    // A charge whose goods wait for the server's answer is held in the main part from the save that takes it
    // until that answer, which releases it. A load gives back every charge that it finds still held.
    void HoldCharge(int gold, int jewels, int freeUpgrades);
    void ReleaseCharge(int gold, int jewels, int freeUpgrades);

    // A part as plain JSON, for the cloud.
    std::string GetFileData(FileCType kind) const;
    // Reads a download, whose parts are named "main", "sub" ... Throws JsonError, having changed nothing.
    void ReadSaveData(const OrderedMap<std::string, std::string>& parts);

    // Whether this build is newer than that version.
    static bool CompareVersion(std::string_view oldVersion);
    // Files a line for the next problem report.
    // Whether the player has been told in this run that a save could not be written; told once.
    static inline bool ToldOfAFailedSave = false;
    static void ExEvt(std::string_view text);

    static inline bool LoadEnd = false;
    static inline bool IsSave = true;

    // ---- Level, energy, counters and the device (UserInfo.cpp)

    void SetLevel(int level);
    // Adds the points that have come due by the calendar. For calling once a second.
    EnergyState RefreshEnergy();
    void RefreshChristmasEnergy();
    // The seconds gathered towards the next point.
    static int EnergySceond() { return Instance().m_energyClock.seconds; }
    int ChristmasSecond() const { return m_christmasClock.seconds; }

    // The caps up to which energy comes back.
    static inline int DefaultEnergy = 0;
    static inline int DefaultChristmasEnergy = 0;

    // Counters saved in DicDaily. A missing one is 0.
    bool IsInDailyDic(std::string_view key) const { return m_userData.DicDaily.Contains(key); }
    int RechargeAmount() const;
    int RechargeOwed() const;  // paid before this run heard which recharge gift there is (FullGive)
    void AddRechargeAmount(int amount);
    std::array<int, kGiftButtons> GiftBtnState() const;
    void SetGiftBtnState(const std::array<int, kGiftButtons>& states);
    void ClearFullGiftData();
    // Counts a delivered purchase towards the run of the recharge gift whose period held its approval, by the
    // server's calendar (`gift`, its tag, as the server recorded the sale; none for what was paid outside
    // every run, or with jewels), whenever it is delivered or restored: when the gift of the record is that
    // run and has not ended, the price goes into its total, else into none. Until this run has heard of the
    // gift (a start delivers the orders that it finds again or restores before the activity reply comes), the
    // price is owed to that run, in the save, and counted or dropped once it has.
    void FullGive(int pricePaid, std::optional<int> gift);
    // The activity reply has told which recharge gift there is: what was owed to a run is settled.
    void HeardFullGift();
    // The server's list of the orders delivered to the player names the run of the gift that each sale
    // fell in: the total of the record's run is never below what it recorded there of the orders that this
    // save holds, whatever this copy counted (a folder put back, a copy that counted under an earlier
    // version). What this copy delivered and the server has not heard of yet is not in the list, and an
    // order that the save lacks is counted as it is restored, so the list only ever raises the total.
    void CountRecordedRecharges(const std::vector<DeliveredOrder>& orders);
    // Whether the recharge gift of the record runs at `now`, the server's time.
    bool FullGiftRunsAt(DateTime now) const;
    // Opens or closes the recharge gift, as the activity reply or the moment of its start or end says: a
    // run that opens under another tag than the saved one starts its total and tiers afresh; closing keeps
    // them, under their tag.
    void OpenFullGift(bool runs);
    int Tag() const;
    void SetTag(int tag);
    bool QiHooCreateRole() const;
    void SetQiHooCreateRole(bool reported);
    int CurrentMoney() const;
    void SetCurrentMoney(int money);
    int UnionMonthGiftState() const;
    int UnionMonthGiftCount() const;
    void SaveUnionGift(int state, int month);
    int VideoAdCount() const;
    void SaveVideoAdCount(int count);
    int DayFreeFishing() const;
    void SaveDateFreeFishing(int day);
    int DayFreeCopperChest() const;
    void SaveDateFreeCopperChest(int day);

    // Without `justCheck`: a double is used up; the first-purchase gift is earned (`canCollect`) or
    // collected. True while the double is open, or the gift is waiting. The signs belong to the device, not
    // the save.
    static bool _LoadDoublePay(AllJewelSign sign, bool justCheck = false, bool canCollect = false);
    static void RevertPaySign();
    void RefreshData_Popup();

    static std::string REALIMEI();
    static bool CheckNetwork();
    static bool CheckWifiNetwork();
    static bool CheckDataNetwork();

    // ---- The bag and the equipment (UserInfo_Items.cpp). The caller saves.

    GeneralProp* GetProp(int64_t nPropUID);
    GeneralProp* FindItem(std::string_view strItemID);
    bool IsExistsProp(int64_t nItemUID) { return nItemUID != 0 && GetProp(nItemUID); }
    int64_t RandomTestUID();

    // Rods and reels never stack. Keys and coupons do not go into the bag, and currencies are ignored.
    void AddItem_EnhanceV2(const RewardItem& item);
    // Gives the unique id of the bag item that was made or added to; 0 when the bag did not change.
    int64_t AddItem_Enhance(GeneralProp item, bool isXinChun = false);
    bool InitDefaultProp(PropType pt, int64_t nPropUID, std::string_view strPropID);
    void SetItemCount(int64_t nItemUID, int iItemCount);
    void DeleteItem(int64_t nItemUID);
    static void DestroyItemDurationZero();

    // The mark on an item that has not been looked at.
    void GiveNewItem(int64_t nItemUID);
    bool IsNewProp(int64_t nPropUID) const;
    void DeleteNewItem(int64_t nItemUID);

    // A potion that is equipped already comes off. Gives the other items whose cells need redrawing.
    std::vector<int64_t> EquipItem(int64_t nItemUID);
    bool IsEquipOn(BagViewItemType eItemType, int64_t nItemUID) const;
    CastingFaults CheckCastingEquip();
    // The potion in place 1, 2 or 3: 0 and kNoPotion when there is none.
    int GetEquipSodaCount(int place);
    std::string GetEquipSodaID(int place);
    int GetEquipDrugCount(std::string_view strId);
    bool HaveMoreUserLure() const;
    bool HaveMoreUserLine() const;

    // The rod or reel on which a coupon of this kind acts, or null.
    static std::shared_ptr<StoreBaseItem> FindEquipDamageHighest(CouponType type);
    static bool CheckQuest_TreasureChest(RenwuItem& qp, std::string_view strKeyID);

    // ---- Coupons (UserInfo_Coupons.cpp)

    // Grants a dropped coupon, with its statistics and its scrolling notice.
    void _ToDoCoupon(std::string_view strCouponId, bool isXinChun);
    // A coupon of the kind that its id names, valid from now, for CouponBoxSaveAndCtrl.
    CouponQuanData MakeCoupon(std::string_view strCouponId) const;
    void CouponBoxSaveAndCtrl(CouponQuanData newReward);
    // Removes the expired coupons and sorts the rest.
    std::vector<CouponQuanData>& DirtyData();
    static std::vector<CouponQuanData> UpdateCouponInfo(CouponType type);

    // What the drop rules last decided.
    CouponType ECouponType = CouponType::Null;
    std::optional<CouponDropData> CurCouponData;

    // ---- Marks, places and catches (UserInfo_Progress.cpp)

    // The value of a first-entry mark, or else of a completed event. An empty value is still a mark.
    static std::optional<std::string> GetFirstEnter(std::string_view strKey);
    static bool IsAlreadyEnter(std::string_view strKey);  // leaves out the events
    static std::optional<std::string> GetEventComplete(std::string_view key);
    void AppendEvent(std::string_view strID, std::string_view strValue);
    void AppendFirstEnter(std::string_view strName, std::string_view strValue = {});
    bool RemoveFirstEnter(std::string_view strName);

    // By row: the level is reached or the place is marked. By id: it is marked.
    static bool IsAllowStage(const MapData* mapData);
    static bool IsAllowStage(std::string_view strStageId);
    // The last of the nine places that an unbroken run of marks reaches.
    static int MaxStageIdx();
    static std::string MaxStageId();
    bool IsNewPlace(std::string_view strGreatPlaceID) const;  // open, and never entered
    bool IsLock(std::string_view id) const;                   // a place or an item

    void AppendFish(const FishingRecord& newRecord);
    bool IsNewFish(std::string_view strFishID) const;
    bool IsCatchBossFish(std::string_view strFishID) const;
    float GetMyBestFish(std::string_view strFishID) const;
    static FishingRecord* GetMyBestRecord(std::string_view fish_id);
    float GetFishMaxWeight(std::string_view fishId) const;
    bool IsHandBookComplete(std::string_view strHandBookID, int grade) const;
    // False, and nothing is recorded, unless it is the place's first step or its next.
    bool BookCollectReward(const nv::BookCollectReward& newReward);

    // ---- The challenge mode (UserInfo_Challenge.cpp)

    // Start-up calls these five in this order, after LoadX, and then ChallengeResetData.
    void LoadChallengState();
    void LoadFishState();
    void LoadPassReset();
    void LoadAllResetTime();
    void LoadLevelOpenChallenge();
    // Grants the day's reset, and gives the number of stages whose reward is waiting.
    int ChallengeResetData();

    void AppendChallengeEnter(std::string_view strName, std::string_view strValue);
    // With `eState` 1, turns on switch 1 (open), 2 (visited) or 3 (all passed).
    void ChallengeOpenSave(int idx, int eState);
    void StateSaveChanllenge(int idx, FiveFishState eState);
    void ResetSaveChanllenge(int idx, ResetPassState eState);
    void SaveAllResetTime(int idx, AllResetTime eState);

    static inline bool IsOpenChallenge = false;
    static inline bool InFirstChallenge = false;
    static inline bool AllPassChallenge = false;
    static inline AllResetTime ResetTimeAll = AllResetTime::Null;
    std::array<FiveFishState, kChallengeStages> m_listChallengeState{};
    std::array<ResetPassState, kChallengeStages> m_listResetState{};

    // ---- The rotation of gift offers (UserInfo_Gifts.cpp)

    // Opens the next gift of the rotation that applies to this player.
    void ShowGift() { GiftIndexCtrlShow(GetIndex()); }
    int GetIndex() const;
    void GiftIndexCtrlShow(int index);
    // Whether the experience gift, or the TengLong gift, is to be offered unasked.
    bool NonePayUser(bool bAutomatic);
    bool TengLongGiftShowCtrl(bool bAutomatic) const;

    std::string m_strGiftShowIndex = "21212121212525252525";  // one digit an offer
    std::string m_strFailGiftShowIndex = "2121212125252525";
    int m_iGiftShowIndex = 0;
    bool IsLastGiftShow = false;  // ActCouponDue is to follow the offer
    Action ActCouponDue;
    bool m_bGiftOut = false;  // a gift was opened from the fail screen

    // ---- What the servers have said in this run

    bool bLinkNet = false;
    bool bCanShowSessionGift = false;
    bool bHaveGiftInfo = false;
    bool bHaveCouponVa = false;
    bool m_bDailySignDouble = false;
    bool m_bDailyQuestDouble = false;
    bool m_bGetNoticeList = false;
    bool IsRecevieBoard = false;
    bool IsFullGiftActivity = false;       // the recharge gift runs now (OpenFullGift)
    bool IsFullGiftHeard = false;          // the activity reply of this run told of the recharge gift
    std::shared_ptr<FullGift> m_FullGift;  // the reply's, running or not; null when it had none
    int PayActivitysCount = -1;
    std::vector<ListPayActive> m_ListPayAc;
    std::vector<CouponDropData> m_ListCouponDropData;
    std::vector<ListAutumnActive> m_ListAutumnAc;
    std::vector<ListGiftPrice> m_ListGiftPrice;
    std::vector<std::string> m_strScrollNoticeList;
    std::vector<std::string> m_strScrollNoticeList_Local;
    AD ADShow;
    std::string m_strNowTime;
    std::string m_strDailyQuestTime;
    std::string m_strGameTime;
    std::string m_strGameStartTime;
    std::string m_strGameEndTime;
    std::string m_strGameOverTime;
    std::string m_strCSTelephone = "400-000-0000";  // customer service

    // ---- Kept here for other features

    static inline std::shared_ptr<ResData_TryFish> m_lastFishRes;  // null before the run's first roll
    static inline bool IsCheckSign = false;
    static inline bool isfakesign = false;
    static inline int fakesignday_start = 20;
    static inline bool isfirstshowcallboard = true;
    static inline bool EnterGame = true;  // the coupon reminder has yet to be shown
    static inline int iFailedAha = 0;
    bool firstInGame = true;
    int m_iMapIdx = 0;
    int m_iMarkNewShowCount = 0;

private:
    // When energy was last counted, and the seconds that were left over.
    struct EnergyClock {
        struct Gain {
            EnergyState state;
            int points = 0;
        };

        // Moves on to now, and gives the points that came due, at most the `missing` ones.
        Gain Advance(int missing, int secondsPerPoint);
        // The moment from which a load should count, so that the seconds left over count again.
        std::string Stamp() const;

        DateTime last = DateTime::Now();
        int seconds = 0;
    };

    UserInfo() = default;

    int Counter(std::string_view key) const;

    static DateTime LoadedEnergyClock(DateTime saved);
    bool _Load_Main_New();  // false when there was no file
    void _Load_End();
    void RefundUnsettledCharges();
    void InitEquipSetting();
    void RemoveDuplicateData();
    bool _SaveX(std::string_view event);
    int m_saveHolds = 0;
    void _CheckAndroidSpace();
    bool _SaveMain(std::string_view event, Callback<UpState> onUpload, SaveFile::Set* set);
    // With a set, the part waits for it.
    void WriteMainPart(SaveFile::Set* set);

    void OpenAllChallenge(int iState);

    SaveData_UserInfo m_userData;
    FishingPlayData m_playData;
    SettingData m_setData;
    EnergyClock m_energyClock;
    EnergyClock m_christmasClock;
    bool m_settingsLoaded = false;
    bool m_settingsMissing = false;  // the last load found no settings part, nor a generation of it
    bool _bOnLoading = false;
    bool _bOnSaving = false;
    bool _bOnSaveCheck = false;
    int m_aquaHolds = 0;
    bool m_aquaWaiting = false;       // changed under a hold, and not yet on the disk
    uint64_t m_aquaCarrier = 0;       // the write on its way that holds that change, by number; 0: none
    uint64_t m_aquaWrites = 0;        // the writes numbered so
    bool m_aquaWaitForWhole = false;  // a whole save that held the change failed
    // Learns what became of a write that held the tanks, numbered `carrier`.
    void AquaWritten(uint64_t carrier, bool onTheDisk, bool whole);
    int m_chargesAwaited = 0;  // held charges whose answer this run still expects
    bool m_lastSaveOnTheDisk =
        true;  // whether the last whole save that the writer finished replaced the files
    bool m_lastMainOnTheDisk = true;  // the same of the last write of the main part, alone or in a whole save
};

}  // namespace nv
