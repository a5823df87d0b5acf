#pragma once

#include <string>
#include <vector>

#include "game/foundation/Singleton.h"

namespace nv {

// Shows the fish of the player's main tank on the home screen.
class FishTank : public Singleton<FishTank> {
public:
    void Show(const std::vector<std::string>& ListLoadString, Action ShowCall = {});
};

}  // namespace nv
