#pragma once

#include <string_view>

namespace nv {

// The names are matched against the build's SDK type. `max` means that none does.
enum class PayType_Online {
    nil,
    baidu,
    qihoo,
    oppo,
    mi,
    m4399,
    huawei,
    uc,
    wdj,
    yybb,
    fsk,
    mz,
    vivo,
    anzhi,
    ios,
    tavor,
    rudo_raradaze,
    max
};

// The build's payment channel, chosen once at start-up.
class SinglePay {
public:
    static PayType_Online OnlinePayType() { return _eTypeOnline; }

    static void Init(std::string_view strSDKType) { _eTypeOnline = GetType(strSDKType); }
    static PayType_Online GetType(std::string_view strContent);

    // Has the platform create the channel's payment plugin.
    static void InitAndroid();

    static bool bShowCheseSprite();

private:
    static inline PayType_Online _eTypeOnline = PayType_Online::nil;
};

}  // namespace nv
