#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The panel in which a gift code is entered.
class ViewTiny_CDK : public Component {
public:
    void OnStart() override;
};

}  // namespace nv
