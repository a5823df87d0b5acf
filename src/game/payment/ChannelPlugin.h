#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "game/payment/SinglePay.h"

namespace nv {

class AndroidPluginSdk;
struct PayAttr;

// What the game knows of the payment plugin of one store: it packs a payment into the parameter list that
// the store's side of the phone reads, and passes the store's answer on.
class ChannelPlugin {
public:
    using Answer = Callback<int, const std::string&>;  // state (0 is success) and message

    // The channel's plugin, with its callbacks registered on the bridge. Null for a channel without one.
    static std::unique_ptr<ChannelPlugin> Create(PayType_Online channel, AndroidPluginSdk& bridge);

    virtual ~ChannelPlugin() = default;

    // Exactly one answer once the store has finished; none if the call could not be made.
    virtual void Pay(const PayAttr& attr, Answer callback) = 0;
    // For the channels that log in before paying.
    virtual void Login(Answer /*callback*/) {}
    // Shows the store's own exit dialog, and runs `quit` if the player leaves.
    virtual void Exit(Action /*quit*/) {}
    // The player's role, for the stores that want it.
    virtual void UploadInfo(std::string_view /*type*/) {}
};

}  // namespace nv
