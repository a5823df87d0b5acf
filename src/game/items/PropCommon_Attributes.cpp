// The extra attributes of rods and reels: their stored text, rolling and refitting, and how they are shown.
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// Moves attributes between their stored text and RodOptionValue, whose value comes from the
// option's row and the level. Rolling draws options by weight from a copy of m_listRodOption and
// removes each one drawn, so one roll cannot repeat a key. A refit first takes the locked keys out
// of that copy, rolls all slots, then writes the locked entries back over the result. The option
// list must be loaded before any of this.
constexpr int kKeyLength = 2;
constexpr int kLongestLevel = 100;  // in characters
constexpr char kOpenMark = 'O';
constexpr float kSpecialWeightCut = 300;
// The index is the number of locked slots, 0 to 5.
constexpr std::array kRefitPriceByLocks{1.f, 1.5f, 3.f, 4.5f, 6.f, 0.f};
// All other attributes are shown as an amount of damage.
constexpr std::array<std::string_view, 5> kPercentKeys{"U_", "R_", "B_", "G_", "X_"};

const RodOptionData* FindOption(std::string_view key) {
    // A linear search by the two-character key, which includes the underscore.
    const auto row = std::ranges::find(PropCommon::m_listRodOption, key, &RodOptionData::m_strKey);
    return row == PropCommon::m_listRodOption.end() ? nullptr : *row;
}

std::string KeyOf(std::string_view entry) {
    return Substring(entry, 0, kKeyLength);
}

bool IsLocked(std::span<const bool> locks, size_t slot) {
    // A slot beyond the end of the list counts as open, so the list may be shorter than the number
    // of slots.
    return slot < locks.size() && locks[slot];
}

// Takes one option out of the pool, by weight and never `oldKey`. Null when there is none to take.
// The old key leaves the pool too if the walk passes it; otherwise a later slot may still get it.
const RodOptionData* DrawOption(PropCommon::OptionPool& pool, std::string_view oldKey, bool special) {
    const auto weight = [=](const RodOptionData* row) {
        // The cut hits the common options hardest: a weight of 310 drops to 10, while weights of
        // 20 and 301 both end at 1. The floor keeps each option possible.
        return special ? std::max(row->m_fRatio - kSpecialWeightCut, 1.f) : row->m_fRatio;
    };
    float sum = 0;
    for (const RodOptionData* row : pool) {
        // The old key must be left out of the sum just as the walk below leaves it out, or the
        // draw would reach past the rows that can win.
        if (row->m_strKey != oldKey) sum += weight(row);
    }

    // Rounding can leave a little of the draw over at the end: the last row then wins.
    float rest = Random::Range(0.f, sum);
    const RodOptionData* picked = nullptr;
    // Each row uses up its weight of the draw, and the row that brings the rest to 0 or below
    // wins. With weights 10, 30 and 60, a draw of 35 leaves 25, then -5, so the second row is
    // taken.
    for (auto row = pool.begin(); row != pool.end();) {
        if ((*row)->m_strKey == oldKey) {
            row = pool.erase(row);
            continue;
        }
        picked = *row++;
        rest -= weight(picked);
        if (rest <= 0) break;
    }
    // Removing the winner keeps it from being drawn for a later slot. When nothing was picked,
    // null matches no row.
    std::erase(pool, picked);
    return picked;
}

// One entry a slot, empty where the pool had nothing left.
std::vector<std::string> RollSlots(int grade, int level, PropCommon::OptionPool pool,
                                   std::span<const std::string> previous, bool special) {
    // A negative grade gives no slots instead of a huge size.
    std::vector<std::string> entries(std::max(grade, 0));
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        // Slots beyond the previous entries have no old key, and the empty string excludes no
        // option.
        const std::string oldKey = slot < previous.size() ? KeyOf(previous[slot]) : "";
        if (const RodOptionData* option = DrawOption(pool, oldKey, special)) {
            entries[slot] = Format("{0}{1}{2}", option->m_strKey, kOpenMark, level);
        }
    }
    return entries;
}

std::string JoinEntries(std::span<const std::string> entries) {
    std::string text;
    for (const std::string& entry : entries) {
        // Empty slots are skipped, so the stored text has no empty entries between separators.
        if (!entry.empty()) text += PropCommon::GetCombineOptStr(entry);
    }
    return text;
}

std::vector<RodOptionValue> EquippedOptions(PropType pt) {
    // Any kind other than a rod reads the equipped reel.
    const PropType slot = pt == PropType::PT_Rod ? pt : PropType::PT_Reel;
    return PropCommon::AnalysisExtraAttr(EquipInfo::GetCurEquipAttr(slot));
}

std::string ValueText(const RodOptionValue& option, const StoreBaseItem& item) {
    const float value = option.m_extraAttrVal();
    if (std::ranges::find(kPercentKeys, option._key) != kPercentKeys.end()) {
        return Format("{0:0.#}%", value * 100);
    }
    const PropType kind = item.m_viewItemType == BagViewItemType::Rod ? PropType::PT_Rod : PropType::PT_Reel;
    const PropData* row = PropCommon::GetPropItem(kind, item.m_strPropID);
    // An amount of damage is the value as a share of the base damage, rounded up: 0.125 of 90 is
    // 11.25 and shows as 12. An item without a row shows 0.
    return ToText(row ? CeilToInt(value * row->m_fDMG) : 0, "n0");
}

}  // namespace

int RodOptionValue::ExtraAttrSort(const RodOptionValue& m, const RodOptionValue& n) {
    return (m._No > n._No) - (m._No < n._No);
}

