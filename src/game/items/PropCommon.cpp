/*
 * Answers questions about items from the catalogue's tables, which must be filled before the first
 * call. Most functions go from an id to a row through GetPropItem or one of the typed look-ups,
 * then derive a grade, a value, a text or a price from that row. Upgrade damage and prices also
 * read the stage table m_dicUPG, whose keys count up from 1. The rows are shared, and TryData is
 * the one function here that changes them.
 */
#include "game/items/PropCommon.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/StoreBaseItem.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

using enum PropType;

namespace {

constexpr float kUpgradePriceFactor = 3.3f;
constexpr float kTensionToPercent = 100000;
constexpr std::string_view kDumplingId = "Act_Xinchun_Jiaozi";  // the one drink with two effects

template <class Row>
Row* FindRow(const OrderedMap<std::string, Row*>& rows, std::string_view id) {
    // Find gives the address of the stored pointer, or null for a missing id, so it has to be
    // checked before the row pointer is read.
    Row* const* row = rows.Find(id);
    return row ? *row : nullptr;
}

bool IsDrink(std::string_view id) {
    // Case is ignored here, so an id in another case still counts as a drink.
    return std::ranges::any_of(PropCommon::m_arrDrinkId,
                               [&](std::string_view drink) { return EqualsIgnoreCase(drink, id); });
}

const PropData* FirstRow(std::span<const PropType> kinds, std::string_view id) {
    for (const PropType kind : kinds) {
        // The order of the kinds decides which row wins if an id is in more than one table.
        if (const PropData* row = PropCommon::GetPropItem(kind, id)) return row;
    }
    return nullptr;
}

float StagePrice(int stage) {
    // The stage must be in the table. Callers rule out a stage of 0 or test the table first.
    return PropCommon::m_dicUPG.At(stage)->m_fPlusPrice * kUpgradePriceFactor;
}

}  // namespace

// ---- Rows and kinds

const PropData_Rod* PropCommon::GetPropRod(std::string_view id) {
    return FindRow(m_dicPropRod, id);
}

const PropData_Reel* PropCommon::GetPropReel(std::string_view id) {
    return FindRow(m_dicPropReel, id);
}

const PropData_Lure* PropCommon::GetPropLure(std::string_view id) {
    return FindRow(m_dicPropLure, id);
}

const PropData_Line* PropCommon::GetPropLine(std::string_view id) {
    return FindRow(m_dicPropLine, id);
}

const PropData_Other* PropCommon::GetPropOther(std::string_view id) {
    return FindRow(m_dicPropOther, id);
}

const PropData* PropCommon::GetPropItem(PropType pt, std::string_view id) {
    switch (pt) {
        case PT_Rod: return GetPropRod(id);
        case PT_Reel: return GetPropReel(id);
        case PT_Lure: return GetPropLure(id);
        case PT_Line: return GetPropLine(id);
        case PT_Other: return GetPropOther(id);
        default: return nullptr;
    }
}

bool PropCommon::IsExistProp(PropType pt, std::string_view id) {
    // PT_Drug has no table of its own and GetPropItem gives null for it. A drink therefore exists
    // as soon as its id is in the fixed list, even without a row.
    return IsPT_Drug(pt, id) || GetPropItem(pt, id);
}

bool PropCommon::IsPT_Drug(PropType pt, std::string_view id) {
    return pt == PT_Drug && IsDrink(id);
}

bool PropCommon::IsRodOrReel(std::string_view id) {
    return m_dicPropRod.Contains(id) || m_dicPropReel.Contains(id);
}

const PropData* PropCommon::TryData(std::string_view id) {
    if (const PropData* gear = FirstRow(std::array{PT_Rod, PT_Reel, PT_Lure, PT_Line}, id)) return gear;
    PropData_Other* other = FindRow(m_dicPropOther, id);
    // Only the drink's type is changed; the row stays in m_dicPropOther and is still found as
    // PT_Other.
    if (other && IsDrink(id)) other->m_ePropType = PT_Drug;
    return other;
}

PropType PropCommon::TryType(std::string_view id) {
    // PT_Drug is not among the kinds tried, so a drink that has a row is reported as PT_Other.
    for (const PropType kind : {PT_Rod, PT_Line, PT_Lure, PT_Reel, PT_Other}) {
        if (IsExistProp(kind, id)) return kind;
    }
    return PT_Rod;
}

int PropCommon::SortLinePriority(const PropData_Line& a, const PropData_Line& b) {
    // The difference of two comparisons gives the sign without subtracting the priorities, which
    // could overflow.
    return (a.m_nPriority > b.m_nPriority) - (a.m_nPriority < b.m_nPriority);
}

// ---- Grades, wear and comparison

int PropCommon::GetPropStar(std::string_view id) {
    const PropData* row = FirstRow(m_arrPropType_shop, id);
    return row ? row->m_nStar : -1;
}

int PropCommon::PropStarNum(std::string_view id) {
    const PropData* row = FirstRow(m_arrPropType_other, id);
    return row ? row->m_nStar : 1;
}

