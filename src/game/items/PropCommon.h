// The item catalogue, and the rules that need nothing but its rows: kinds, grades, wear, texts and upgrades
// (PropCommon.cpp), and the extra attributes of rods and reels (PropCommon_Attributes.cpp).
// GameData::LoadData fills the containers and owns the rows. A look-up gives null for a missing row.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/tables/PropData.h"
#include "game/items/RodOptionValue.h"

namespace nv {

class StoreBaseItem;

enum class LineAttr { LA_Tension, LA_Len };
enum class BaitAttr { WeightAdd, RareAdd };
enum class UpgradeType { Normal, High, YiJian };  // for gold, for jewels, in one tap
enum class WenbenType { WT_MingZi, WT_ShuZhi, WT_All, WT_Key, WT_Expend };  // name, value, both, key, nothing

class PropCommon {
public:
    using OptionPool = std::vector<const RodOptionData*>;

    // Rows and kinds.
    static const PropData_Rod* GetPropRod(std::string_view id);
    static const PropData_Reel* GetPropReel(std::string_view id);
    static const PropData_Lure* GetPropLure(std::string_view id);
    static const PropData_Line* GetPropLine(std::string_view id);
    static const PropData_Other* GetPropOther(std::string_view id);
    static const PropData* GetPropItem(PropType pt, std::string_view id);  // drinks are rows of PT_Other
    static bool HavePropLure(std::string_view id) { return m_dicPropLure.Contains(id); }
    static bool HavePropLine(std::string_view id) { return m_dicPropLine.Contains(id); }
    static bool IsExistProp(PropType pt, std::string_view id);
    static bool IsPT_Drug(PropType pt, std::string_view id);
    static bool IsRodOrReel(std::string_view id);
    // The row of any kind. From then on a drink's row reports PT_Drug.
    static const PropData* TryData(std::string_view id);
    static PropType TryType(std::string_view id);  // PT_Rod for an unknown id
    // -1, 0 or 1: lines of a smaller priority come first.
    static int SortLinePriority(const PropData_Line& a, const PropData_Line& b);

    // Grades. They differ in what an unknown id gives: -1; 1; the rank of a key, else 1.
    static int GetPropStar(std::string_view id);
    static int PropStarNum(std::string_view id);
    static int GetPropStar_ByPrefix(std::string_view id);

    // Whether the item wears out or is used up.
    static bool IsXiaoHaoPin(std::string_view id);

    // How good an item is among its kind, for the quests that ask for "this or better".
    static int GetPropCompareValue(PropType pt, std::string_view id);
    static int ComparePropValue(bool bPropTypeOk, std::string_view id, PropType pt);
    static bool IsByondCurProp(PropType pt, std::string_view strDefier, std::string_view strCur);

    // Values and their texts.
    static std::string AttrText_RodReel(PropType pt, const StoreBaseItem& item, int upgNum, bool showTotal);
    static int AttrInt_RodReel(PropType pt, std::string_view id, int upgNum);
    static std::string LineAttrText(std::string_view id, LineAttr attr);
    static float LineAttrValue(const PropData_Line* line, LineAttr attr);
    static std::string BaitAttrText(std::string_view id, BaitAttr attr);
    static float BaitAttrValue(const PropData_Lure* lure, BaitAttr attr);
    static std::string PropDrugAttr(std::string_view id);
    static int PropDrugAttrValue(const PropData_Other& row);
    static std::string DisplayPropName(std::string_view propId, int upgNum);  // "+3 Name"
    static std::array<std::string, 2> DisplayPropSplitName(std::string_view propId, int upgNum);

    // Upgrades of rods and reels.
    static int CalcPropUpgDMG(const PropData* row, int upgNum);
    // The price of the step that reaches `upgNum`. Throws for a stage that the table lacks.
    static int CalcUpgMoney(const PropData* row, int upgNum, UpgradeType eType);
    static int UpgToCurrNeedMoney(const PropData* row, int currUpgNum);  // the gold of all steps so far
    static bool IsAbleUpg(std::string_view propId, int upgNum);
    static int _GetMaxUpgradeNum(const PropData* row);
    // The stages of the upgrade table, 1, 2, 3 ... with none missing: the most upgrades that a rod or a reel
    // is given (of a gift code, by a roll of the shop). The server's start reads the same table for its
    // check.
    static int GetMaxUpgCnt();

