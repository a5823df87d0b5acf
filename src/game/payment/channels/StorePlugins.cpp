#include "game/payment/channels/StorePlugins.h"

#include <algorithm>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/MD5Hashing.h"
#include "game/net/GoUtil.h"
#include "game/payment/AndroidPaymentQiHooPlugin.h"
#include "game/payment/PayAttr.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/platform/PluginsManager.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/startup/PreStart.h"

namespace nv::channels {
namespace {

Routine WaitForUpload(float seconds, Action then) {
    co_await Seconds(seconds);
    then();
}

// A text of the order as the sign string writes it: numbers in decimal, texts as they are.
std::string Plain(const JsonValue& value) {
    return value.is_string() ? value.get<std::string>() : PrintJson(value);
}

struct WexoCode {
    std::string_view code;
    int yuan;
};
constexpr WexoCode kWexoPrices[] = {{"2", 29},   {"12", 168}, {"1", 6},   {"11", 68}, {"13", 398},
                                    {"14", 598}, {"7", 29},   {"15", 29}, {"16", 6}};

}  // namespace

std::unique_ptr<TablePlugin> MakePlugin(const ChannelSpec& spec, AndroidPluginSdk& bridge) {
    std::unique_ptr<TablePlugin> plugin;
    if (spec.className == "AndroidPaymentQiHooPlugin") {
        plugin = std::make_unique<QihooPlugin>(spec, bridge);
    } else if (spec.className == "AndroidPaymenyMeizu") {
        plugin = std::make_unique<SignedMeizuPlugin>(spec, bridge);
    } else {
        plugin = std::make_unique<TablePlugin>(spec, bridge);
    }
    plugin->RegistCallback();
    return plugin;
}

void QihooPlugin::OnAnswer(const Hook& hook, int state, const std::string& msg) {
    if (hook.slot != Slot::Exit) return TablePlugin::OnAnswer(hook, state, msg);
    Log::Info("{}{}{}{}", hook.prefix, state, hook.separator, msg);
    if (state != AndroidPaymentQiHooPlugin::Exit_Confirm) return;
    UploadInfo(AndroidPaymentQiHooPlugin::Exit_Server);
    // The wait runs on the boot object, which outlives every scene; the plugin lives for the whole run.
    PreStart::GoCoroutine(WaitForUpload(kUploadSeconds, [this, state, msg] {
        Call("myDestroy");
        Forward(Slot::Exit, state, msg);
    }));
}

void SignedMeizuPlugin::Pay(const PayAttr& attr, Answer callback) {
    try {
        const PluginsManager::Settings& settings = PluginsManager::Current();
        const std::string amount = BetaMode::IsBeta ? "0.01" : fmt::format("{:.15g}", attr.price / 100.0);
        JsonValue order = JsonValue::object();
        order["app_id"] = ParseInt(settings.meizuAppId).value_or(0);
        order["buy_amount"] = attr.amount;
        order["cp_order_id"] = attr.strOrderId;
        order["create_time"] = ConvertDateTimeInt(DateTime::Now());
        order["pay_type"] = 0;
        order["product_body"] = attr.productDescription;
        order["product_id"] = attr.strProductId;
        order["product_per_price"] = amount;
        order["product_unit"] = "个";
        order["product_subject"] = fmt::format("购买 {}{}{}", attr.amount, "个", attr.productDescription);
        order["total_price"] = amount;
        order["uid"] = MeiZuUid;
        order["user_info"] = "AAAA";
        const std::string sign = MD5Encrypt(SignString(order, settings.meizuAppSecret));
        if (DebugSwitch::GameLog) Log::Info("魅族支付签名: after:{}", sign);
        order["sign"] = sign;
        order["sign_type"] = "md5";
        const std::string parameters = PrintJson(JsonValue::array({order}));
        if (callback) m_actPay = std::move(callback);
        m_bridge.invokeAsync(Path("pay"), parameters);
    } catch (const std::exception& error) {
        Log::Warning("Meizu Pay ex -> {}", error.what());
    }
}

std::string SignedMeizuPlugin::SignString(const JsonValue& order, std::string_view secret) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : order.items()) pairs.push_back(key + "=" + Plain(value));
    std::ranges::sort(pairs, {}, [](const std::string& pair) { return pair.substr(0, pair.find('=')); });
    std::string text;
    for (const std::string& pair : pairs) text += (text.empty() ? "" : "&") + pair;
    return text + ":" + std::string(secret);
}

std::string SignedMeizuPlugin::MD5Encrypt(std::string_view input) {
    return MD5Hashing::HashString(input);
}

int SignedMeizuPlugin::ConvertDateTimeInt(DateTime time) {
    const TimeSpan offset = DateTime::Now() - DateTime::UtcNow();
    return static_cast<int>((time - offset).ToUnixSeconds());
}

// Only a paid order reaches the caller; a failed one may show an advert instead.
void SignedMeizuPlugin::OnAnswer(const Hook& hook, int state, const std::string& msg) {
    if (hook.slot != Slot::Pay) return TablePlugin::OnAnswer(hook, state, msg);
    Log::Info("{}{}{}{}", hook.prefix, state, hook.separator, msg);
    if (state == 0) return m_actPay(0, msg);
    if (UserInfo::Instance().ADShow.m_iShowInterstitialPay != 1) return;
    Call("showInterstitialAd");
    GoUtil::Evt("MZIntertitialAdCannelPay", "1");
}

int AndroidPaymentWexo::GetPrice(std::string_view payCode) {
    for (const WexoCode& price : kWexoPrices) {
        if (price.code == payCode) return price.yuan;
    }
    Log::Warning("AiBei Pay Code Error!");
    return 0;
}

}  // namespace nv::channels
