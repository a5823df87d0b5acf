// The words by which the rows of the quest and achievement tables name their kinds.
#pragma once

#include <string_view>

namespace nv {

// The names of these two are the words of a quest's category and of its condition.
// clang-format off
enum class RenwuTypeState {
    // Each enumerator is spelled exactly like the word in the tables, since EnumFromName turns a
    // row's m_strCategory into one of these. Renaming one cuts off its rows: QuestMarkCtrl skips a
    // quest whose word it can't convert, and RenwuItemJudge finds no wording for it.
    equip, gold, fishing, fishsize, aquarium, box, rangein, rangeout, rareup, raredown, timeup, timedown,
    dragging, skills, combo, stun, playgold, consume, sellfish, challenge, lv,
};
// A row may also carry "challenge" as its condition, which is a word of RenwuTypeState and not of
// this list. Converting it here yields nothing, so RenwuItemJudge tests for it before it looks up
// a condition, and QuestMarkCtrl files no such quest.
enum class RenwuGoalState {
    buyit, equipit, upgradeit, capture, getin, putin, aquariumsaleall, extensionit, boxjewel, boxgold, boxkey,
    inversesuccess, success,
};
// clang-format on

struct QuestAndAchievementCommon {
    using Word = std::string_view;

    // These words repeat the spellings of RenwuTypeState for code that compares text. A word
    // changed here must change there and in the tables too, or the two ways of reading a row would
    // disagree.
    static constexpr Word QuestType_Fish = "fishing";
    static constexpr Word QuestType_FishSize = "fishsize";
    static constexpr Word QuestType_Aquarium = "aquarium";
    static constexpr Word QuestType_Gold = "gold";
    static constexpr Word QuestType_Box = "box";
    // The constant's name and its word differ here, so the enumerator that goes with it is equip.
    static constexpr Word QuestType_Item = "equip";
    static constexpr Word QuestType_Dragging = "dragging";
    static constexpr Word QuestType_MeterInside = "rangein";
    static constexpr Word QuestType_MeterOutside = "rangeout";
    static constexpr Word QuestType_RareUp = "rareup";
    static constexpr Word QuestType_RareDown = "raredown";
    static constexpr Word QuestType_SecOver = "timeup";
    static constexpr Word QuestType_SecUnder = "timedown";
    static constexpr Word QuestType_Skills = "skills";
    static constexpr Word QuestType_Combo = "combo";
    static constexpr Word QuestType_Stun = "stun";
    static constexpr Word QuestType_PlayGold = "playgold";
    static constexpr Word QuestType_Consume = "consume";
    static constexpr Word QuestType_SellFish = "sellfish";
    static constexpr Word QuestType_Challenge = "challenge";
    static constexpr Word QuestType_Lv = "lv";

    // QuestUICtrl compares some of these with ==, which minds the case, so "Buyit" in a row would
    // not count as a purchase.
    static constexpr Word QuestCondition_Buy = "buyit";
    static constexpr Word QuestCondition_Equip = "equipit";
    static constexpr Word QuestCondition_Upgrade = "upgradeit";
    static constexpr Word QuestCondition_Catch = "capture";
    static constexpr Word QuestCondition_Collect = "getin";
    static constexpr Word QuestCondition_Add = "putin";
    static constexpr Word QuestCondition_SaleAll = "aquariumsaleall";
    static constexpr Word QuestCondition_Extension = "extensionit";
    static constexpr Word QuestCondition_BoxCashKey = "boxjewel";
    static constexpr Word QuestCondition_BoxGoldKey = "boxgold";
    static constexpr Word QuestCondition_BoxlKey = "boxkey";
    static constexpr Word QuestCondition_InvSuccess = "inversesuccess";
    static constexpr Word QuestCondition_Success = "success";

    static constexpr int AchvType_RareUpStar = 4;  // the rarity from which a fish counts as rare
    static constexpr Word AchvType_TimeGetNuSkill = "getskill";
    static constexpr Word AchvType_RemoveFish = "removefish";
    static constexpr Word AchvType_SellEquipGetGold = "getgold";
    static constexpr Word AchvType_BreakFishViolent = "breakfishviolent";
    static constexpr Word AchvType_PayMoney = "paymoney";
    static constexpr Word AchvType_BuyAquarium = "buyaqua";
    static constexpr Word AchvType_LoginSecondDay = "secondlogin";
    static constexpr Word AchvType_RotateEarthACircle = "rotateEarth";
    static constexpr Word AchvType_UpGradeDamage = "damageup";
    static constexpr Word AchvType_KingBoxTen = "kingboxten";
    static constexpr Word AchvType_SliverBoxTen = "silverboxten";
};

}  // namespace nv
