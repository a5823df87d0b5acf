#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The loading screen between scenes.
class View_Loading : public Component {
public:
    static Ref<View_Loading> Instance();

    void PreReady();
};

}  // namespace nv
