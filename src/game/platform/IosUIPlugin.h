#pragma once

#include "engine/scene/Component.h"

namespace nv {

class IosMenu;

enum class IosUIType { MainMenu, FailChest, TyrantGift, JewelShop };

// Adds the parts of the interface that only iOS has. This build has none: mounting reads the SDK mode and
// does nothing. Start-up places it on the managers' node on the iOS path only.
class IosUIPlugin : public Component {
public:
    static Ref<IosUIPlugin> instance() { return s_instance; }
    static void Mount(IosUIType type);

private:
    void OnCreate() override { s_instance = this; }
    static void MountMenu() {}
    static void MountFailChest() {}
    static void MountTyrantGift() {}

    static inline Ref<IosUIPlugin> s_instance;
    Ref<IosMenu> _iosMenu;  // the video buttons; no mount method makes them in this build
};

}  // namespace nv
