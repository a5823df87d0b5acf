/*
 * Carries calls between the game and the Android activity over Bridge. PreInit has to come first,
 * as it stores the object name that HasActivity checks and starts listening for responses.
 * registerAsync files a callback under its method name, and onResponse finds it again by the
 * "method" field of the JSON that comes back. Without an activity, invoke, invokeAsync and
 * registerAsync do nothing, while the static questions about the device go to Bridge unchecked.
 */
#include "game/platform/AndroidPluginSdk.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Bridge.h"
#include "game/net/URL.h"
#include "game/platform/PluginsManager.h"

namespace nv {
namespace {

using enum PayType_Online;

constexpr const char* kResponseMethod = "onResponse";

// The channels that are not listed have no address to give.
constexpr std::pair<PayType_Online, std::string_view> kNotifyPaths[] = {
    {baidu, "/baidu"}, {qihoo, "/qihoopay"}, {oppo, "/oppo"}, {m4399, "/ssjj"}, {fsk, "/fsk"},
    {mi, ""},          {huawei, ""},         {uc, ""},        {wdj, ""}};

std::string_view OrEmptyList(std::string_view parameters) {
    return parameters.empty() ? "[]" : parameters;
}

}  // namespace

void AndroidPluginSdk::PreInit(std::string objectName) {
    // Listening comes before the move below, which would otherwise leave an emptied name to listen
    // under.
    Bridge::Listen(objectName, kResponseMethod, [this](const std::string& message) { onResponse(message); });
    m_objectName = std::move(objectName);
}

bool AndroidPluginSdk::HasActivity() const {
    return m_objectName && Bridge::IsConnected();
}

void AndroidPluginSdk::Init() {
    const PayType_Online channel = SinglePay::OnlinePayType();
    // Accepts the range from baidu to anzhi in the enum's order, except yybb. For any other
    // channel m_plugin stays as it was, null on a first call, so users of Plugin() have to check
    // it.
    if (channel < baidu || channel > anzhi || channel == yybb) {
        Log::Warning("payTypeOnline error! payTypeOnline: {}", EnumName(channel));
        return;
    }
    m_plugin = ChannelPlugin::Create(channel, *this);
}

std::optional<std::string> AndroidPluginSdk::invoke(std::string_view method,
                                                    std::string_view parameters) const {
    if (!HasActivity()) {
        Log::Warning("call is null");
        return std::nullopt;
    }
    // A BridgeError goes on to the caller here, unlike in CallAsync. An empty optional therefore
    // means only that there was no activity.
    return Bridge::Call<std::string>("invoke", method, OrEmptyList(parameters));
}

template <class... Parameters>
void AndroidPluginSdk::CallAsync(std::string_view method, const Parameters&... parameters) const {
    // The parameters stay out of the log: a payment's signature is among them.
    Log::Info("AndroidPluginSDK..invokeAsync({})", method);
    if (!HasActivity()) {
        Log::Warning("on async.call is null");
        return;
    }
    // A failed call ends in the log; the caller is not told.
    try {
        Bridge::Call("invokeAsync", method, parameters...);
    } catch (const BridgeError& error) {
        Log::Warning("invokeAsync ex -{}", error.what());
    }
}

void AndroidPluginSdk::invokeAsync(std::string_view method, std::string_view parameters) const {
    CallAsync(method, OrEmptyList(parameters));
}

void AndroidPluginSdk::invokeAsync(std::string_view method,
                                   const std::array<std::string, 2>& parameters) const {
    // The two texts travel as separate arguments, not as one JSON list.
    CallAsync(method, parameters[0], parameters[1]);
}

void AndroidPluginSdk::registerAsync(const std::string& method, const std::string& objectName,
                                     ResultCallback callback) {
    if (!HasActivity()) return;
    // Stored before the bridge call, so that a response arriving at once already finds its
    // callback. If the call fails, the entry stays.
    methodDictionary.Set(method, std::move(callback));
    try {
        Bridge::Call("registerAsync", method, objectName, std::string_view(kResponseMethod));
    } catch (const BridgeError& error) {
        Log::Warning("registerAsync ex -{}", error.what());
    }
}

void AndroidPluginSdk::asyncHook(const std::string& method, ResultCallback callback) {
    // The empty name is never sent: before PreInit, registerAsync returns at its HasActivity
    // check.
    registerAsync(method, m_objectName.value_or(""), std::move(callback));
}

void AndroidPluginSdk::onResponse(std::string_view message) {
    JsonValue result;
    try {
        result = ParseJson(message);
    } catch (const JsonRecordError& error) {
        Log::Warning("onResponse ex -{}", error.what());
        return;
    }
    // Reads a field as text whatever its JSON type. A string comes as it is, another value is
    // printed, and a missing or null one gives empty text. A state sent as the number 0 thus
    // becomes "0", and ToInt makes it 0 again.
    const auto field = [&](const char* key) -> std::string {
        const auto value = result.find(key);
        if (value == result.end() || value->is_null()) return {};
        return value->is_string() ? value->get<std::string>() : PrintJson(*value);
    };
    if (const ResultCallback* callback = methodDictionary.Find(field("method"))) {
        (*callback)(ToInt(field("state")), field("message"));
    } else {
        Log::Warning("回调失败,未发现已注册的方法.↑");
    }
}

std::string AndroidPluginSdk::GetIMEI() {
    try {
        return Bridge::Call<std::string>("GetIMEI");
    } catch (const BridgeError&) {
        return {};
    }
}

std::string AndroidPluginSdk::GetPhoneModel() {
    return Bridge::Call<std::string>("GetPhoneModel");
}

int AndroidPluginSdk::GetNetConnectState() {
    return Bridge::Call<int>("isNetworkConnected");
}

int AndroidPluginSdk::GetWifiConnectState() {
    return Bridge::Call<int>("IsWifiConnect");
}

bool AndroidPluginSdk::IsIncludeOnline() {
    return Bridge::Call<bool>("IsIncludeOnline");
}

std::string AndroidPluginSdk::OnlineChannelId() {
    return Bridge::Call<std::string>("OnlineChannelId");
}

std::string AndroidPluginSdk::GetTelecomChannelId() {
    return Bridge::Call<std::string>("GetTelecomChannelId");
}

std::string AndroidPluginSdk::GetTestStr() {
    return Bridge::Call<std::string>("TestStr");
}

int AndroidPluginSdk::GetFreeSpace(bool external) {
    return Bridge::Call<int>("AvailableSpace", external);
}

int AndroidPluginSdk::GetBusySpace(bool external) {
    return Bridge::Call<int>("BusySpace", external);
}

int AndroidPluginSdk::GetTotalSpace(bool external) {
    return Bridge::Call<int>("TotalSpace", external);
}

std::string AndroidPluginSdk::AndroidUrl() {
    // There are three outcomes. A listed channel with a path gets the base address plus that path,
    // as oppo gets "/oppo" added. One listed with an empty path, such as mi, gets empty text
    // without a warning. One that is not listed falls out of the loop to the warning.
    for (const auto& [channel, path] : kNotifyPaths) {
        if (channel != SinglePay::OnlinePayType()) continue;
        return path.empty() ? "" : URL::Resolve(PluginsManager::Current().payNotifyUrl + std::string(path));
    }
    Log::Warning("Android type error!->type: {}", EnumName(SinglePay::OnlinePayType()));
    return {};
}

}  // namespace nv
