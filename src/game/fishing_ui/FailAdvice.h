// What to suggest after a lost fight: one piece of advice, and up to three shortcuts to better equipment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/fishing/TargetFishInfo.h"

namespace nv::FailAdvice {

inline constexpr int kLinkSlots = 3;
inline constexpr const char* kDamageDrink = "Drink_0004_01";

// The level bands, each named by its first level.
inline constexpr int kFirstBand = 1;
inline constexpr int kSecondBand = 16;
inline constexpr int kThirdBand = 31;

enum class Panel { None, Tip, TengLongPack, TengLongTwoPack, FailurePack, Upgrade, Refit, Line };

enum class LinkKind {
    BuyLine,
    EquipLine,
    UpgradeRod,
    UpgradeReel,
    NewcomerPack,
    FailurePack,
    ExperiencePack,
    TengLongPack,
    Chest,
    EquipDrink,
    BuyDrink,
};

struct Link {
    LinkKind kind;
    std::string textKey;
    std::string icon;
    std::string itemId{};  // the line to buy
    int64_t itemUid = 0;   // the line or the drink to equip
};

// Some of the choices are drawn at random.
Panel ChoosePanel(TargetFishInfo::LineBreak why, float ownDamage, float neededDamage);
std::vector<Link> ChooseLinks();

// The player's level band.
int GetUserLevel();
// The name of that band's failure pack, and whether it has been bought.
const char* FailurePackTitle();
bool IsFailurePackBought();
// Whether the save marks the pack of a link to one as bought, whichever way the purchase came (in its window,
// or given at its buy button as another copy of the player bought it). False for a link to no pack.
bool IsPackBought(LinkKind kind);

}  // namespace nv::FailAdvice
