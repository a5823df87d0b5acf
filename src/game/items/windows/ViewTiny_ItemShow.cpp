#include "game/items/windows/ViewTiny_ItemShow.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_ItemShow);

void ViewTiny_ItemShow::Init(std::string, int, int, std::string, ItemShow) {
    NotYet("ViewTiny_ItemShow::Init");
}

void ViewTiny_ItemShow::SetSureEnabled(bool) {
    NotYet("ViewTiny_ItemShow::SetSureEnabled");
}

void ViewTiny_ItemShow::In() {
    NotYet("ViewTiny_ItemShow::In");
    ActJudge(this);
    Suicide();
}

}  // namespace nv
