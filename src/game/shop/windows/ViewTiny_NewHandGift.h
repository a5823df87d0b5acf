#pragma once

#include "game/shop/windows/GiftPackWindow.h"

namespace nv {

// Offers the newcomer pack of gift row 60 for money. No window opens it and no delivery ends it.
class ViewTiny_NewHandGift : public GiftPackWindow {
public:
    void Show(GiftStatisPlace type, bool fromCallBoard);
    static void End(bool& fromCallBoard);

    static inline bool bFromCallBoard = false;
    static inline bool m_bGiftBuy = false;

private:
    void OnCreate() override;
    void Fill();
    void Buy();

    Slot<Grid> m_grid{this, "m_grid"};
    Slot<Grid> m_gridItem{this, "m_gridItem"};
};

}  // namespace nv
