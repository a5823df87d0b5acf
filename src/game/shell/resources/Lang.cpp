#include "game/shell/resources/Lang.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(Lang);

Language Lang::eLan() {
    return s_instance ? s_instance->_eLan : Language::None;
}

void Lang::SetLan(Language language) {
    s_instance->_eLan = language;
    SetPath();
}

void Lang::SetPath() {
    NotYet("Lang::SetPath");
}

}  // namespace nv