    // Extra attributes. An item stores them as one text of closed entries: "D_O3/R_C3/" is extra damage
    // (open) and rarity (locked), both at level 3. Entries that do not parse are dropped.
    static std::vector<RodOptionValue> AnalysisExtraAttr(std::string_view attr);
    static std::vector<std::string> GetSafeOptionArr(std::string_view attr);
    static std::string GetCombineOptStr(std::string_view entry);
    static std::string UpgradeExtraAttr(std::string_view attr, int iNextUpgrade);
    // Rolls `grade` different attributes. No slot gets its own key of `oldOptionArr` again.
    // `specialManage` all but leaves out the common ones.
    static std::string GetRandomRodOption(int grade, int iUpgrade = 0,
                                          std::optional<OptionPool> listOption = {},
                                          std::span<const std::string> oldOptionArr = {},
                                          bool specialManage = false);
    // A refit: rolls every slot of `attr` anew, except the locked ones.
    static std::string GetPropBaptizeOption(int grade, std::string_view attr, std::span<const bool> locks,
                                            int iUpgrade);
    static int GetBaptizePrice(int iBapPrice, int lockedCount);
    static std::string DisPlayPropAttr(WenbenType wt, const RodOptionValue& pd, const StoreBaseItem& item);
    // Of the equipped rod or reel: 1 for the big-fish attribute, 2 for rarity, 3 for both.
    static int CurPropAttr_bBigRare(PropType pt);
    static float MyPropAttr_Big(PropType pt);

    static constexpr std::string_view strSep = "/";
    static constexpr char _charSep = '/';

    static constexpr std::array m_arrPropType_drug{PropType::PT_Rod, PropType::PT_Reel, PropType::PT_Lure,
                                                   PropType::PT_Line, PropType::PT_Drug};
    static constexpr std::array m_arrPropType_other{PropType::PT_Rod, PropType::PT_Reel, PropType::PT_Lure,
                                                    PropType::PT_Line, PropType::PT_Other};
    static constexpr std::array m_arrPropType_shop = m_arrPropType_other;
    // The starter gear, which never wears out.
    static constexpr std::array<std::string_view, 4> m_arrDefaultProp{"Rod_0001_01", "Line_0001_01",
                                                                      "Bait_0001_01", "Sr_0001_01"};
    static constexpr std::array<std::string_view, 12> m_arrDrinkId{
        "Drink_0001_01", "Drink_0002_01", "Drink_0003_01", "Drink_0004_01",
        "Drink_0005_01", "Drink_0006_01", "Drink_0007_01", "Drink_0008_01",
        "Drink_1001_01", "Drink_1002_01", "Drink_1003_01", "Act_Xinchun_Jiaozi"};

    static inline OrderedMap<std::string, PropData_Line*> m_dicPropLine;
    static inline OrderedMap<std::string, PropData_Rod*> m_dicPropRod;
    static inline OrderedMap<std::string, PropData_Reel*> m_dicPropReel;
    static inline OrderedMap<std::string, PropData_Lure*> m_dicPropLure;
    static inline OrderedMap<std::string, PropData_Other*> m_dicPropOther;
    // Lines are by priority; the other lists are in file order.
    static inline std::vector<PropData_Line*> m_listPropLine;
    static inline std::vector<PropData_Rod*> m_listPropRod;
    static inline std::vector<PropData_Reel*> m_listPropReel;
    static inline std::vector<PropData_Lure*> m_listPropLure;
    static inline std::vector<PropData_Other*> m_listPropOther;
    static inline std::vector<PropData_Other*> m_listPropCouponBox;  // entry 0 is null
    static inline std::vector<PropData_Other*> m_listPropCouponUpgrade;
    static inline OrderedMap<int, const UpgradeData*> m_dicUPG;  // by stage
    static inline OptionPool m_listRodOption;

private:
    static OptionPool _ResetOptionList() { return m_listRodOption; }
    static void _RejectLockOption(OptionPool& listOption, std::vector<std::string>& arrOption,
                                  std::span<const bool> arrBaptize);
};

}  // namespace nv
