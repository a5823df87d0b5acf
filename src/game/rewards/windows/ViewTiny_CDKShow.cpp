#include "game/rewards/windows/ViewTiny_CDKShow.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_CDKShow);

void ViewTiny_CDKShow::SetTitleOnPayment(bool) {
    NotYet("ViewTiny_CDKShow::SetTitleOnPayment");
}

void ViewTiny_CDKShow::SetTitleSprite(const std::string&) {
    NotYet("ViewTiny_CDKShow::SetTitleSprite");
}

void ViewTiny_CDKShow::Show(const std::vector<exchangeitem>&) {
    NotYet("ViewTiny_CDKShow::Show");
    Suicide();
}

}  // namespace nv
