#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "game/payment/ChannelPlugin.h"

namespace nv {

// The game's end of the bridge to the phone's activity: calls into the store's SDK, the results that come
// back later, and questions about the device. The one in use is SDK::Android().
class AndroidPluginSdk {
public:
    using ResultCallback = Callback<int, const std::string&>;  // state (0 is success) and message

    // Takes up the activity. Its results are addressed to the object of this name.
    void PreInit(std::string objectName);
    // Creates the payment plugin of the build's channel.
    void Init();
    ChannelPlugin* Plugin() const { return m_plugin.get(); }

    // `parameters` is a JSON array of texts. Nothing is answered without an activity.
    std::optional<std::string> invoke(std::string_view method, std::string_view parameters = {}) const;
    void invokeAsync(std::string_view method, std::string_view parameters = {}) const;
    void invokeAsync(std::string_view method, const std::array<std::string, 2>& parameters) const;

    // A method has one callback: the last registered.
    void registerAsync(const std::string& method, const std::string& objectName, ResultCallback callback);
    void asyncHook(const std::string& method, ResultCallback callback);
    void onResponse(std::string_view message);

    // Empty when the phone will not tell.
    static std::string GetIMEI();
    // These throw BridgeError when it will not. Space is in megabytes.
    static std::string GetPhoneModel();
    static int GetNetConnectState();
    static int GetWifiConnectState();
    static bool IsIncludeOnline();
    static std::string OnlineChannelId();
    static std::string GetTelecomChannelId();
    static int GetFreeSpace(bool external);
    static int GetBusySpace(bool external);
    static int GetTotalSpace(bool external);
    static std::string GetTestStr();

    // Where the channel reports a payment; empty for one that is told no address.
    static std::string AndroidUrl();

private:
    bool HasActivity() const;
    template <class... Parameters>
    void CallAsync(std::string_view method, const Parameters&... parameters) const;

    std::optional<std::string> m_objectName;
    OrderedMap<std::string, ResultCallback> methodDictionary;
    std::unique_ptr<ChannelPlugin> m_plugin;
};

}  // namespace nv
