#pragma once

namespace nv {

enum class IosUIType { MainMenu };

// Adds the parts of the interface that only iOS has.
class IosUIPlugin {
public:
    static void Mount(IosUIType type);
};

}  // namespace nv
