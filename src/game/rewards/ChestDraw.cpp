/*
 * Draws chest prizes by weight, singly or in tens, works out what a draw costs, and keeps the
 * daily prayers and the opening counter. SetBoxes has to choose the boxes before anything is
 * drawn. A draw gathers its luck points, luck-list tallies and statistics in a Pending that is
 * returned with the prize, and Commit writes them. Ten draws share one Pending, so each of them
 * already sees the luck of those before it. Prayers and the opening counter bypass this and change
 * the player's data at once.
 */
#include "game/rewards/ChestDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr int kGuaranteeStars = 4;
// Grade 4 and up counts as best, and one such prize among ten makes the guaranteed prize
// unnecessary.
constexpr int kBestGradeAbove = 3;
constexpr const char* kLottery = "Chest";

// Rounds down to a whole price: a product of 89.6 becomes 89.
int Discounted(int price) {
    return static_cast<int>(std::floor(price * ChestDraw::kDiscount));
}

bool IsRodOrReel(std::string_view id) {
    return PropCommon::IsExistProp(PropType::PT_Rod, id) || PropCommon::IsExistProp(PropType::PT_Reel, id);
}

int GradeOf(std::string_view id) {
    return StoreBaseItem::CreateStoreItemData(id).m_nGrade;
}

// The count that the statistics give a prize: a rod or reel is one, whatever its durability.
int StatisticCount(const FishingReqGacha& req) {
    const std::string_view id = req.m_strItemID;
    return id.starts_with("Rod") || id.starts_with("Sr") ? 1 : req.m_iItemCount;
}

float TotalWeight(const std::vector<GachaItemData*>& pool) {
    float sum = 0;
    for (const GachaItemData* row : pool) sum += row->m_fRatio;
    return sum;
}

}  // namespace

// Adds to the stored values, so a second call would count the same draw twice. It writes to the
// table rows themselves, which must therefore still be loaded.
void ChestDraw::Pending::Commit() const {
    SaveData_UserInfo& data = UserInfo::UserData();
    data.m_fPointCount1 += luckKing;
    data.m_fPointCount2 += luckOther;
    for (GachaItemData* row : fromLuckList) ++row->m_iPCount;
    for (const Statistic& stat : lottery)
        GoUtil::LotteryTable(stat.itemId, kLottery, stat.count, stat.jewels);
}

// A row with a stored count of 3 that came twice from the luck list in this batch gives 5. Rows
// are matched by address, not by item id.
int ChestDraw::Pending::TallyOf(const GachaItemData& row) const {
    return row.m_iPCount + static_cast<int>(std::ranges::count(fromLuckList, &row));
}

// Only the king box is required. A missing copper box is allowed, and the code that uses it tests
// for null.
bool ChestDraw::SetBoxes(int level) {
    _CurrKingBoxData = GameData::GetBoxData_King(level);
    _CurrCopperBoxData = GameData::GetBoxData_Copper(level);
    return _CurrKingBoxData != nullptr;
}

std::vector<GachaItemData*> ChestDraw::SingleDrawPool(bool iskey) const {
    const int kind = _CurrKingBoxData->m_iType;
    // Rods and reels must have a grade below the cap; other items pass unfiltered. A box of type 2
    // that is not copper gives 6 - 2 = 4, so grade 3 stays in the pool and grade 4 is left out.
    const int cap = kind == GachaData::kCopper ? 6 : 6 - kind;
    std::vector<GachaItemData*> pool;
    const auto add = [&](const GachaData* box) {
        if (!box) return;
        for (GachaItemData* row : box->m_listItem) {
            if (!IsRodOrReel(row->m_strItemID) || GradeOf(row->m_strItemID) < cap) pool.push_back(row);
        }
    };
    // A key draw puts the rows of both boxes in one pool, where their weights compete directly.
    if (iskey) add(_CurrCopperBoxData);
    add(_CurrKingBoxData);
    return pool;
}

