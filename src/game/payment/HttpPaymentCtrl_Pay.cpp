// One purchase: from the shop's request to the channel's payment, and the order server's word on it.

#include <memory>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/CloudFile.h"
#include "game/payment/ChannelPlugin.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/OrderGateway.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/SinglePay.h"
#include "game/payment/TPayMsg.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

using gate::Cloud;
using gate::DATA_TYPE;

constexpr float kPayLockSeconds = 3;

enum OrderStatus { kNotYetPaid = 6, kPaid = 7, kPayFailed = 10 };

}  // namespace

void HttpPaymentCtrl::Pay(TPayMsg request, std::string /*giftShowPlace*/) {
    const Ref<HttpPaymentCtrl> self = Instance();
    if (!self) return Log::Warning("no payment without the payment controller");
    ViewMask::LockSecond(kPayLockSeconds);
    self->ActGoPay = Bind(self, &HttpPaymentCtrl::RunPayAction);
    self->ReadyToPay(request);
}

void HttpPaymentCtrl::ReadyToPay(const TPayMsg& tPayMsg) {
    if (BuildManager::IsEditor()) {
        PreStart::GoCoroutine(FaHuoXiTong::GivePayResult(tPayMsg.ProductId(), ""));
        return;
    }
    if (DebugSwitch::PayLog)
        Log::Info("新的支付机启动:{} productId:{}", EnumName(SinglePay::OnlinePayType()),
                  tPayMsg.ProductId());
    // A pack sold once may have been bought by another copy of the player (on another device, or a backup put
    // back), which this one has not heard of: the server is asked first, and what it holds as paid or
    // delivered to the player comes here. The pack is paid for only if it is still not bought; with no answer
    // it is, and the server refuses a second payment all the same, before the sheet takes anything.
    if (ProductCollection::SoldOnce(tPayMsg.ProductId())) {
        FindOrder();
        CloudFile::AskDeliveredOrders(Bind(this, [this, tPayMsg] {
            if (!FaHuoXiTong::IsBought(tPayMsg.ProductId())) return PayWithAnOrder(tPayMsg);
            Log::Info("{} is bought already, in another copy of the player, and is not paid for again",
                      tPayMsg.ProductId());
            X::Msg(LocalizationFish::Get("_Gift_BuySuc"), kWhite);
        }));
        return;
    }
    PayWithAnOrder(tPayMsg);
}

void HttpPaymentCtrl::PayWithAnOrder(const TPayMsg& tPayMsg) {
    PayAttr attr = ParsePayAttr(tPayMsg);
    attr.ePayType = SinglePay::OnlinePayType();
    attr.strOrderId = _TryUnuseOrder();
    if (attr.strOrderId.empty()) {
        X::Msg(LocalizationFish::Get("_Pay_NoOrder"), kWhite);
        return;
    }
    GoPay(std::move(attr));
}

PayAttr HttpPaymentCtrl::ParsePayAttr(const TPayMsg& tPaymsg) {
    PayAttr attr;
    attr.amount = 1;
    attr.productTitle = "购买";
    attr.strProductId = BetaMode::IsBeta ? "test_" + tPaymsg.ProductId() : tPaymsg.ProductId();
    attr.index = tPaymsg.m_nPayType;
    const float fen = tPaymsg.BuyRMB() * 100.0f;
    attr.price = RoundToInt(fen);
    attr.productDescription = tPaymsg.m_strProductDesc;
    return attr;
}

void HttpPaymentCtrl::GoPay(std::optional<PayAttr> payAttr) {
    if (!payAttr) {
        if (DebugSwitch::PayLog) Log::Warning("很抱歉,请求付费的数据弄丢了...");
        ViewTiny_Common::InstantiateSimple(LocalizationFish::Get("_PayError_DataLose"));
        return;
    }
    TalkingDataChargeRequest(*payAttr);
    m_payingProduct = payAttr->strProductId;
    ActGoPay(*payAttr);
}

void HttpPaymentCtrl::TalkingDataChargeRequest(const PayAttr& payAttr) {
    TalkingDataPlugin::OnChargeRequest(payAttr.strOrderId, payAttr.strProductId, payAttr.price / 100.0, "CNY",
                                       payAttr.m_nAddCash, BuildManager::GetChannel());
}

void HttpPaymentCtrl::RunPayAction(const PayAttr& attr) {
    using enum PayType_Online;
    ChannelPlugin* plugin = SingleAndroidPluginSdk::AndriodPluginSdk().Plugin();
    if (!plugin) return;
    const auto answer = Bind(this, &HttpPaymentCtrl::_SDkCallBack);
    switch (attr.ePayType) {
        case qihoo:
        case mi: StartRoutine(SpecialCheckLogin(attr)); return;
        case huawei: PayHuawei(attr); return;
        case vivo: _TryVivoOrder(attr); return;
        case baidu:
        case oppo:
        case m4399:
        case uc:
        case wdj:
        case fsk:
        case mz:
        case anzhi: plugin->Pay(attr, answer); return;
        default: return;
    }
}

void HttpPaymentCtrl::_SDkCallBack(int state, const std::string& msg) {
    if (state != 0) {
        Log::Warning("SDK支付失败->state: {}, msg: {}", state, msg);
        if (ProductCollection::SoldOnce(std::exchange(m_payingProduct, {}))) LearnWhatWasSold();
        return;
    }
    m_payingProduct.clear();
    Log::Info("pay userID {}  orderID :{}", _UserId, msg);
    AskPayResult(msg, 0);
}

// A copy of the player's folder that has not heard of another copy's purchase of a pack sold once still
// offers it; the server refuses its payment, and the channel takes nothing. The search delivers the other
// copy's order where it is paid and not yet delivered; one delivered there is restored here from the
// server's list. Either marks the pack bought, as its delivery does.
void HttpPaymentCtrl::LearnWhatWasSold() {
    Log::Info("a pack sold once was not paid for: the orders that the server holds are asked for");
    FindOrder();
    CloudFile::AskDeliveredOrders();
}

// Each order has ten re-asks of its own.
void HttpPaymentCtrl::AskPayResult(std::string orderId, int reAsks) {
    JsonValue sub = JsonValue::object();
    sub["UserID"] = std::to_string(_UserId);
    sub["OrderID"] = orderId;
    Cloud::MGate(DATA_TYPE::PayResult,
                 Bind(this,
                      [this, reAsks](const std::string& arg) {
                          Log::Info("pay res : {}", arg);
                          std::optional<OrderTableInfo> order;
                          try {
                              order = FromJsonText<OrderTableInfo>(arg);
                          } catch (const JsonRecordError&) {
                          }
                          if (!order) return Log::Warning("Parse json data failed: ResPayResult");
                          StartRoutine(PayResult(std::move(*order), reAsks));
                      }),
                 std::move(sub));
}

Routine HttpPaymentCtrl::PayResult(OrderTableInfo order, int reAsks) {
    switch (order.Status) {
        case kPayFailed: Log::Info("PayResult: 支付失败"); co_return;
        case kPaid:
            Log::Info("PayResult: 发货->orderId:{},productId:{}", order.OrderID, order.ProductID);
            Deliver(order.OrderID, order.ProductID, order.Sold());
            co_return;
        case kNotYetPaid:
            co_await Seconds(IntervalTime);
            Log::Info("PayResult: 服务器未收到支付回调");
            if (reAsks + 1 <= ReqMaxCount) AskPayResult(order.OrderID, reAsks + 1);
            co_return;
        default: Log::Warning("PayResult status error:{}", order.Status); co_return;
    }
}

}  // namespace nv
