#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The marker of one tier of the competition.
class GameEntry : public Component {
public:
    void SetBg(int tier);
};

}  // namespace nv
