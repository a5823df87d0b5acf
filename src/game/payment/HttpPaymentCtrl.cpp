#include "game/payment/HttpPaymentCtrl.h"

#include "engine/core/NotYet.h"
#include "game/payment/TPayMsg.h"

namespace nv {

void HttpPaymentCtrl::Pay(TPayMsg, std::string) {
    NotYet("HttpPaymentCtrl::Pay");
}

}  // namespace nv
