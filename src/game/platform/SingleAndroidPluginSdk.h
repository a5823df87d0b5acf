#pragma once

#include "game/platform/AndroidPluginSdk.h"

namespace nv {

// Sets the bridge up, and handles the player's wish to leave the game.
class SingleAndroidPluginSdk {
public:
    static AndroidPluginSdk& AndriodPluginSdk();

    static void initialize();
    static void InitPayType() { AndriodPluginSdk().Init(); }

    // Asks first: in the store's own dialog if it has one, else in the game's.
    static void Exit();
    static void ExitMessageBox();
    static void GodKill();
};

namespace SDK {

inline AndroidPluginSdk& Android() {
    return SingleAndroidPluginSdk::AndriodPluginSdk();
}

}  // namespace SDK

}  // namespace nv
