#include "game/payment/ChannelPlugin.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/payment/channels/TablePlugin.h"

namespace nv {

std::unique_ptr<ChannelPlugin> ChannelPlugin::Create(PayType_Online channel, AndroidPluginSdk& bridge) {
    const channels::ChannelSpec* spec = channels::SpecFor(channel);
    if (!spec) {
        Log::Warning("payTypeOnline error! payTypeOnline: {}", EnumName(channel));
        return nullptr;
    }
    auto plugin = std::make_unique<channels::TablePlugin>(*spec, bridge);
    plugin->RegistCallback();
    return plugin;
}

}  // namespace nv
