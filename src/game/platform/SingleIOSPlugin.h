#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The services of an iOS device.
class SingleIOSPlugin {
public:
    static void GoToAppStore() { NotYet("SingleIOSPlugin::GoToAppStore"); }
    static void Vibrate() { NotYet("SingleIOSPlugin::Vibrate"); }
    static void ApplePay_Jewel(int /*payType*/) { NotYet("SingleIOSPlugin::ApplePay_Jewel"); }
};

}  // namespace nv
