#pragma once

#include <array>

#include "game/shop/windows/GiftPackWindow.h"

namespace nv {

// Offers the super gift, the newcomer product: four fixed items for money.
class ViewTiny_TyrantGift : public GiftPackWindow {
public:
    static constexpr std::array<const char*, 4> arr_strGift{"Rod_0030_01", "Drink_0002_01", "Bait_0100_01",
                                                            "Line_0011_01"};

    void Show(GiftStatisPlace type, bool isopenfromcallboard);
    // After the delivery of the newcomer product.
    static void End(bool& fromCallBoard);

    static inline bool m_bGiftBuy = false;
    static inline bool bFromCallBoard = false;
    static inline std::string charging = "MainPressChaojidalibao";

private:
    void OnCreate() override;
    void Buy();

    Slot<Grid> m_grid{this, "m_grid"};
    int m_level = 1;
};

}  // namespace nv
