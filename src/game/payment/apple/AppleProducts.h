// The App Store's product ids of what the iOS build sells. Empty until start-up has loaded them on the iOS
// path, and for the whole run on the Android one.
#pragma once

#include <array>
#include <span>
#include <string>

namespace nv {

class AppleProducts {
public:
    static constexpr int kJewelTiers = 6;
    static constexpr std::size_t kIds = 14;  // the iOS pay rows, then the gift ids of PayId

    // Takes the ids by position; "gift_jewel_ol" (7) and "gift_cheap_ol" (11) reach no product. Throws
    // std::invalid_argument for fewer.
    static void InitAppleProducts(std::span<const std::string> ids);

    static const std::string& Product_Jewel(int tier) { return s_jewels.at(tier); }
    static const std::string& Product_Tuhao() { return s_tuhao; }
    static const std::string& Product_Jewel_Shibai1() { return s_failed1; }
    static const std::string& Product_Jewel_Shibai16() { return s_failed16; }
    static const std::string& Product_Jewel_Shibai31() { return s_failed31; }
    static const std::string& Product_Gift_Experience() { return s_experience; }
    static const std::string& Product_Gift_TengLong() { return s_tengLong; }

private:
    static inline std::array<std::string, kJewelTiers> s_jewels;
    static inline std::string s_tuhao, s_failed1, s_failed16, s_failed31, s_experience, s_tengLong;
};

// One test flag of the iOS build, which nothing sets: the globe then shows the experience gift in place of
// the charge button.
struct AppleTestMode {
    static inline bool bTestMode = false;
};

}  // namespace nv
