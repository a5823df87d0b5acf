#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The controls of the fishing scene.
class ViewInGame_MainCtrl : public Component {
public:
    static void ShowNotEnoughEnergy();
};

}  // namespace nv