// Keeps the rows with negative points. Winning one lowers the luck that led here, and isH tells
// IFeelLucky to tally the winner.
void ChestDraw::GetNewGachaList() {
    m_NewlistCurrBoxChest.clear();
    for (GachaItemData* row : _CurrKingBoxData->m_listItem) {
        if (row->m_fPoint < 0) m_NewlistCurrBoxChest.push_back(row);
    }
    isH = true;
}

std::vector<GachaItemData*> ChestDraw::TenDrawPool(const Pending& pending) {
    const int kind = _CurrKingBoxData->m_iType;
    const SaveData_UserInfo& data = UserInfo::UserData();
    m_NewlistCurrBoxChest = _CurrKingBoxData->m_listItem;
    if (kind != GachaData::kCopper) {
        // Luck still pending counts as well, so the list can change in the middle of ten draws.
        // With 95 saved, 8 pending and a limit of 100, 103 is over and the luck list is used; a
        // win worth -50 brings it down to 53 and the full list returns.
        const float points = kind == GachaData::kKing ? data.m_fPointCount1 + pending.luckKing
                                                      : data.m_fPointCount2 + pending.luckOther;
        if (points > _CurrKingBoxData->m_fPcount) GetNewGachaList();
    }
    return m_NewlistCurrBoxChest;
}

// With weights 5, 3 and 2, a roll of 6 passes the first row, leaves 1 and stops at the second. A
// row of weight 0 cannot be chosen. Null means that the roll used up all the weights.
GachaItemData* ChestDraw::Walk(const std::vector<GachaItemData*>& pool) {
    float r = Random::Range(0.0f, TotalWeight(pool));
    for (GachaItemData* row : pool) {
        if (r < row->m_fRatio) return row;
        r -= row->m_fRatio;
    }
    return nullptr;
}

// King boxes and the other kinds fill separate counters, and copper boxes fill none. Negative
// points lower the counter.
void ChestDraw::AddLuck(const GachaItemData& row, Pending& pending) const {
    const int kind = _CurrKingBoxData->m_iType;
    if (kind == GachaData::kKing) {
        pending.luckKing += row.m_fPoint;
    } else if (kind != GachaData::kCopper) {
        pending.luckOther += row.m_fPoint;
    }
}

GachaItemData* ChestDraw::IFeelLucky(bool iskey, bool bOnlyOne, Pending& pending) {
    if (!_CurrKingBoxData) return nullptr;
    // Cleared before the pool is built, because TenDrawPool may set it.
    isH = false;
    std::vector<GachaItemData*> pool = bOnlyOne ? SingleDrawPool(iskey) : TenDrawPool(pending);
    // A pool that weighs nothing (an empty luck list among them) falls back to the ordinary king pool, and
    // a walk that reaches the very end of the weights starts again from the ten-draw pool.
    for (;;) {
        if (TotalWeight(pool) <= 0) {
            // The winner now comes from the ordinary pool and must not be tallied as a luck-list
            // win.
            isH = false;
            pool = _CurrKingBoxData->m_listItem;
            if (TotalWeight(pool) <= 0) return nullptr;
        }
        if (GachaItemData* row = Walk(pool)) {
            // Recorded before returning, so that TallyOf in FillPrize already includes this win.
            if (isH) pending.fromLuckList.push_back(row);
            AddLuck(*row, pending);
            return row;
        }
        isH = false;
        pool = TenDrawPool(pending);
    }
}

// Picks with equal chances and ignores the weights. It uses the king box without a null check;
// GetTenReqs gets here only after ten successful draws, which need that box.
GachaItemData* ChestDraw::IFeelLucky_Cash() {
    std::vector<GachaItemData*> fourStars;
    for (GachaItemData* row : _CurrKingBoxData->m_listItem) {
        if (row->m_iMaxCount != 1) continue;
        const PropData* rod = PropCommon::GetPropRod(row->m_strItemID);
        const PropData* reel = rod ? nullptr : PropCommon::GetPropReel(row->m_strItemID);
        const PropData* gear = rod ? rod : reel;
        if (gear && gear->m_nStar == kGuaranteeStars) fourStars.push_back(row);
    }
    if (fourStars.empty()) return nullptr;
    return fourStars[Random::Range(0, static_cast<int>(fourStars.size()))];
}

