#include "game/items/windows/ViewTiny_Baptize.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Baptize);

void ViewTiny_Baptize::RefreshData(bool, std::shared_ptr<StoreBaseItem>) {
    NotYet("ViewTiny_Baptize::RefreshData");
}

void ViewTiny_Baptize::Show() {
    NotYet("ViewTiny_Baptize::Show");
    Suicide();
}

}  // namespace nv
