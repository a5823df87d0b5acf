#include "game/payment/ChannelPlugin.h"

#include "engine/core/NotYet.h"

namespace nv {

std::unique_ptr<ChannelPlugin> ChannelPlugin::Create(PayType_Online, AndroidPluginSdk&) {
    NotYet("ChannelPlugin::Create");
    return nullptr;
}

}  // namespace nv
