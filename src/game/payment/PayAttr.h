#pragma once

#include <string>

#include "engine/core/Log.h"
#include "game/payment/SinglePay.h"

namespace nv {

// One attempt to pay, as the channel's plugin gets it.
struct PayAttr {
    std::string strOrderId;
    std::string strTransId;
    std::string strVivoOrderId;
    std::string strProductId;
    int price = 0;  // in fen
    float fPrice = 0;
    std::string sPrice;
    int amount = 0;
    int m_nAddCash = 0;
    std::string productDescription;
    std::string productTitle;
    std::string strVivoSignature;
    int index = 0;  // the pay point
    PayType_Online ePayType = PayType_Online::nil;
    bool IsLocalOrderPay = false;

    void LogIt() const {
        Log::Info("PayInfo↓↓↓ \n productid:{0} \n idx:{1} \n price:{2} \n desc:{3} ", strProductId, index,
                  price, productDescription);
    }
};

}  // namespace nv