int PropCommon::GetPropStar_ByPrefix(std::string_view id) {
    if (const PropData* row = TryData(id)) return row->m_nStar;
    // Keys without a row are ranked by their kind: copper 2, silver 3, king 4, any other key 1.
    if (!GameData::IsKey(id)) return 1;
    if (GameData::IsKey_Copper(id)) return 2;
    if (GameData::IsKey_Silver(id)) return 3;
    return GameData::IsKey_King(id) ? 4 : 1;
}

bool PropCommon::IsXiaoHaoPin(std::string_view id) {
    // The starter gear is tested first, so its answer does not depend on the durability in its
    // row.
    if (std::ranges::find(m_arrDefaultProp, id) != m_arrDefaultProp.end()) return false;
    if (const PropData_Rod* rod = GetPropRod(id)) return rod->m_nMaxNaiJiu > 0;
    if (const PropData_Reel* reel = GetPropReel(id)) return reel->m_nMaxNaiJiu > 0;
    // Everything that is neither rod nor reel counts as used up, and so does an unknown id.
    return true;
}

int PropCommon::GetPropCompareValue(PropType pt, std::string_view id) {
    if (!IsExistProp(pt, id)) return 0;
    // The numbers are comparable only within one kind: damage for rods and reels, length for
    // lines, a running number for lures and drinks. Fractions are cut off, so damages of 12.2 and
    // 12.9 rank the same.
    switch (pt) {
        case PT_Rod:
        case PT_Reel: return TruncToInt(GetPropItem(pt, id)->m_fDMG);
        case PT_Lure: return GetPropLure(id)->m_nNO;
        case PT_Line: return TruncToInt(GetPropLine(id)->m_fLen);
        // A drink can exist by the list alone, so its row is checked again here.
        case PT_Drug: return GetPropOther(id) ? GetPropOther(id)->m_nNO : 0;
        default: return 0;
    }
}

int PropCommon::ComparePropValue(bool bPropTypeOk, std::string_view id, PropType pt) {
    if (bPropTypeOk) return GetPropCompareValue(pt, id);
    for (const PropType kind : m_arrPropType_drug) {
        // With the kind unknown, the first kind that gives a value other than 0 decides. A row
        // whose value is 0 is passed over like a missing one.
        if (const int value = GetPropCompareValue(kind, id)) return value;
    }
    return 0;
}

bool PropCommon::IsByondCurProp(PropType pt, std::string_view strDefier, std::string_view strCur) {
    // The comparison is strict: an equal item does not beat the current one, and neither does an
    // unknown one.
    return IsExistProp(pt, strDefier) && IsExistProp(pt, strCur) &&
           ComparePropValue(true, strCur, pt) < ComparePropValue(true, strDefier, pt);
}

// ---- Values and their texts

std::string PropCommon::AttrText_RodReel(PropType pt, const StoreBaseItem& item, int upgNum, bool showTotal) {
    const PropData* row = GetPropItem(pt, item.m_strPropID);
    if (!row) return {};

    float extraShare = 0;
    if (showTotal) {
        for (const RodOptionValue& option : AnalysisExtraAttr(item.m_strPropAttr)) {
            // The attribute's value is a share of the base damage, not of the upgraded damage.
            if (option._key == "D_") extraShare = option.m_extraAttrVal();
        }
    }
    const char* label = pt == PT_Rod ? "*B1_Info_RodHarm" : pt == PT_Reel ? "*B1_Info_ReelHarm" : "";
    // The two parts are rounded apart, the upgraded damage down and the extra up. A base of 100
    // with an upgrade gain of 0.25 and an extra share of 0.125 shows 125 + 13 = 138.
    const int damage = CalcPropUpgDMG(row, upgNum) + CeilToInt(extraShare * row->m_fDMG);
    return Format("{0}{1}", LocalizationFish::Get(label), damage);
}

int PropCommon::AttrInt_RodReel(PropType pt, std::string_view id, int upgNum) {
    return CalcPropUpgDMG(GetPropItem(pt, id), upgNum);
}

std::string PropCommon::LineAttrText(std::string_view id, LineAttr attr) {
    const float value = LineAttrValue(GetPropLine(id), attr);
    if (attr == LineAttr::LA_Len) {
        return Format("{0} {1}", LocalizationFish::Get("*B1_Info_Fish_WireLength"),
                      LocalizationFish::GetLengthOfLineDistanceInt(value));
    }
    // The tension is stored as a tiny factor: 0.0002 stands for 20% in the text.
    return Format("{0} {1}%", LocalizationFish::Get("*B1_Info_FishWire_Effic"), value * kTensionToPercent);
}

float PropCommon::LineAttrValue(const PropData_Line* line, LineAttr attr) {
    if (!line) return 0;
    return attr == LineAttr::LA_Len ? line->m_fLen : line->m_fLineTension;
}

std::string PropCommon::BaitAttrText(std::string_view id, BaitAttr attr) {
    const char* label = attr == BaitAttr::WeightAdd ? "*B1_Info_BigFish_Prob" : "*B1_Info_FishRarity";
    return Format("{0} {1:0.#}%", LocalizationFish::Get(label), BaitAttrValue(GetPropLure(id), attr));
}

