#include "game/items/windows/ViewTiny_Upgrade.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Upgrade);

void ViewTiny_Upgrade::RefreshData(bool, std::shared_ptr<StoreBaseItem>) {
    NotYet("ViewTiny_Upgrade::RefreshData");
}

void ViewTiny_Upgrade::Show() {
    NotYet("ViewTiny_Upgrade::Show");
    m_actCloseDefu();
}

}  // namespace nv
