#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Picture.h"
#include "game/aquarium/FishTankCtrl.h"
#include "game/foundation/Singleton.h"

namespace nv {

// Shows the fish of the player's main tank on the home screen.
class FishTank : public Singleton<FishTank> {
public:
    // Replaces the fish shown before. They go with the scene.
    void Show(const std::vector<std::string>& ListLoadString, Picture& water);

private:
    Ref<FishTankCtrl> _TankRender;
};

}  // namespace nv
