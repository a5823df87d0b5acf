#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/shop/windows/GiftPackWindow.h"

namespace nv {

struct GiftData;

// Offers the two TengLong gifts of a strong rod and reel: below level 16 for money, from 16 to 30 for jewels.
class ViewTiny_TengLongGift : public GiftPackWindow {
public:
    static constexpr const char* TENG_LONG_BG_01 = "Gift_TopBgTengLongGai01";
    static constexpr const char* TENG_LONG_BG_02 = "Gift_TopBgTengLongGai02";
    static constexpr const char* kRod = "Rod_0016_01";
    static constexpr const char* kReel = "Sr_0016_01";

    // The jewels that the second gift takes: its price, rounded half to even, as it is shown.
    static int SecondGiftPrice();

    void Show(GiftStatisPlace type, bool isFromCallBorad);
    // After the delivery of the first gift.
    static void End(bool& fromCallBoard, const std::string& payType);
    // Opens the special repair window when the player's trial rod or reel is worn out.
    static void SpecialRepairsShow();

    static inline std::string charging = "MainPressTengLong";  // for the statistics
    static inline bool bFromCallBoard = false;
    static inline bool bBuySuccess = false;

private:
    void OnCreate() override;
    void Fill(const GiftData& row);
    void _SureClick();
    void BuyWithJewels();

    Slot<Grid> m_gridRodReel{this, "m_gridRodReel"};
    Slot<Grid> m_gridItem{this, "m_gridItem"};
    int m_level = 1;
};

}  // namespace nv
