#pragma once

#include "game/shop/windows/GiftPackWindow.h"

namespace nv {

// Offers the cheap gift of the gift rotation. Its buy button starts nothing on this path.
class ViewTiny_CheapGift : public GiftPackWindow {
public:
    void Init();
    void Show(GiftStatisPlace type);
    static void End();

    static inline bool m_bGiftBuy = false;

private:
    void OnCreate() override;

    Slot<Grid> m_grid{this, "m_grid"};
};

}  // namespace nv