float PropCommon::BaitAttrValue(const PropData_Lure* lure, BaitAttr attr) {
    if (!lure) return 0;
    return attr == BaitAttr::WeightAdd ? lure->m_fFishWeightAdd : lure->m_fFishRareAdd;
}

std::string PropCommon::PropDrugAttr(std::string_view id) {
    const PropData_Other* row = GetPropOther(id);
    const std::string key = Format("_Shop_SellInfo_{0}", id);
    if (!row || !LocalizationFish::IsExists(key)) return {};
    // The text of this drink has two placeholders, rarity first and damage second. The other
    // drinks fill one.
    if (id == kDumplingId) {
        return LocalizationFish::Get(key, CeilToInt(row->m_fDrugRare), CeilToInt(row->m_fDrugDMG));
    }
    return LocalizationFish::Get(key, PropDrugAttrValue(*row));
}

int PropCommon::PropDrugAttrValue(const PropData_Other& row) {
    // The first effect above 0 in this order is the one shown, rounded up; a drink with several
    // shows no more than that one.
    for (const float effect : {row.m_fDrugGold, row.m_fDrugExp, row.m_fDrugSize, row.m_fDrugDMG,
                               row.m_fDrugRare, row.m_fDrugStun}) {
        if (effect > 0) return CeilToInt(effect);
    }
    return 0;
}

std::string PropCommon::DisplayPropName(std::string_view propId, int upgNum) {
    const auto [prefix, name] = DisplayPropSplitName(propId, upgNum);
    return prefix + name;
}

std::array<std::string, 2> PropCommon::DisplayPropSplitName(std::string_view propId, int upgNum) {
    return {upgNum >= 1 ? Format("+{0} ", upgNum) : "", LocalizationFish::Get(propId)};
}

// ---- Upgrades

int PropCommon::CalcPropUpgDMG(const PropData* row, int upgNum) {
    if (!row) return 0;
    // Level 0 is no stage of the table, so the loop below could not stop at it and would add every
    // gain.
    if (upgNum == 0) return TruncToInt(row->m_fDMG);

    float gain = 0;
    // The gains add up from stage 1 to the one reached, and the sum applies to the base damage.
    // With gains of 0.25 and 0.5, a base of 100 becomes 175 at stage 2. A level beyond the table
    // gets the gains of all stages.
    for (int stage = 1; stage <= m_dicUPG.Count(); ++stage) {
        const UpgradeData& step = *m_dicUPG.At(stage);
        gain += step.m_fPlusDMG;
        if (step.m_nStage == upgNum) break;
    }
    return TruncToInt((gain + 1) * row->m_fDMG);
}

int PropCommon::CalcUpgMoney(const PropData* row, int upgNum, UpgradeType eType) {
    // A gold price of 0 marks a row that cannot be upgraded, for jewels as well. The test for
    // level 0 also keeps StagePrice from looking up a stage that does not exist.
    if (!row || upgNum == 0 || row->m_nGoldUPG == 0) return 0;
    int factor = 0;
    if (eType == UpgradeType::Normal) factor = row->m_nGoldUPG;
    if (eType == UpgradeType::High) factor = row->m_nJewelUPG;
    // A step costs at least 1. A stage price of 0.5 and a gold price of 101 give 0.5 * 3.3 * 101 =
    // 166.65, so 167.
    return CeilToInt(std::max(StagePrice(upgNum) * factor, 1.f));
}

int PropCommon::UpgToCurrNeedMoney(const PropData* row, int currUpgNum) {
    if (!row || row->m_nGoldUPG == 0) return 0;
    float gold = 0;
    for (int stage = 1; stage <= currUpgNum; ++stage) gold += StagePrice(stage) * row->m_nGoldUPG;
    // The sum is rounded once, so it can be below the total of the single prices: two steps of
    // 10.4 make 21 here, but 11 each when bought.
    return CeilToInt(gold);
}

bool PropCommon::IsAbleUpg(std::string_view propId, int upgNum) {
    const PropData* row = FirstRow(std::array{PT_Rod, PT_Reel}, propId);
    // The stage is tested first because the price look-ups throw without it. An id that is neither
    // rod nor reel has no row, which makes its price 0.
    return m_dicUPG.Contains(upgNum) && CalcUpgMoney(row, upgNum, UpgradeType::Normal) > 0 &&
           CalcUpgMoney(row, upgNum, UpgradeType::High) > 0;
}

int PropCommon::_GetMaxUpgradeNum(const PropData* row) {
    if (!row) return 0;
    // The limit is a field of the typed row, so the row's id is looked up again among reels, then
    // rods.
    if (const PropData_Reel* reel = GetPropReel(row->m_strID)) return reel->m_nReelMaxUpgNum;
    const PropData_Rod* rod = GetPropRod(row->m_strID);
    return rod ? rod->m_nRodMaxUpgNum : 0;
}

int PropCommon::GetMaxUpgCnt() {
    // Counting stops at the first gap: stages 1, 2 and 4 would give 2.
    int stages = 0;
    while (m_dicUPG.Contains(stages + 1)) ++stages;
    return stages;
}

}  // namespace nv
