/*
 * Gathers constants that must match the text and numbers used in game data, so a changed value
 * here breaks the match without any compile error. The struct has no state and no methods. The
 * texts are plain character pointers: == between two of them compares addresses, so one side has
 * to be a std::string or std::string_view, as in GetCouponPrice.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace nv {

// The ids, codes, text keys and sprite names that many features share.
struct CommonValue {
    // Events and coupons.
    static constexpr const char* ACT_XINCHUN = "Act_Xinchun_DianYanhua";
    static constexpr const char* COUPONUPGRADE = "Coupon_upgrade";
    static constexpr const char* COUPONREFIT = "Coupon_refit";
    // The bare words, without the prefix of the pair above. All four texts differ, so a comparison
    // with the wrong pair never matches.
    static constexpr const char* StrCouponUpg = "upgrade";
    static constexpr const char* StrCouponRefit = "refit";

    // First-time marks and their dialogs.
    static constexpr const char* First_DoublePay = "doubleFirst";
    static constexpr const char* FirstEnter_Upgrade = "First_Upgrade";
    static constexpr const char* FirstEnter_Aquarium = "First_Aquarium";
    static constexpr const char* FirstEnter_TreasureChest = "First_TreasureChest";
    static constexpr const char* FirstEnter_GotKey = "First_GotKey";
    static constexpr const char* FirstEnter_KeyArrow = "First_KeyArrow";
    // Unlike the marks above it, this one has no "First_" in its text, so a search by that prefix
    // misses it.
    static constexpr const char* FirstEnter_BossFail = "BossFail";
    // These are text keys, not marks: the leading underscore belongs to the key.
    static constexpr const char* FirstDialog_Upgrade = "_Intro_Upgrade";
    static constexpr const char* FirstDialog_Aquarium = "_Intro_Aquarium";
    static constexpr const char* FirstDialog_TreasureChest = "_Intro_TreasureChest";
    static constexpr const char* FirstDialog_BossFail = "_Intro_BossFail";

    // Chest keys. GameData::IsKey_King and its sisters rank them the other way round, and what the player
    // sees follows those.
    static constexpr const char* Key_Copper_ID = "Key_0101_12";
    static constexpr const char* Key_Silver_ID = "Key_0101_11";
    // The last number falls from copper to king, so sorting by id puts the king key first.
    static constexpr const char* Key_King_ID = "Key_0101_10";

    // Currencies and basic items.
    static constexpr const char* GOLD_ID = "Ie_gold_01";
    static constexpr const char* JEWEL_ID = "Ie_jewel_01";
    // Differs from JEWEL_ID only in the last digits, so compare whole ids and not their stems.
    static constexpr const char* DoubleJewel_ID = "Ie_jewel_02";
    static constexpr const char* ENERGY_ID = "Ie_vit_01";
    static constexpr const char* EXP_ID = "Ie_exp_01";
    static constexpr const char* RESET_RODOPTION_ID = "Ie_9001_01";
    // A real word and not an empty text, so a test with empty() does not find it.
    static constexpr const char* PROP_NOTHING = "empty";

    // Box types and bait types are both plain ints that start at 1, so the compiler does not
    // notice when one is used for the other.
    static constexpr int BOXTYPE_ALL = 1;
    static constexpr int BOXTYPE_RANDOM = 2;
    static constexpr int BAIT_TYPE_NORMAL = 1;
    static constexpr int BAIT_TYPE_NAMED = 2;

    // The equipment that every player starts with.
    static constexpr int64_t DEFAULT_ROD_UID = -1;
    // The starting equipment has negative uids. RandomTestUID draws positive ones, so its results
    // cannot collide with these.
    static constexpr int64_t DEFAULT_LINE_UID = -2;
    static constexpr int64_t DEFAULT_LURE_UID = -3;
    static constexpr int64_t DEFAULT_REEL_UID = -4;
    static constexpr const char* DEFAULT_ROD_ID = "Rod_0001_01";
    static constexpr const char* DEFAULT_LINE_ID = "Line_0001_01";
    // The id prefix does not always follow the constant's name: a lure starts with "Bait" and a
    // reel with "Sr".
    static constexpr const char* DEFAULT_LURE_ID = "Bait_0001_01";
    static constexpr const char* DEFAULT_REEL_ID = "Sr_0001_01";

    // Drinks.
    static constexpr const char* Drug_EMPTY = "Drink_0000_01";
    static constexpr const char* Drug_EXP = "Drink_0001_01";
    static constexpr const char* Drug_GOLD = "Drink_0002_01";
    static constexpr const char* Drug_RARE = "Drink_0003_01";
    static constexpr const char* Drug_DMG = "Drink_0004_01";
    static constexpr const char* Drug_SIZE = "Drink_0005_01";
    static constexpr const char* Drug_STUN = "Drink_0006_01";
    static constexpr const char* Drug_SUPERSIZE = "Drink_0007_01";
    static constexpr const char* Drug_SUPERRARE = "Drink_0008_01";
    // Grouped with the drinks, but its id does not start with "Drink_", so a prefix test leaves it
    // out.
    static constexpr const char* Drug_XinChun = "Act_Xinchun_Jiaozi";
    static constexpr const char* EXP_DRINK2_ID = "Drink_1001_01";
    static constexpr const char* GOLD_DRINK2_ID = "Drink_1002_01";
    // The second series has its own numbering: damage is 0004 in the first and 1003 here, so
    // adding 1000 to a first id does not give its counterpart.
    static constexpr const char* DMG_DRINK2_ID = "Drink_1003_01";

    static constexpr int FishCategory_Shark = 1;
    static constexpr int FishCategory_Marlin = 2;
    static constexpr int FishCategory_Tuna = 3;
    static constexpr int FishCategory_Etc = 4;
    // The value 5 is not used, so the categories are not a dense range to loop over or to size an
    // array by.
    static constexpr int FishCategory_Special = 6;
    static constexpr int FishCategory_Boss = 7;

    static constexpr float K_UPGRADE_PRICE_MORE = 3.3f;

    // The extra attributes of rods and reels.
    static constexpr const char* PropDMG_Ocean = "M1";
    static constexpr const char* PropDMG_Lake = "M2";
    static constexpr const char* PropDMG_River = "M3";
    static constexpr const char* PropDMG_Map4 = "M4";
    static constexpr const char* PropDMG_Map5 = "M5";
    static constexpr const char* PropDMG_Skylight = "MS";
    static constexpr const char* PropDMG_Raysun = "MR";
    // The codes from here on are case-sensitive and several share a first letter, so both
    // characters have to be compared: "Ds", "Dl", "DJ", "Du" and "D_" are five different
    // attributes.
    static constexpr const char* PropDMG_Little = "Ds";
    static constexpr const char* PropDMG_Big = "Dl";
    static constexpr const char* PropDMG_Drug = "DJ";
    static constexpr const char* PropDMG_Stun = "Du";
    static constexpr const char* PropDMG_Add = "D_";
    static constexpr const char* PropNormal_SkillRatio = "U_";
    static constexpr const char* PropNormal_Rare = "R_";
    static constexpr const char* PropNormal_Heavy = "B_";
    static constexpr const char* PropNormal_Gold = "G_";
    static constexpr const char* PropNormal_Exp = "X_";
    static constexpr const char* PropInitGrade = "0/";

    // The marks of an attribute that is open to a refit, and of one that is locked.
    static constexpr const char* PropBaptize = "O";
    static constexpr const char* PropNotBaptize = "C";
    // The same two marks as single characters, for comparing one position of a text; change them
    // together with the strings above.
    static constexpr char charPropBaptize = 'O';
    static constexpr char charPropNotBaptize = 'C';

    // Text keys of item descriptions.
    static constexpr const char* Text_ReelDMG = "*B1_Info_ReelHarm";
    static constexpr const char* Text_RodDMG = "*B1_Info_RodHarm";
    static constexpr const char* Text_LineLen = "*B1_Info_Fish_WireLength";
    static constexpr const char* Text_BaitRare = "*B1_Info_BigFish_Prob";
    static constexpr const char* Text_BaitBig = "*B1_Info_FishRarity";
    // A pattern and not yet a key: the {0} has to be filled in before the text can be looked up.
    static constexpr const char* Text_Drug = "_Shop_SellInfo_{0}";
    static constexpr const char* Text_MingZi = "_Shop_OptionJustName_";

    // Sprites.
    static constexpr const char* STARLIGHT = "star_Light";
    static constexpr const char* STARGRAY = "star_Gray";
    static constexpr const char* NEWTUTARROWRED = "Arrow_Red";
    static constexpr const char* NEWTUTARROWGREEN = "Arrow_Green";
    static constexpr const char* NEWTUTARROWYELLOW = "Arrow_Yellow";
    static constexpr const char* DIALOGSMALL = "Dialog_Small";
    static constexpr const char* DIALOGRED = "Dialog_Red";
    // Not the same sprites as the NEWTUTARROW names, whose texts have no "New" in them.
    static constexpr const char* NEWARROWGREEN = "NewArrow_Green";
    static constexpr const char* NEWARROWRED = "NewArrow_Red";

    // Given in bytes from 0 to 255, which makes this a dark, almost neutral grey.
    static constexpr Color TutTextNormal = Color::Bytes(52, 53, 52);
};

}  // namespace nv
