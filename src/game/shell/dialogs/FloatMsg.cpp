#include "game/shell/dialogs/FloatMsg.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(FloatMsg);

void FloatMsg::Init(std::string, Color, int, Action act) {
    NotYet("FloatMsg::Init");
    GetNode().SetActive(false);
    act();
}

}  // namespace nv
