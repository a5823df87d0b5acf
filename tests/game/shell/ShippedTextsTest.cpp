// What the shipped texts make of one thing in each language: one name, one form of a price, of a discount and
// of a date, wherever the game writes it.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/shell/LoadedTexts.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/CouponQuanData.h"

namespace nv {
namespace {

using enum Language;
using testing::HasSubstr;
using testing::Not;

constexpr Language kLanguages[] = {Lan_Chinese, Lan_English, Lan_Indonesia};

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

TEST(ShippedTexts, TheAchievementsGoByOneName) {
    for (const Language language : kLanguages) {
        LoadShippedTexts(language);
        const std::set<std::string> names{LocalizationFish::Get("_Home_Awards"),        // home's button
                                          LocalizationFish::Get("_Home_Achievements"),  // the window's title
                                          LocalizationFish::Get("_MainView_Achieve")};  // the action list
        EXPECT_EQ(names.size(), 1u) << static_cast<int>(language) << ": " << *names.begin();
    }
}

// Six yuan, as each window writes a price: whole, or as the figure and the unit label beside it.
TEST(ShippedTexts, APriceInYuanHasOneForm) {
    for (const Language language : kLanguages) {
        LoadShippedTexts(language);
        const std::vector<std::string> forms{
            LocalizationFish::Get("Current_Price_Money", 6),  // the jewel shop, the gift store, the offers
            LocalizationFish::Get("_Now_Price", 6),           // the cheap and the monthly gift
            LocalizationFish::Get("_XinChun_Price", 6),       // the fireworks
            "6" + LocalizationFish::Get("_ChinaYuan"),        // the thresholds of the recharge gift
            "6" + LocalizationFish::Get("_Gift_YuanUnit"),    // a pack's price plate
        };
        for (const std::string& form : forms) {
            SCOPED_TRACE(static_cast<int>(language));
            EXPECT_EQ(WithoutSpaces(form), WithoutSpaces(forms.front()));
            EXPECT_THAT(form, Not(HasSubstr("¥")));
        }
        EXPECT_THAT(LocalizationFish::Get("_PayATY_BasePrice", 6), HasSubstr(forms.front()));
        EXPECT_THAT(LocalizationFish::Get("Current_Money", 6), HasSubstr(forms.front()));
    }
}

// A coupon that leaves 8 tenths of the price to pay is "8折" in Chinese and takes 20% off elsewhere.
TEST(ShippedTexts, ACouponsDiscountReadsAsThePlayersLanguageSaysIt) {
    const struct {
        Language language;
        std::string eight;     // what each of the forms holds for "8"
        std::string fallback;  // and for "9.8"
    } cases[] = {{Lan_Chinese, "8", "9.8"}, {Lan_English, "20%", "2%"}, {Lan_Indonesia, "20%", "2%"}};
    for (const auto& c : cases) {
        LoadShippedTexts(c.language);
        for (const char* key : {"_ItemList_discount", "_CouponDiscount_Num", "Coupon_DiscountNum"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " " + key);
            EXPECT_THAT(CouponQuanData::DiscountText(key, "8"), HasSubstr(c.eight));
            EXPECT_THAT(CouponQuanData::DiscountText(key, "9.8"), HasSubstr(c.fallback));
            EXPECT_THAT(CouponQuanData::DiscountText(key, "8"), Not(HasSubstr("tenth")));
        }
    }
    LoadShippedTexts(Lan_English);
    EXPECT_EQ(CouponQuanData::DiscountText("Coupon_DiscountNum", "8") + " " +
                  LocalizationFish::Get("Coupon_Discount"),
              "20% off");
    EXPECT_THAT(LocalizationFish::Get("Coupon_ExpiredTips", 1), Not(HasSubstr("1 of your coupons expire")));
}

// 7 February 2027 at 14:05, in every text that shows a day: year, month and day in one order, with two
// digits for the month and the day.
TEST(ShippedTexts, ADateHasOneFormInEnglish) {
    LoadShippedTexts(Lan_English);
    const std::string texts[] = {
        LocalizationFish::Get("_Event_Period", 2027, 2, 7, 2027, 2, 7),
        LocalizationFish::Get("_Event_Moment", 2027, 2, 7, 14, 5),
        LocalizationFish::Get("活动时间 :  {0}.{1}~{2}.{3}", 2, 7, 2, 7),  // the sale of bag slots
        LocalizationFish::Get("_Sign_Period", 2, 7, 2, 7),
        LocalizationFish::Get("_RedPack_Date", 2, 7),
    };
    for (const std::string& text : texts) {
        EXPECT_THAT(text, HasSubstr("02/07")) << text;
        EXPECT_THAT(text, Not(HasSubstr("2/7/"))) << text;
        EXPECT_THAT(text, Not(HasSubstr("2027-"))) << text;
        if (text.find("2027") != std::string::npos) EXPECT_THAT(text, HasSubstr("2027/02/07")) << text;
    }
}

}  // namespace
}  // namespace nv
