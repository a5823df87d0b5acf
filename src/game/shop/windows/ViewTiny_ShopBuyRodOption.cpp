#include "game/shop/windows/ViewTiny_ShopBuyRodOption.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_ShopBuyRodOption);

void ViewTiny_ShopBuyRodOption::Show() {
    NotYet("ViewTiny_ShopBuyRodOption::Show");
    m_delegateEvent(false);
    Suicide();
}

}  // namespace nv
