/*
 * Shows one product at two prices and turns a pressed button into a payment request. SetPayData
 * stores both rows and fills the labels, and each button later passes its own stored row through
 * RequestOf. That either builds the request or tells the player of the error. Only the online way
 * hands its request on, to HttpPaymentCtrl.
 */
#include "game/payment/ui/ViewTiny_PaymentMeiZu.h"

#include "engine/core/Log.h"
#include "game/devtools/DebugSwitch.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/TPayMsg.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewTiny_PaymentMeiZu);

namespace {

constexpr float kOpen = 0.2f;
constexpr float kClose = 0.1f;

// The request of an offer, or nothing for a row without a pay point.
std::optional<TPayMsg> RequestOf(const PayData& data, const char* kind) {
    // Only a negative index is refused; 0 is a valid one. The player sees a notice and the caller
    // gets nullopt, so no payment starts.
    if (data.m_iIdx < 0) {
        Log::Warning("解析计费idx错误.");
        ViewTiny_Common::InstantiateSimple(LocalizationFish::Get("_PayError_Request"));
        return std::nullopt;
    }
    if (DebugSwitch::PayLog) Log::Info("{}{}", kind, data.m_iIdx);
    TPayMsg request;
    request.SetProductId(data.m_strId);
    request.m_nPayType = data.m_iIdx;
    request.SetBuyRMB(data.m_iRMB);
    // The product id doubles as the text key of the description.
    request.m_strProductDesc = LocalizationFish::Get(data.m_strId);
    return request;
}

}  // namespace

void ViewTiny_PaymentMeiZu::OnCreate() {
    IView_Tiny::OnCreate();
    s_instance = this;
    m_btnClose->onClick.Set(this, &ViewTiny_PaymentMeiZu::Close);
    m_btnSmsPay->onClick.Set(this, [this] { _On_DanjiBuy(m_smsPayData); });
    m_btnOnlinePay->onClick.Set(this, [this] { _On_OnlineBuy(m_onlinePayData); });
}

void ViewTiny_PaymentMeiZu::SetPayData(const PayData& sms, const PayData& online) {
    m_smsPayData = sms;
    m_onlinePayData = online;
    // The name comes from the online row alone; the SMS row adds only its price. An empty id has
    // no text to look up, so the label is cleared.
    m_lblProduct->SetText(online.m_strId.empty() ? "" : LocalizationFish::Get(online.m_strId));
    m_lblSmsPrice->SetText(LocalizationFish::Get("Current_Price_Money", sms.m_iRMB));
    m_lblOnlinePrice->SetText(LocalizationFish::Get("Current_Price_Money", online.m_iRMB));
}

void ViewTiny_PaymentMeiZu::Show() {
    ViewEffectCtrl::Show_TinyA1(this, {}, kOpen);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_PaymentMeiZu::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this, {}, kClose);
}

void ViewTiny_PaymentMeiZu::_On_OnlineBuy(const PayData& data) {
    if (std::optional<TPayMsg> request = RequestOf(data, "网游计费idx:"))
        HttpPaymentCtrl::Pay(std::move(*request), "");
}

// The SMS billing's request is complete, but no billing takes it in this build.
void ViewTiny_PaymentMeiZu::_On_DanjiBuy(const PayData& data) {
    if (std::optional<TPayMsg> request = RequestOf(data, "单机计费idx:")) request->m_nAddCash = data.m_iJewel;
}

}  // namespace nv
