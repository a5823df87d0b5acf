#pragma once

#include "engine/scene/Component.h"

namespace nv {

// A number with the icon of gold or of jewels.
class View_FishValue : public Component {
public:
    void UpdateIt(bool bCash, int nVal);
};

}  // namespace nv
