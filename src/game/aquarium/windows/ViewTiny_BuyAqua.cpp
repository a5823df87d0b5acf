#include "game/aquarium/windows/ViewTiny_BuyAqua.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_BuyAqua);

void ViewTiny_BuyAqua::Init(std::string, UPDATE_WAY) {
    NotYet("ViewTiny_BuyAqua::Init");
}

void ViewTiny_BuyAqua::Show() {
    NotYet("ViewTiny_BuyAqua::Show");
}

}  // namespace nv
