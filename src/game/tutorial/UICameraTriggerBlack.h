#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace nv {

// The dark mask of a guide, with a hole over the button that it means.
class UICameraTriggerBlack : public Component {
public:
    static Ref<UICameraTriggerBlack> Instance();
    void WeXo_InitMainSprite(Ref<Sprite> mainSprite);
};

}  // namespace nv
