#include "game/payment/AndroidPaymentQiHooPlugin.h"

#include "engine/core/NotYet.h"

namespace nv {

void AndroidPaymentQiHooPlugin::UploadInfo(std::string_view) {
    NotYet("AndroidPaymentQiHooPlugin::UploadInfo");
}

}  // namespace nv
