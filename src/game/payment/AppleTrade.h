#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The purchases of the iOS build: the App Store's products, its receipts and their delivery. Start-up
// places it on the managers' node on the iOS path only.
class AppleTrade : public Component {
public:
    static Ref<AppleTrade> Instance() { return _instance; }  // empty outside the iOS path

    // The store reports to the bridge itself, so there is nothing to register.
    static void InitIosCallBack() {}

    // Asks the App Store for the products that the game sells.
    void LoadAppleProduct();

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<AppleTrade> _instance;
};

}  // namespace nv