// Gear takes its count from the store and gets random attributes; other items take their count
// from the row. Call it after IFeelLucky with the same Pending, or the tally misses this draw.
void ChestDraw::FillPrize(const GachaItemData& row, const Pending& pending, FishingReqGacha& req,
                          bool& bestFourGrade) const {
    req.m_strItemID = row.m_strItemID;
    const bool gear = IsRodOrReel(row.m_strItemID);
    if (gear) {
        const StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(row.m_strItemID);
        req.m_iItemCount = cell.m_nBuyAmount;
        req.m_strItemAttr = PropCommon::GetRandomRodOption(cell.m_nGrade);
        bestFourGrade = cell.m_nGrade > kBestGradeAbove;
    } else {
        req.m_strItemAttr.clear();
        req.m_iItemCount = row.m_iMinCount == row.m_iMaxCount
                               ? row.m_iMinCount
                               : Random::Range(row.m_iMinCount, row.m_iMaxCount);
        bestFourGrade = false;
    }
    req.m_iPcount = pending.TallyOf(row);
}

int ChestDraw::CouponValue() const {
    return m_currCouponBoxData ? WexoUtil::GetCouponPrice(m_currCouponBoxData->m_strCouponID) : 0;
}

int ChestDraw::Price1() const {
    const int price = _CurrKingBoxData ? _CurrKingBoxData->m_iJewelPrice : 0;
    return _bGold_One ? Discounted(price) : price;
}

int ChestDraw::Price10() const {
    const int price = _CurrKingBoxData ? _CurrKingBoxData->m_iJewelPriceTen : 0;
    // A coupon replaces the discount and is not combined with it. A coupon of 600 on a price of
    // 500 gives 0, not -100.
    if (m_currCouponBoxData) return std::max(0, price - CouponValue());
    return _bGold_Ten ? Discounted(price) : price;
}

std::optional<ChestDraw::Draw> ChestDraw::GetNewReq(bool iskey) {
    if (!_CurrKingBoxData) return std::nullopt;
    Draw draw;
    FishingReqGacha& req = draw.req;
    req.m_strKeyTpye = EnumName(ChestType::King);
    if (!iskey) {
        req.m_iCashPrice = Price1();
    } else if (UserInfo::UserData().BoxKey_Copper() >= 1 && _CurrCopperBoxData) {
        req.m_iJewelKeyPrice = _CurrCopperBoxData->m_iKeyPrice;
    }
    req.m_strGachaID = _CurrKingBoxData->m_strID;
    const GachaItemData* row = IFeelLucky(iskey, true, draw.pending);
    if (!row) return std::nullopt;
    FillPrize(*row, draw.pending, req, draw.bestFourGrade);
    // Must follow FillPrize, which sets the item id and count used here.
    draw.pending.lottery.push_back({req.m_strItemID, StatisticCount(req), req.m_iCashPrice});
    return draw;
}

std::optional<FishingReqGacha> ChestDraw::GetNewReq_ForKing10(Pending& pending, bool& bestFourGrade) {
    if (!_CurrKingBoxData) return std::nullopt;
    FishingReqGacha req;
    // Each of the ten requests carries the price of the whole ten. The statistics below get a
    // tenth of the list price instead, without coupon or discount and rounded down: 1005 counts as
    // 100.
    req.m_iCashPrice = Price10();
    req.m_strGachaID = _CurrKingBoxData->m_strID;
    const GachaItemData* row = IFeelLucky(false, false, pending);
    if (!row) return std::nullopt;
    FillPrize(*row, pending, req, bestFourGrade);
    pending.lottery.push_back(
        {req.m_strItemID, StatisticCount(req), _CurrKingBoxData->m_iJewelPriceTen / 10});
    return req;
}

