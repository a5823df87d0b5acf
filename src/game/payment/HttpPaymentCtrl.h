#pragma once

#include <string>

namespace nv {

class TPayMsg;

// Buys for real money through the payment channel of the store build; the delivery grants the goods once the
// channel reports the payment.
class HttpPaymentCtrl {
public:
    // `place` names the gift window that the purchase began in, or is empty.
    static void Pay(TPayMsg request, std::string place);
};

}  // namespace nv
