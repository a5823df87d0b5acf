#include "game/payment/Vivo.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(Vivo);

void Vivo::OnCreate() {
    NotYet("Vivo::OnCreate");
}

}  // namespace nv