float RodOptionValue::m_extraAttrVal() const {
    const RodOptionData* row = FindOption(_key);
    // The value grows evenly with the level: a base of 0.25 and a step of 0.125 give 0.5 at level
    // 2. An unknown key is worth 0.
    return row ? row->m_fBase + row->m_fAdd * _UPGNum : 0;
}

std::vector<RodOptionValue> PropCommon::AnalysisExtraAttr(std::string_view attr) {
    std::vector<std::string> entries = Split(attr, _charSep);
    // A last entry without its closing separator is dropped here as well. Split has to return at
    // least one piece, since pop_back needs an element.
    entries.pop_back();  // what follows the last separator is no entry

    std::vector<RodOptionValue> options;
    for (const std::string& entry : entries) {
        const RodOptionData* row = FindOption(KeyOf(entry));
        // The mark sits between key and level, so in "D_O3" the level starts at the fourth
        // character.
        const int level = ToInt(Substring(entry, kKeyLength + 1, kLongestLevel));
        if (!row || level < 0) continue;
        options.push_back({._UPGNum = level,
                           ._key = row->m_strKey,
                           ._No = row->m_nNo,
                           .m_strBaptize = Substring(entry, kKeyLength, 1)});
    }
    return options;
}

std::vector<std::string> PropCommon::GetSafeOptionArr(std::string_view attr) {
    if (attr.empty()) return {};
    // The closing separator goes first, or the split would add an empty slot at the end. Unlike
    // AnalysisExtraAttr this keeps entries that do not parse, so an index here still matches the
    // slot's lock.
    if (attr.ends_with(_charSep)) attr.remove_suffix(1);
    return Split(attr, _charSep);
}

std::string PropCommon::GetCombineOptStr(std::string_view entry) {
    return std::string(entry).append(strSep);
}

std::string PropCommon::UpgradeExtraAttr(std::string_view attr, int iNextUpgrade) {
    std::string text;
    for (const RodOptionValue& option : AnalysisExtraAttr(attr)) {
        // Key and mark are kept and only the level is replaced, so locked attributes stay locked.
        text += Format("{0}{1}{2}/", option._key, option.m_strBaptize, iNextUpgrade);
    }
    return text;
}

std::string PropCommon::GetRandomRodOption(int grade, int iUpgrade, std::optional<OptionPool> listOption,
                                           std::span<const std::string> oldOptionArr, bool specialManage) {
    return JoinEntries(
        RollSlots(grade, iUpgrade, listOption.value_or(_ResetOptionList()), oldOptionArr, specialManage));
}

void PropCommon::_RejectLockOption(OptionPool& listOption, std::vector<std::string>& arrOption,
                                   std::span<const bool> arrBaptize) {
    for (size_t slot = 0; slot < arrOption.size(); ++slot) {
        if (IsLocked(arrBaptize, slot)) {
            // A locked attribute leaves the pool so that no other slot can roll it a second time.
            std::erase(listOption, FindOption(KeyOf(arrOption[slot])));
        } else {
            // Open entries are emptied, not removed, so that each remaining entry keeps its slot
            // number.
            arrOption[slot].clear();
        }
    }
}

std::string PropCommon::GetPropBaptizeOption(int grade, std::string_view attr, std::span<const bool> locks,
                                             int iUpgrade) {
    // The full list is kept beside the thinned one because the roll needs the old key of every
    // open slot.
    const std::vector<std::string> previous = GetSafeOptionArr(attr);
    std::vector<std::string> kept = previous;
    OptionPool pool = _ResetOptionList();
    _RejectLockOption(pool, kept, locks);

    // A locked slot takes a draw like any other, and then gets its own entry back.
    std::vector<std::string> entries = RollSlots(grade, iUpgrade, std::move(pool), previous, false);
    // The old text may hold more slots than the grade rolls; the list grows so that locked entries
    // there survive.
    entries.resize(std::max(entries.size(), kept.size()));
    for (size_t slot = 0; slot < kept.size(); ++slot) {
        if (!kept[slot].empty()) entries[slot] = kept[slot];
    }
    return JoinEntries(entries);
}

int PropCommon::GetBaptizePrice(int iBapPrice, int lockedCount) {
    // The price is rounded down: a base of 25 with one lock is 37.5 and costs 37. A count outside
    // the table makes at() throw.
    return FloorToInt(iBapPrice * kRefitPriceByLocks.at(lockedCount));
}

std::string PropCommon::DisPlayPropAttr(WenbenType wt, const RodOptionValue& pd, const StoreBaseItem& item) {
    const auto name = [&] { return LocalizationFish::Get("_Shop_OptionJustName_" + pd._key); };
    switch (wt) {
        case WenbenType::WT_MingZi: return name();
        case WenbenType::WT_ShuZhi: return ValueText(pd, item);
        case WenbenType::WT_All: return name() + " +" + ValueText(pd, item);
        case WenbenType::WT_Key: return pd._key;
        default: return {};
    }
}

int PropCommon::CurPropAttr_bBigRare(PropType pt) {
    constexpr int kBig = 1;
    constexpr int kRare = 2;
    int sum = 0;
    for (const RodOptionValue& option : EquippedOptions(pt)) {
        if (option._key == "B_") sum += kBig;
        if (option._key == "R_") sum += kRare;
        // Both attributes are found, so the remaining options cannot add anything. The sum relies
        // on a key occurring only once per item.
        if (sum == kBig + kRare) break;
    }
    return sum;
}

float PropCommon::MyPropAttr_Big(PropType pt) {
    const std::vector<RodOptionValue> options = EquippedOptions(pt);
    const auto big = std::ranges::find(options, "B_", &RodOptionValue::_key);
    return big == options.end() ? 0 : big->m_extraAttrVal();
}

}  // namespace nv
