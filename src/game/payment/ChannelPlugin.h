#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "game/payment/SinglePay.h"

namespace nv {

class AndroidPluginSdk;

// What the game knows of the payment plugin of one store.
class ChannelPlugin {
public:
    // The channel's plugin, with its callbacks registered on the bridge.
    static std::unique_ptr<ChannelPlugin> Create(PayType_Online channel, AndroidPluginSdk& bridge);

    virtual ~ChannelPlugin() = default;

    // Shows the store's own exit dialog, and runs `quit` if the player leaves.
    virtual void Exit(Action quit) = 0;
};

}  // namespace nv
