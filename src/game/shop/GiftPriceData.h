// The prices of gift packs, and the numbers that the server can tune without a new build. Both come from the
// price list of the last activity reply; each has a default for as long as that lacks its name.
#pragma once

#include <string_view>

namespace nv::GiftPriceData {

inline constexpr const char* TengLongGift = "TengLongGift";
inline constexpr const char* TengLongGiftTwo = "TengLongGiftTwo";
inline constexpr const char* GreenHandGift = "GreenHandGift";
inline constexpr const char* FailedGift = "FaildGift";
inline constexpr const char* ExpEGift = "ExpeGift";
inline constexpr const char* SpecialRepairsTime = "SpecialRepairsTime";
inline constexpr const char* DPC_Lv1 = "dpcLv1";
inline constexpr const char* DPC_Lv2 = "dpcLv2";
inline constexpr const char* DPC_Lv3 = "dpcLv3";
inline constexpr const char* ACTDPC_Lv1 = "actdpcLv1";
inline constexpr const char* ACTDPC_Lv2 = "actdpcLv2";
inline constexpr const char* ACTDPC_Lv3 = "actdpcLv3";
inline constexpr const char* ACTGOLDADD = "actgold_add";
inline constexpr const char* FailGiftCoupon_100 = "failgiftcoupon_100";
inline constexpr const char* FailGiftCoupon_200 = "failgiftcoupon_200";

// A gift's former or current price in yuan. Only the current one is the server's to set, and not on iOS.
float GP(std::string_view name, bool bOld);

// How many special repairs a player may buy.
int SPT();

// The percent chance that a fish drops a chest coupon: below level 16, up to 30, and above.
float DPCV1();
float DPCV2();
float DPCV3();
// The same during the Christmas activity, and its extra percent of gold.
int ACTDPCV1();
int ACTDPCV2();
int ACTDPCV3();
int ACTGOLD_ADD();

// The percent chances of the first and the second chest coupon after a paid fail gift.
int FGC100();
int FGC200();

}  // namespace nv::GiftPriceData
