#include "game/items/windows/ViewTiny_ItemShow.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_ItemShow);

void ViewTiny_ItemShow::Init(std::string, int, int, std::string, ItemShow, bool) {
    NotYet("ViewTiny_ItemShow::Init");
}

void ViewTiny_ItemShow::ShowN1(std::string) {
    NotYet("ViewTiny_ItemShow::ShowN1");
}

void ViewTiny_ItemShow::SetSureEnabled(bool) {
    NotYet("ViewTiny_ItemShow::SetSureEnabled");
}

void ViewTiny_ItemShow::Open(Action act) {
    NotYet("ViewTiny_ItemShow::Open");
    In();
    act();
}

void ViewTiny_ItemShow::In() {
    NotYet("ViewTiny_ItemShow::In");
    ActJudge(this);
    m_actHide();
    Suicide();
}

}  // namespace nv
