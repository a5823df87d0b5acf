#pragma once

#include "engine/ui/Label.h"
#include "game/foundation/tables/PayData.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Offers a product two ways, by SMS billing or online; the online way buys it through the purchase flow and
// leaves the popup open. Nothing in the game opens it.
class ViewTiny_PaymentMeiZu : public IView_Tiny {
public:
    static Ref<ViewTiny_PaymentMeiZu> m_Instance() { return s_instance; }

    void SetPayData(const PayData& sms, const PayData& online);
    void Show();

private:
    void OnCreate() override;
    void Close();
    void _On_OnlineBuy(const PayData& data);
    void _On_DanjiBuy(const PayData& data);

    static inline Ref<ViewTiny_PaymentMeiZu> s_instance;

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnSmsPay{this, "m_btnSmsPay"};
    Slot<OnclickEnhance> m_btnOnlinePay{this, "m_btnOnlinePay"};
    Slot<Label> m_lblProduct{this, "m_lblProduct"};
    Slot<Label> m_lblSmsPrice{this, "m_lblSmsPrice"};
    Slot<Label> m_lblOnlinePrice{this, "m_lblOnlinePrice"};
    PayData m_smsPayData;
    PayData m_onlinePayData;
};

}  // namespace nv
