/*
 * Answers questions about the loaded tables: it finds rows by id, by position or by level band,
 * and works out grades, experience, growth gold and coupons from them. The row finders at the top
 * answer a miss with null, which the public methods pass on or turn into their own fallback. The
 * state is GameData's static tables, which LoadData has to fill first. GetExpForLion also writes
 * to the player's data.
 */
#include "game/foundation/tables/GameData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/CommonValue.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

// The table stores row pointers, so its Find gives a pointer to a pointer. This removes one level
// and lets callers test a single null for a missing id.
template <class Key, class Row>
Row* Find(const OrderedMap<Key, Row*>& table, typename OrderedMap<Key, Row*>::KeyView key) {
    Row* const* row = table.Find(key);
    return row ? *row : nullptr;
}

// As Find, with a diagnostic line that starts with `lead` for a missing row.
template <class Row>
Row* FindOrNote(const GameData::ById<Row>& table, std::string_view id, std::string_view lead,
                Log::Level level = Log::Level::Error) {
    Row* row = Find(table, id);
    // The debug switch decides only whether the miss is logged; the caller gets null either way.
    if (!row && DebugSwitch::bOn) {
        Log::Write(level, fmt::format("{}{}, Message=no such row", lead, id));
    }
    return row;
}

// Checks both ends because indexing a vector does not. std::ssize is signed, which keeps a
// negative position from being compared as a huge unsigned number.
template <class Row>
Row* At(const GameData::List<Row>& rows, int position) {
    return position >= 0 && position < std::ssize(rows) ? rows[position] : nullptr;
}

// The row with the highest threshold that the level reaches; of equals, the last.
template <class Row>
Row* RowOfBand(const GameData::List<Row>& rows, int Row::* threshold, int level) {
    Row* best = nullptr;
    for (Row* row : rows) {
        // With thresholds 1, 10 and 20, level 15 takes the row at 10 and level 0 takes none. The
        // rows may stand in any order, since each is compared with the best so far.
        if (row->*threshold <= level && (!best || row->*threshold >= best->*threshold)) {
            best = row;
        }
    }
    return best;
}

