#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "game/foundation/tables/AchvData.h"
#include "game/foundation/tables/CouponType.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameEntryItemData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/foundation/tables/HandBookMainData.h"
#include "game/foundation/tables/LevelData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/PayData.h"
#include "game/foundation/tables/PropAwardData.h"
#include "game/foundation/tables/PropData.h"
#include "game/foundation/tables/QuestData.h"
#include "game/foundation/tables/SignData.h"
#include "game/foundation/tables/XinChunData.h"

namespace nv {

class FishingRecord;

// A row that the load cannot accept. The message names the table, the row and the cause.
class GameDataFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's tables and the look-ups into them. They are filled once at start-up and their rows then stay
// where they are, so a pointer to a row may be kept. A look-up gives null for a missing row unless it says
// otherwise.
class GameData {
public:
    template <class Row>
    using List = std::vector<Row*>;
    template <class Row>
    using ById = OrderedMap<std::string, Row*>;
    template <class Row>
    using ByNumber = OrderedMap<int, Row*>;

    // Replaces every table, the item catalogue in PropCommon included. Throws GameDataFault at a bad row.
    static void LoadData(std::string_view text);

    // Fish and places.
    static const FishData* GetFish(std::string_view id);
    static float GetFishMaxLength(std::string_view fishId);
    static const MapData* GetPlace(std::string_view placeId);  // throws for an unknown place
    static std::string GetGPlaceBossID(std::string_view placeId);
    static int GetCount() { return m_dicPlace.Count(); }
    static const CreateFishRareData* GetCreateFishRare(int ratio);  // the last row serves every higher ratio
    static const PresentData* GetPresent_ByItemId(std::string_view id);
    static const PresentData* GetPresent_ByMapId(std::string_view placeId);
    static FishGrade GetFishGrade(std::string_view fishId, float length);
    static FishGrade GetFishGrade(const FishingRecord* record);
    static bool IsMarlinFish(const FishData* fish);

    // Levels.
    static float GetLevelBonusDamage(int level);
    static float GetLevelBonusLength(int level);
    static int GetMinExp(int level);
    static int GetMaxExp(int level);
    static float GetExpPercent(int level, int exp);  // at most 1, but negative below the level's band
    static int GetLevelByExp(int exp);
    static int GetExpBasePercent(int level, float fraction);

    // The same on the level table of older saves, and the conversion of their experience.
    static int GetMinExpBeforeLion(int level);
    static int GetMaxExpBeforeLion(int level);
    static float GetExpPercentBeforeLion(int level, int exp);
    static int GetExpForLion(int level, int oldExp);

    // Tanks. A growth period that is not positive gives the base gold.
    static const Data_Aquarium* GetAquarium(std::string_view id);
    static Data_AquaFish* GetAquaFish(std::string_view id);
    static int GetGrowthGoldPerGrade(int grade, const FishData* fish);
    static int GetFishGold(int base, int perGrowth, int periodMinutes, int elapsedMinutes);
    static int GetFishGoldPerSec(int base, int perGrowth, int periodMinutes, int elapsedSeconds);

    // Quests, achievements and the handbook.
    static QuestData* GetQuest(std::string_view id);
    static QuestData* GetQuestPrev(std::string_view id);
    static const List<QuestData>& GetQuestList() { return ListQuest; }
    static const List<QuestData>& GetMainQuestList() { return ListMainQuest; }
    static const List<QuestData>* GetQuestList_Daily(std::string_view placeId);
    static const DailyQuestResetData* GetQuestDaily_ResetData(int level);
    static const AchvData* GetAchivData(std::string_view id);
    static HandBookSubData* GetHandBook(std::string_view id);
    static BookSubGradeData* GetSubGradeBook(std::string_view id);
    static int GetDicHandBookCount() { return dicHandBook.Count(); }

    // Chests. For a level: the box of that kind with the highest minimum level that the player has reached.
    static const ById<GachaData>& GetBoxData() { return dicBoxData; }
    static const GachaData* GetBoxData_King(int level);
    static const GachaData* GetBoxData_Silver(int level);
    static const GachaData* GetBoxData_Copper(int level);
    static const GachaData* GetActivity_ZhongQiu(int level);
    static const GachaData* GetCoupon_box(int level);
    static List<const GachaData> GetBoxDataList_King();
    static List<const GachaData> GetAllChallengeGachaData();
    static List<const ItemCouponData> GetCoupon_CanDrop(CouponType couponType);
    static const ByNumber<const FortuneWheelData>& GetFortuneWheelData() { return _dicFortuneWheelData; }

    // The bag, the shop and payment.
    static const InvenExtendData* GetBuySlot(int bagSize);
    static const InvenExtendData* GetLastBuySlot();
    static const GiftData* GetGiftData(int giftLevel);  // a missing pack is logged as an error
    static List<const LimitTheShop> GetLimitShopData(std::string_view group, int level);
    static const List<const LimitTheShop>& GetLimitRShopData(std::string_view group, int level);  // throws
    static const ByNumber<PayData>& GetPayDataOnline() { return DicPayOnline; }
    static const ByNumber<PayData>& GetPayDataOnlineOri() { return DicPayOnline_Ori; }
    static const ByNumber<PayData>& GetPayDataDanji() { return DicPayDanji; }
    static const ByNumber<PayData>& GetPayDataIos() { return _dicPayIos; }

