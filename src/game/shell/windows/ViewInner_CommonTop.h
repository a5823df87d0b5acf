#pragma once

#include "engine/core/NotYet.h"
#include "engine/scene/Component.h"

namespace nv {

// The bar along the top of the screen, with the player's level and money.
class ViewInner_CommonTop : public Component {
public:
    static Ref<ViewInner_CommonTop> Instance();

    void In();
    void RefreshRoleInfo() { NotYet("ViewInner_CommonTop::RefreshRoleInfo"); }
};

}  // namespace nv
