// What some stores need before they take a payment: a login, or an order of their own.

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/net/URL.h"
#include "game/payment/AndroidPaymentQiHooPlugin.h"
#include "game/payment/ChannelPlugin.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/Vivo.h"
#include "game/payment/channels/StoreLogins.h"
#include "game/platform/PluginsManager.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

// Each store path ends in the channel plugin's Pay, once a token, a login or a store order is
// there. SpecialCheckLogin serves qihoo and mi: it starts TryLogin when no token is held and polls
// for the answer frame by frame. PayHuawei and _TryVivoOrder chain callbacks instead. A paid
// attempt reaches _SDkCallBack, while a failed login ends the attempt without calling it.
constexpr float kLoginPatience = 5;
constexpr float kSpinnerSeconds = 2;

ChannelPlugin* Plugin() {
    return SingleAndroidPluginSdk::AndriodPluginSdk().Plugin();
}

}  // namespace

// The attempt is taken by value because the routine runs on over later frames, when a caller's
// reference may be gone.
Routine HttpPaymentCtrl::SpecialCheckLogin(PayAttr attr) {
    const bool qihoo = attr.ePayType == PayType_Online::qihoo;
    const std::string& token = qihoo ? AndroidPaymentQiHooPlugin::QihooToken : AndroidPaymentMiPlugin::Token;
    Log::Info("SpecialCheckLogin token : {}", token.empty() ? "none" : "held");
    if (token.empty()) {
        ViewMask::LockCircle(true);
        // Shared with the login callback, which may still answer after the wait has run out and
        // this routine has ended.
        const auto answered = std::make_shared<bool>(false);
        const auto loggedIn = std::make_shared<bool>(false);
        TryLogin([answered, loggedIn](bool ok) {
            *answered = true;
            *loggedIn = ok;
        });
        float left = kLoginPatience;
        // TryLogin may return without ever calling back, so the wait is bounded by the summed
        // frame times, and the circle is unlocked either way.
        while (!*answered && left > 0) {
            co_await NextFrame();
            left -= Time::Delta();
        }
        ViewMask::LockCircle(false);
        // Covers a refused login and one with no answer in time; a later success starts no
        // payment.
        if (!*loggedIn) co_return;
    }
    ViewMask::LockCircleTime(kSpinnerSeconds);
    ChannelPlugin* plugin = Plugin();
    if (!plugin) co_return;
    if (qihoo) {
        plugin->Pay(attr, Bind(this, &HttpPaymentCtrl::OnQihooAnswer, attr));
    } else {
        // On this path a non-zero state stops here, whereas OnQihooAnswer passes its other
        // failures on to _SDkCallBack.
        plugin->Pay(attr, Bind(this, [this](int state, const std::string& orderId) {
                        if (state != 0) return Log::Warning("支付失败");
                        _SDkCallBack(0, orderId);
                    }));
    }
}

// An expired login is renewed, and the same attempt paid again.
void HttpPaymentCtrl::OnQihooAnswer(const PayAttr& attr, int state, const std::string& msg) {
    if (state == AndroidPaymentQiHooPlugin::QT_Invalid ||
        state == AndroidPaymentQiHooPlugin::Access_Token_Invalid) {
        // Cleared before the restart, since SpecialCheckLogin skips the login while a token is
        // held.
        AndroidPaymentQiHooPlugin::QihooToken.clear();
        StartRoutine(SpecialCheckLogin(attr));
        return;
    }
    _SDkCallBack(state, msg);
}

void HttpPaymentCtrl::TryLogin(Callback<bool> act) {
    if (BuildManager::IsEditor()) return;
    ChannelPlugin* plugin = Plugin();
    if (!plugin) return;
    switch (SinglePay::OnlinePayType()) {
        case PayType_Online::mi:
            plugin->Login([act](int state, const std::string& text) {
                if (state == 0 && !text.empty()) return act(true);
                // With a token already held, a failed or empty answer calls nothing back.
                if (AndroidPaymentMiPlugin::Token.empty()) act(false);
            });
            return;
        case PayType_Online::qihoo:
            plugin->Login([act](int state, const std::string&) { act(state == 0); });
            return;
        default: return;
    }
}

void HttpPaymentCtrl::PayHuawei(const PayAttr& attr) {
    ChannelPlugin* plugin = Plugin();
    Log::Info("AndroidPaymentHuawei.LoginOk {}", AndroidPaymentHuawei::LoginOk);
    if (AndroidPaymentHuawei::LoginOk) return plugin->Pay(attr, Bind(this, &HttpPaymentCtrl::_SDkCallBack));
    plugin->Login(Bind(this, [this, attr](int state, const std::string&) {
        Log::Info(" LoginOk state {}", state);
        if (state != 0) return;
        // The plugin is looked up afresh, as the login answers later.
        if (ChannelPlugin* again = Plugin()) again->Pay(attr, Bind(this, &HttpPaymentCtrl::_SDkCallBack));
    }));
}

// vivo pays only with an order of its own, which names the game's order and product.
void HttpPaymentCtrl::_TryVivoOrder(PayAttr attr) {
    const Ref<Vivo> vivo = Vivo::Instance();
    if (!vivo) return Log::Warning("no vivo order without the vivo component");
    const PluginsManager::Settings& settings = PluginsManager::Current();
    VivoOrder order;
    order.storeId = settings.vivoStoreId;
    order.appId = settings.vivoAppId;
    order.notifyUrl = URL::Resolve(settings.vivoNotifyUrl);
    order.storeOrder = attr.strOrderId + "*" + attr.strProductId;
    // The price is in fen and the amount in yuan with two decimals: 600 gives "6.00".
    order.orderAmount = fmt::format("{}.00", attr.price / 100);
    order.orderTitle = attr.productTitle;
    order.orderDesc = attr.productDescription;
    Log::Info("vivo amount : {}", order.orderAmount);
    // The payment carries the same amount text as the store order.
    attr.sPrice = order.orderAmount;
    // The lambda keeps its own copy of the attempt, mutable so that the answer's order id and
    // signature can be filled in before Pay.
    vivo->GetOrder(std::move(order), Bind(this, [this, attr](const ResVivo& answer) mutable {
                       attr.strVivoOrderId = answer.vivoOrder;
                       attr.strVivoSignature = answer.vivoSignature;
                       if (ChannelPlugin* plugin = Plugin())
                           plugin->Pay(attr, Bind(this, &HttpPaymentCtrl::_SDkCallBack));
                   }));
}

}  // namespace nv