// Leaves Pending alone: this prize adds no luck, tally or statistics entry, and reports the row's
// stored count.
std::optional<FishingReqGacha> ChestDraw::GetNewReq_SpecialAdd() {
    const GachaItemData* row = IFeelLucky_Cash();
    if (!row) return std::nullopt;
    FishingReqGacha req;
    req.m_iCashPrice = _CurrKingBoxData->m_iJewelPrice;
    req.m_strGachaID = _CurrKingBoxData->m_strID;
    req.m_strItemID = row->m_strItemID;
    const StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(row->m_strItemID);
    req.m_iItemCount = cell.m_nBuyAmount;
    req.m_strItemAttr = PropCommon::GetRandomRodOption(cell.m_nGrade);
    req.m_iPcount = row->m_iPCount;
    return req;
}

std::optional<ChestDraw::TenDraw> ChestDraw::GetTenReqs() {
    TenDraw ten;
    bool anyBest = false;
    for (FishingReqGacha& slot : ten.reqs) {
        bool best = false;
        std::optional<FishingReqGacha> req = GetNewReq_ForKing10(ten.pending, best);
        // One failed draw drops all ten, and their Pending goes with them, so nothing is recorded.
        if (!req) return std::nullopt;
        slot = std::move(*req);
        anyBest = anyBest || best;
    }
    // The first prize gives way to a four-star rod or reel. If the box has none, the ten stay as
    // drawn and guaranteed is not set.
    if (!anyBest) {
        if (std::optional<FishingReqGacha> special = GetNewReq_SpecialAdd()) {
            ten.reqs[0] = std::move(*special);
            ten.guaranteed = true;
        }
    }
    return ten;
}

// ---- Prayers and the opening counter

void ChestDraw::RefillPrayers(std::string_view serverTime) {
    SaveData_UserInfo& data = UserInfo::UserData();
    if (data.m_LastSaveChestRefreshDate.empty()) {
        data.m_PrayCount = kPrayersADay;
        data.m_LastSaveChestRefreshDate = WexoUtil::DateToStr(WexoUtil::StringToDate(serverTime));
        return;
    }
    // Without a server time there is no refill; the device's clock is not consulted.
    if (serverTime.empty()) return;
    const DateTime now = WexoUtil::StringToDate(serverTime);
    // Compares calendar days, not hours: 23:59 to 00:01 refills, and an earlier date does not. The
    // count is set rather than raised, so unused prayers do not carry over.
    if (WexoUtil::StringToDate(data.m_LastSaveChestRefreshDate).Date() < now.Date()) {
        data.m_PrayCount = kPrayersADay;
        data.m_LastSaveChestRefreshDate = WexoUtil::DateToStr(now);
    }
}

int ChestDraw::_PrayCount() {
    return UserInfo::UserData().m_PrayCount;
}

// There is no floor at zero, so distractNum must not exceed _PrayCount().
void ChestDraw::MiniusPrayCount(int distractNum) {
    UserInfo::UserData().m_PrayCount -= distractNum;
}

int ChestDraw::ChestOpenNum(int chestType) {
    if (chestType != 0) return 0;
    SaveData_UserInfo& data = UserInfo::UserData();
    const int level = data.Level();
    if (level <= 15) return data.m_iKingChestNum - 81;
    const int bandTop = level <= 30 ? 81 : 41;
    // Reading the counter can also lower the stored value. At level 20, a stored 100 becomes 81
    // and gives 81 - 41 = 40; at level 31, a stored 60 becomes 41 and gives 41 - 1 = 40.
    data.m_iKingChestNum = std::min(data.m_iKingChestNum, bandTop);
    return data.m_iKingChestNum - (bandTop - 40);
}

}  // namespace nv
