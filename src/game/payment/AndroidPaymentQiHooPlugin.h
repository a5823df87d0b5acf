#pragma once

#include <string_view>

namespace nv {

// The payment plugin of the Qihoo store.
class AndroidPaymentQiHooPlugin {
public:
    static void UploadInfo(std::string_view event);
};

}  // namespace nv