    // The competition.
    static const GameEntryItemData* GetGameEntryData(int key);  // a missing entry is logged as an error
    static const NpcDmgPARM* GetNpcDmgPARM(int index);
    static const NpcDmgRank* GetNpcDmgData(int index, bool flag);  // the flag has no effect

    // What an id stands for. The three key ranks look at the ending only.
    static bool IsCash(std::string_view id);
    static bool IsEnergy(std::string_view id);
    static bool IsExp(std::string_view id);
    static bool IsGold(std::string_view id);
    static bool IsKey(std::string_view id) { return id.starts_with("Key"); }
    static bool IsCoupon(std::string_view id) { return id.starts_with("Coupon"); }
    static bool IsKey_King(std::string_view id) { return id.ends_with("12") || id.ends_with("03"); }
    static bool IsKey_Silver(std::string_view id) { return id.ends_with("11") || id.ends_with("02"); }
    static bool IsKey_Copper(std::string_view id) { return id.ends_with("10") || id.ends_with("01"); }
    static bool IsFish(std::string_view id) { return m_dicFish.Contains(id); }
    static bool IsPlace(std::string_view id) { return m_dicPlace.Contains(id); }
    static bool IsQuest(std::string_view id) { return dicQuest.Contains(id); }

    // Readers of compound columns.
    static std::vector<int> MakeArrayInt(std::string_view text);  // "[1,2,3]"
    static Vec3 MakeVector3(std::string_view text);               // "1,2,3,": only a comma closes a number
    static List<const MapFishData> MakeMapFishArray(std::string_view placeId);
    static void SettingQuestData(QuestData& quest);

    static constexpr std::array<const char*, 3> LIST_KEY_ID{"Key_0101_12", "Key_0101_11", "Key_0101_10"};

    // The tables, in file order.
    static inline ById<FishData> m_dicFish;
    static inline List<FishData> ListFish;
    static inline List<FishData> ListChristmas;
    static inline OrderedMap<std::string, float> dicFishMaxLen;
    static inline List<const CreateFishRareData> ListCreateFishRare;
    static inline ById<MapData> m_dicPlace;
    static inline List<MapData> m_listPlace;
    static inline List<MapFishData> m_listPlaceFish;
    static inline ById<const PresentData> dicPresent;  // by rod
    static inline List<const LevelData> ListLevel;

    // By challenge place: the rewards shown, their counts, and the chests drawn.
    static inline OrderedMap<std::string, std::vector<std::string>> m_DicRewardShowID;
    static inline OrderedMap<std::string, std::vector<int>> m_DicRewardShowNum;
    static inline OrderedMap<std::string, std::vector<std::string>> m_DicRewardName;

    static inline ById<const Data_Aquarium> dicAquarium;
    static inline List<const Data_Aquarium> ListAquarium;
    static inline ById<Data_AquaFish> dicAquaFish;
    static inline List<Data_AquaFish> ListAquaFish;

    static inline ById<QuestData> dicQuest;
    static inline List<QuestData> ListQuest;
    static inline List<QuestData> ListMainQuest;
    static inline ById<QuestData> dicQuestPrev;  // the main quest that leads to an id
    static inline OrderedMap<std::string, List<QuestData>> dicMapQuestList;  // the chain of each place
    static inline OrderedMap<std::string, List<QuestData>> m_dicDailyData;   // by place
    static inline List<QuestData> questPeck;  // separate records of the quests whose daily random point is 6
    static inline List<const QuestDataPeck> questPecka;
    static inline List<const DailyQuestResetData> ListDailyQuestRest;
    static inline ById<AchvData> m_dicAchvData;
    static inline List<AchvData> m_listAchivData;
    static inline List<HandBookMainData> ListHandBook;
    static inline ById<HandBookSubData> dicHandBook;

    static inline ById<GachaData> dicBoxData;
    static inline List<GachaItemData> dicFireWorkData;
    static inline List<const ItemCouponData> ListDiscountCouponData;  // upgrade, then refit
    static inline ByNumber<const FortuneWheelData> _dicFortuneWheelData;
    static inline List<const PropAwardData> ListPropAward;
    static inline List<const SignData> ListSign;
    static inline List<const SignJewelData> listSignJewel;
    static inline List<const SignJewelData7> listSignJewel7;
    static inline List<const XinChunData> m_ListXinChun;
    static inline List<const RedPackData> m_ListRedPack;

    static inline ByNumber<const InvenExtendData> dicInvenExtend;  // by the bag size before the step
    static inline ByNumber<const GiftData> dicGift;
    static inline List<const LimitTheShop> m_dicLimitShop;
    static inline ByNumber<PayData> DicPayOnline;      // the shop writes offers into these rows
    static inline ByNumber<PayData> DicPayOnline_Ori;  // the same rows as they were read
    static inline ByNumber<PayData> DicPayDanji;
    static inline ByNumber<PayData> _dicPayIos;

    static inline ByNumber<const GameEntryItemData> dicGameEntry;  // by session + index
    static inline List<const NpcDmgRank> m_dicNpcDmgRank;
    static inline List<const NpcDmgPARM> m_dicNpcDmgPARM;

    // No table fills these.
    static inline List<const LevelData> ListLevelBeforeLion;
    static inline List<const ChallengeSceneData> m_listChallengeScene;
    static inline ById<BookSubGradeData> _dicSubGradeBook;
    static inline OrderedMap<std::string, List<const LimitTheShop>> m_dicRLimitShop;
};

}  // namespace nv
