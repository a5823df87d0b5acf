#pragma once

#include "game/shop/windows/GiftPackWindow.h"

namespace nv {

// Offers the trial pack to a player who has not paid. The store build only shows it: its confirm button
// starts a purchase in the iOS build alone.
class ViewTiny_ExperienceGift : public GiftPackWindow {
public:
    static constexpr const char* kDrink = "Drink_0005_01";
    // The offer lasts this long from the date it was first made.
    static constexpr int kOfferMinutes = 3 * 24 * 60;

    void Show(GiftStatisPlace type, bool isFromCallBorad);
    // After the delivery of the iOS build's purchase.
    static void End(bool& fromCallBoard);

    static inline bool bFromCallBoard = false;
    static inline bool bBuySuccess = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Fill();
    void _SureClick();

    Slot<Grid> m_gridRodReel{this, "m_gridRodReel"};
    Slot<Grid> m_gridItem{this, "m_gridItem"};
};

}  // namespace nv
