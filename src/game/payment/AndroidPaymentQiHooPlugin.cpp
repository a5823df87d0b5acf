/*
 * Forwards a named role event to the channel plugin, and does nothing under another pay type or
 * without a plugin.
 */
#include "game/payment/AndroidPaymentQiHooPlugin.h"

#include "game/payment/ChannelPlugin.h"
#include "game/platform/SingleAndroidPluginSdk.h"

namespace nv {

void AndroidPaymentQiHooPlugin::UploadInfo(std::string_view event) {
    if (SinglePay::OnlinePayType() != PayType_Online::qihoo) return;
    if (ChannelPlugin* plugin = SDK::Android().Plugin()) plugin->UploadInfo(event);
}

}  // namespace nv
