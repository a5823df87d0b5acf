#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class IosUIType { MainMenu };

// Adds the parts of the interface that only iOS has. Start-up places it on the managers' node on the iOS
// path only; mounting is static.
class IosUIPlugin : public Component {
public:
    static void Mount(IosUIType type);
};

}  // namespace nv