// Builds a new list on each call, in the order of dicBoxData. That order settles which box wins in
// BoxForLevel when two share a minimum level.
GameData::List<const GachaData> BoxesOfType(int type) {
    GameData::List<const GachaData> boxes;
    for (const auto& [id, box] : GameData::dicBoxData) {
        if (box->m_iType == type) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

const GachaData* BoxForLevel(int type, int level) {
    // The row type is spelled out because the list holds const rows while the member pointer names
    // plain GachaData, so deduction would conflict. The temporary list dies here, but the result
    // points to the table's row and stays good.
    return RowOfBand<const GachaData>(BoxesOfType(type), &GachaData::m_iMinLevel, level);
}

float LevelBonus(int level, float LevelData::* bonus, std::string_view caller) {
    // Goes by position, not by m_iLevel: level 1 is row 0. The level table therefore has to be in
    // order, from 1 and without gaps. Level 0 gives position -1 and so a bonus of 0.
    const LevelData* row = At(GameData::ListLevel, level - 1);
    if (!row && DebugSwitch::bOn) {
        Log::Error("{} error. req level={}, e.message=no such row", caller, level);
    }
    return row ? row->*bonus : 0;
}

// The total experience at which a level starts and ends; zeros for an unknown level.
struct ExpBand {
    int min = 0;
    int max = 0;

    float Fraction(int exp) const {
        // Catches the zero band of an unknown level before it could cause a division by zero; such
        // a level counts as complete.
        if (max < 1) {
            return 1;
        }
        // In a band from 100 to 300, 150 gives 0.25 and 350 is cut to 1. The subtraction is done
        // in double, which holds every int exactly, where float would round large totals.
        return std::min(static_cast<float>((static_cast<double>(exp) - min) / (max - min)), 1.0f);
    }
};

// Searches by the level number, so unlike LevelBonus it does not depend on the order of the rows.
ExpBand BandOf(const GameData::List<const LevelData>& levels, int level) {
    const auto found = std::ranges::find(levels, level, &LevelData::m_iLevel);
    return found == levels.end() ? ExpBand{}
                                 : ExpBand{(*found)->m_iNeedExpToThisLv, (*found)->m_iNeedExpToNextLv};
}

// Writes the coupons of the box for the player's current level to the log and changes nothing.
void LogChestCoupons() {
    if (const GachaData* box = GameData::GetCoupon_box(UserInfo::UserData().Level())) {
        for (const ItemCouponData* coupon : box->m_listCouponInBox) {
            Log::Info("CouponType : {} ItemID {}", coupon->m_strCouponType, coupon->m_strItemID);
        }
    }
}

}  // namespace

const FishData* GameData::GetFish(std::string_view id) {
    return FindOrNote(m_dicFish, id, "GameData.GetFish: key=");
}

float GameData::GetFishMaxLength(std::string_view fishId) {
    // Reads a table of its own, not FishData::m_fMaxLength. An unknown id gives 0, which a caller
    // must not divide by.
    const float* length = dicFishMaxLen.Find(fishId);
    if (!length && DebugSwitch::bOn) {
        Log::Error("GetFishMaxLength: unknown fish_id={}", fishId);
    }
    return length ? *length : 0;
}

const MapData* GameData::GetPlace(std::string_view placeId) {
    // This is the map's own At, not the helper above, so a miss throws. Use IsPlace first when the
    // id may be unknown.
    return m_dicPlace.At(placeId);
}

std::string GameData::GetGPlaceBossID(std::string_view placeId) {
    const MapData* place = Find(m_dicPlace, placeId);
    return place ? place->m_strBossFishID : "";
}

const CreateFishRareData* GameData::GetCreateFishRare(int ratio) {
    const int last = static_cast<int>(ListCreateFishRare.size()) - 1;
    // Only the upper end is clamped: with 5 rows, ratio 9 reads row 4, while -1 gives null. An
    // empty table makes the last position -1 and so gives null too. The row's m_iCurRatio is not
    // compared, so the rows have to stand in ratio order from 0.
    const CreateFishRareData* row = At(ListCreateFishRare, std::min(ratio, last));
    if (!row && DebugSwitch::bOn) {
        Log::Error("GameData.GetCreateFishRare: key={}, Message=no such row", ratio);
    }
    return row;
}

const PresentData* GameData::GetPresent_ByItemId(std::string_view id) {
    return Find(dicPresent, id);
}

const PresentData* GameData::GetPresent_ByMapId(std::string_view placeId) {
    // The table is keyed by rod, so a place needs a scan. If several rods name the place, the
    // first in the table's order wins.
    for (const auto& [rodId, present] : dicPresent) {
        if (present->m_MapId == placeId) {
            return present;
        }
    }
    return nullptr;
}

FishGrade GameData::GetFishGrade(std::string_view fishId, float length) {
    const FishData* fish = GetFish(fishId);
    if (!fish) {
        return FishGrade::FishGrade_Null;
    }
    const std::array limits{fish->m_fGrade1, fish->m_fGrade2, fish->m_fGrade3, fish->m_fGrade4,
                            fish->m_fGrade5};
    // The limits are inclusive and have to ascend, because the first one that holds the length
    // decides.
    const auto holding = std::ranges::find_if(limits, [length](float limit) { return length <= limit; });
    // With limits 1, 2, 3, 4 and 5, a length of 2.5 stops at index 2 and gives 3, FishGrade_B.
    // Past the fifth limit the search ends at index 5, which gives 6, FishGrade_SS.
    return static_cast<FishGrade>(1 + (holding - limits.begin()));
}

FishGrade GameData::GetFishGrade(const FishingRecord* record) {
    if (!record) {
        if (DebugSwitch::bOn) {
            Log::Error("GetFishGrade: data is null");
        }
        return FishGrade::FishGrade_Null;
    }
    return GetFishGrade(record->m_strFishID, record->m_fFishLength);
}

bool GameData::IsMarlinFish(const FishData* fish) {
    // Relies on m_arrCategory, the parsed form of m_strCategory; a null fish gives false.
    return fish && std::ranges::count(fish->m_arrCategory, CommonValue::FishCategory_Marlin) > 0;
}

float GameData::GetLevelBonusDamage(int level) {
    return LevelBonus(level, &LevelData::m_fLvDamage, "GetLevelBonusDamage");
}

float GameData::GetLevelBonusLength(int level) {
    return LevelBonus(level, &LevelData::m_fLvLineLength, "GetLevelBonusLength");
}

int GameData::GetMinExp(int level) {
    return BandOf(ListLevel, level).min;
}

int GameData::GetMaxExp(int level) {
    return BandOf(ListLevel, level).max;
}

float GameData::GetExpPercent(int level, int exp) {
    return BandOf(ListLevel, level).Fraction(exp);
}

int GameData::GetLevelByExp(int exp) {
    int level = 1;
    for (const LevelData* row : ListLevel) {
        // The start of a band belongs to its level: with starts at 0, 100 and 300, 299 gives level
        // 2 and 300 gives level 3. Checking each row and keeping the maximum makes the row order
        // irrelevant, and the result is at least 1.
        if (row->m_iNeedExpToThisLv <= exp) {
            level = std::max(level, row->m_iLevel);
        }
    }
    return level;
}

int GameData::GetExpBasePercent(int level, float fraction) {
    const auto [min, max] = BandOf(ListLevel, level);
    // Reverses GetExpPercent for a known level: in a band from 100 to 300, 0.25 gives 150. The
    // cast drops any part of a point.
    return min + (max < 1 ? max - 100 : static_cast<int>(static_cast<double>(fraction) * (max - min)));
}

int GameData::GetMinExpBeforeLion(int level) {
    return BandOf(ListLevelBeforeLion, level).min;
}

int GameData::GetMaxExpBeforeLion(int level) {
    return BandOf(ListLevelBeforeLion, level).max;
}

float GameData::GetExpPercentBeforeLion(int level, int exp) {
    return BandOf(ListLevelBeforeLion, level).Fraction(exp);
}

int GameData::GetExpForLion(int level, int oldExp) {
    // Keeps the level and the share of it already earned, not the total: 50 in an old band from 0
    // to 200 is 0.25, which in a new band from 100 to 500 becomes 200. A level without an old band
    // counts as complete and lands on the end of the new one.
    const float fraction = GetExpPercentBeforeLion(level, oldExp);
    // A side effect to keep in mind: calling this merely to look up a number also changes the
    // player's stored fraction.
    UserInfo::UserData().m_fExpPercent = fraction;
    return GetExpBasePercent(level, fraction);
}

const Data_Aquarium* GameData::GetAquarium(std::string_view id) {
    return FindOrNote(dicAquarium, id, "GameData.GetAquarium: key=", Log::Level::Warning);
}

Data_AquaFish* GameData::GetAquaFish(std::string_view id) {
    return FindOrNote(dicAquaFish, id, "GameData.GetAquaFish: key=");
}

int GameData::GetGrowthGoldPerGrade(int grade, const FishData* fish) {
    // The order has to follow the grade numbers, since grade 3 reads entry 2, the gold for B.
    // Grade 7 is accepted here although FishGrade ends at 6.
    static constexpr std::array kByGrade{&FishData::m_iGoldPerGrowthD,  &FishData::m_iGoldPerGrowthC,
                                         &FishData::m_iGoldPerGrowthB,  &FishData::m_iGoldPerGrowthA,
                                         &FishData::m_iGoldPerGrowthS,  &FishData::m_iGoldPerGrowthSS,
                                         &FishData::m_iGoldPerGrowthSSS};
    return fish && grade >= 1 && grade <= std::ssize(kByGrade) ? fish->*kByGrade[grade - 1] : 0;
}

int GameData::GetFishGold(int base, int perGrowth, int periodMinutes, int elapsedMinutes) {
    // The integer division pays for finished periods only: base 100, 10 per growth, period 30 and
    // 95 minutes elapsed make 3 periods and 130 gold.
    return periodMinutes > 0 ? base + perGrowth * (elapsedMinutes / periodMinutes) : base;
}

int GameData::GetFishGoldPerSec(int base, int perGrowth, int periodMinutes, int elapsedSeconds) {
    if (periodMinutes <= 0) {
        return base;
    }
    // Counts part periods too, unlike GetFishGold: the same fish after 5700 seconds has 3.17
    // periods of 1800, which adds 31 after rounding down and gives 131.
    const float periods = static_cast<float>(elapsedSeconds) / static_cast<float>(periodMinutes * 60);
    return base + static_cast<int>(std::floor(static_cast<float>(perGrowth) * periods));
}

QuestData* GameData::GetQuest(std::string_view id) {
    return FindOrNote(dicQuest, id, "GameData.GetQuest: key=");
}

QuestData* GameData::GetQuestPrev(std::string_view id) {
    // A miss is not logged here, so null is the only sign that no main quest leads to the id.
    return Find(dicQuestPrev, id);
}

const GameData::List<QuestData>* GameData::GetQuestList_Daily(std::string_view placeId) {
    // Null means that the place has no entry at all, which differs from an entry with an empty
    // list. The log line hangs on QuestLog, not on the general switch.
    const List<QuestData>* quests = m_dicDailyData.Find(placeId);
    if (!quests && DebugSwitch::QuestLog) {
        Log::Error("每日任务读取出错,异常的场景id:{}", placeId);
    }
    return quests;
}

const DailyQuestResetData* GameData::GetQuestDaily_ResetData(int level) {
    const auto* row =
        RowOfBand<const DailyQuestResetData>(ListDailyQuestRest, &DailyQuestResetData::m_iLevel, level);
    if (!row && DebugSwitch::bOn) {
        Log::Error("not found DailyQuestResetData: level={}, count={}", level, ListDailyQuestRest.size());
    }
    return row;
}

const AchvData* GameData::GetAchivData(std::string_view id) {
    return FindOrNote(m_dicAchvData, id, "------GameData.GetAchivData: id=", Log::Level::Warning);
}

HandBookSubData* GameData::GetHandBook(std::string_view id) {
    return FindOrNote(dicHandBook, id, "GameData.GetHandBook: key=");
}

BookSubGradeData* GameData::GetSubGradeBook(std::string_view id) {
    return FindOrNote(_dicSubGradeBook, id, "GameData.GetHandBook: key=");
}

const GachaData* GameData::GetBoxData_King(int level) {
    return BoxForLevel(GachaData::kKing, level);
}

const GachaData* GameData::GetBoxData_Silver(int level) {
    return BoxForLevel(GachaData::kSilver, level);
}

const GachaData* GameData::GetBoxData_Copper(int level) {
    return BoxForLevel(GachaData::kCopper, level);
}

const GachaData* GameData::GetActivity_ZhongQiu(int level) {
    return BoxForLevel(GachaData::kMidAutumn, level);
}

const GachaData* GameData::GetCoupon_box(int level) {
    return BoxForLevel(GachaData::kCouponBox, level);
}

GameData::List<const GachaData> GameData::GetBoxDataList_King() {
    return BoxesOfType(GachaData::kKing);
}

GameData::List<const GachaData> GameData::GetAllChallengeGachaData() {
    return BoxesOfType(GachaData::kChallenge);
}

GameData::List<const ItemCouponData> GameData::GetCoupon_CanDrop(CouponType couponType) {
    // Stays null unless the upgrade or refit case sets it, so the result holds at most one coupon.
    // For a chest the coupons are only logged and the list comes back empty.
    const ItemCouponData* coupon = nullptr;
    switch (couponType) {
        // The two discount coupons are told apart by position alone, so their order in the table
        // matters.
        case CouponType::Coupon_Upgrade: coupon = At(ListDiscountCouponData, 0); break;
        case CouponType::Coupon_Refit: coupon = At(ListDiscountCouponData, 1); break;
        case CouponType::Coupon_Chest: LogChestCoupons(); break;
        case CouponType::Null: break;
        default: Log::Info("筛选什么类型的优惠券"); break;
    }
    return coupon ? List<const ItemCouponData>{coupon} : List<const ItemCouponData>{};
}

const InvenExtendData* GameData::GetBuySlot(int bagSize) {
    // The bag size has to match a step exactly; a size between two steps gives null.
    const InvenExtendData* step = Find(dicInvenExtend, bagSize);
    if (!step && DebugSwitch::bOn) {
        Log::Error("GetBuySlot: is not exists, cur_slot_size={}", bagSize);
    }
    return step;
}

const InvenExtendData* GameData::GetLastBuySlot() {
    // The check for an empty table comes first because stepping back from its end would be
    // undefined.
    return dicInvenExtend.empty() ? nullptr : std::prev(dicInvenExtend.end())->second;
}

const GiftData* GameData::GetGiftData(int giftLevel) {
    const GiftData* gift = Find(dicGift, giftLevel);
    // Logged whatever the debug switches say, unlike most look-ups here.
    if (!gift) {
        Log::Error("{}", giftLevel);
        Log::Error("Gift Get Error {}", dicGift.size());
    }
    return gift;
}

GameData::List<const LimitTheShop> GameData::GetLimitShopData(std::string_view group, int level) {
    List<const LimitTheShop> offers;
    for (const LimitTheShop* offer : m_dicLimitShop) {
        // The level has to be equal; a lower one does not serve as it does for the boxes. No match
        // gives an empty list.
        if (offer->m_strGroup == group && offer->m_iLevel == level) {
            offers.push_back(offer);
        }
    }
    return offers;
}

const GameData::List<const LimitTheShop>& GameData::GetLimitRShopData(std::string_view group, int level) {
    // Group and level are joined without a separator, so group "A" at level 5 is looked up as
    // "A5". The result is a reference into the table, which leaves no null to return for a miss.
    return m_dicRLimitShop.At(fmt::format("{}{}", group, level));
}

const GameEntryItemData* GameData::GetGameEntryData(int key) {
    const GameEntryItemData* entry = Find(dicGameEntry, key);
    if (!entry) {
        Log::Error("GameEntryData Get Error {}", dicGameEntry.size());
    }
    return entry;
}

const NpcDmgPARM* GameData::GetNpcDmgPARM(int index) {
    // The index is a position from 0, and a bad one gives null.
    const NpcDmgPARM* row = At(m_dicNpcDmgPARM, index);
    if (!row && DebugSwitch::GameEntryLog) {
        Log::Error("---  GameData get NpcDmgPARM List : no row {}", index);
    }
    return row;
}

const NpcDmgRank* GameData::GetNpcDmgData(int index, bool /*flag*/) {
    const NpcDmgRank* row = At(m_dicNpcDmgRank, index);
    if (!row && DebugSwitch::bOn) {
        Log::Error("--GameData NpcDmgData Level:{} data is Null", index);
    }
    return row;
}

bool GameData::IsCash(std::string_view id) {
    // Two ids count as jewels, so a caller that must tell them apart has to compare the id itself.
    return id == CommonValue::JEWEL_ID || id == CommonValue::DoubleJewel_ID;
}

bool GameData::IsEnergy(std::string_view id) {
    return id == CommonValue::ENERGY_ID;
}

bool GameData::IsExp(std::string_view id) {
    return id == CommonValue::EXP_ID;
}

bool GameData::IsGold(std::string_view id) {
    return id == CommonValue::GOLD_ID;
}

}  // namespace nv
