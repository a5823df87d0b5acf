#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/aquarium/FishingAquarium.h"

namespace nv {

// What the aquarium's windows have in common.
namespace AquaWindows {

// A tank costs gold if its row names any, and else jewels.
struct TankPrice {
    explicit TankPrice(std::string_view tank);

    bool isCash = false;
    int amount = 0;
};

// `pill` has the children "icon" and "text".
void ShowAmount(Node& pill, bool isCash, int amount);
void ShowPrice(Node& pill, TankPrice price);
// On the descendants "tankIcon" and "tankName".
void ShowTank(Node& card, std::string_view tank);
void ShowFishName(Label& label, const FishingAquaFish& fish);

// "水族箱-点击", the tank's name and what was done with it; only where the older analytics are switched on.
void ReportTank(std::string_view tank, std::string_view what);

// The takings for some fish of the tank being viewed, at their worth now.
struct Sale {
    static Sale Of(int slot);
    static Sale OfAll(bool grownOnly);

    // Takes the fish out of the tank and the scene, reports each to the quests, then runs `alsoReport` for
    // the quests of the sale as a whole, and pays, doubly during the event, and saves them all in one.
    void Complete(const Action& alsoReport = {}) const;

    std::vector<int> slots;
    int gold = 0;
    int jewels = 0;
};

}  // namespace AquaWindows

}  // namespace nv
