#pragma once

#include "game/player/trades/TradeRecords.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;
struct InvenExtendData;

// Sells the bag's next slots, at half the price while that event runs; or says that the bag is at its
// largest. It is destroyed when it closes.
class ViewTiny_BuyBag : public IView_Tiny {
public:
    void OnShow();
    void Close();

    void In() override;
    void OnTinyEscape() override { _OnClose(); }

    Action CloseAct;  // as it closes

private:
    void OnCreate() override;
    void Init(const InvenExtendData& row);
    void ShowHalfPrice(const InvenExtendData& row);
    void _OnJudge();
    void _OnClose();

    Slot<Node> m_offer{this, "bg"};
    Slot<Node> m_TextMax{this, "m_TextMax"};
    Slot<Node> m_1212{this, "m_1212"};  // all that belongs to the half price
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnFalse{this, "m_btnFalse"};
    Slot<OnclickEnhance> m_btnJudge{this, "m_btnJudge"};
    Slot<OnclickEnhance> m_btnyjgm{this, "m_btnyjgm"};  // confirms at half price
    Slot<Label> m_lblCurrDesc{this, "m_lblCurrDesc"};
    Slot<Label> m_lblCurrNum{this, "m_lblCurrNum"};
    Slot<Label> m_lblChangeDesc{this, "m_lblChangeDesc"};
    Slot<Label> m_lblChangeNum{this, "m_lblChangeNum"};
    Slot<Label> m_lblChargePrice{this, "m_lblChargePrice"};
    Slot<Label> m_lblBuyPrice{this, "m_lblBuyPrice"};
    Slot<Label> m_yuanjia{this, "m_yuanjia"};  // the full price
    Slot<Label> m_lblMyBagQustion{this, "m_lblMyBagQustion"};
    Slot<Label> m_time{this, "m_time"};
    ReqData_TradeIn m_request;
};

}  // namespace nv
