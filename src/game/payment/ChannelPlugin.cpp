/*
 * Looks up a store channel's spec and builds the payment plugin from it on the caller's bridge.
 */
#include "game/payment/ChannelPlugin.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/payment/channels/StorePlugins.h"

namespace nv {

std::unique_ptr<ChannelPlugin> ChannelPlugin::Create(PayType_Online channel, AndroidPluginSdk& bridge) {
    const channels::ChannelSpec* spec = channels::SpecFor(channel);
    // Must come before MakePlugin, which is given the dereferenced spec.
    if (!spec) {
        Log::Warning("payTypeOnline error! payTypeOnline: {}", EnumName(channel));
        return nullptr;
    }
    return channels::MakePlugin(*spec, bridge);
}

}  // namespace nv
