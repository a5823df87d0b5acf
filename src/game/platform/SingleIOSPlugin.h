#pragma once

#include "engine/core/NotYet.h"
#include "engine/scene/Component.h"

namespace nv {

// The services of an iOS device. Start-up places it on the managers' node on the iOS path only; its
// services are static.
class SingleIOSPlugin : public Component {
public:
    static void GoToAppStore() { NotYet("SingleIOSPlugin::GoToAppStore"); }
    static void Evaluate() { NotYet("SingleIOSPlugin::Evaluate"); }  // the store's rating page
    static void Vibrate() { NotYet("SingleIOSPlugin::Vibrate"); }
    static void ApplePay_Jewel(int /*payType*/) { NotYet("SingleIOSPlugin::ApplePay_Jewel"); }
};

}  // namespace nv
