#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Keeps the orders of the vivo store's channel. Start-up places it on the boot object for that channel only.
class Vivo : public Component {
private:
    void OnCreate() override;
};

}  // namespace nv
