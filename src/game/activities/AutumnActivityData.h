#pragma once

#include <string_view>

namespace nv {

// The switches by which the server turns discounts and drops on.
class AutumnActivityData {
public:
    static constexpr const char* GoldChest10 = "GChestTen";
    static constexpr const char* GoldChest1 = "GChestOne";
    static constexpr const char* SivlerChest10 = "SChestTen";
    static constexpr const char* SivlerChest1 = "SChestOne";
    static constexpr const char* UpGradeJ = "UpgradeJewel";
    static constexpr const char* UpGradeG = "UpgradeGold";
    static constexpr const char* Baptize = "Baptize";
    static constexpr const char* BGold10 = "BGoldTen";
    static constexpr const char* BGold1 = "BGoldOne";
    static constexpr const char* FishGUp = "FishGoldUp";
    static constexpr const char* AutumnDrop = "AutumnDrop";
    static constexpr const char* ChristmasActivities = "ChristmasActivities";

    // A switch that the server has not named is off.
    static bool AO(std::string_view button);
};

}  // namespace nv
