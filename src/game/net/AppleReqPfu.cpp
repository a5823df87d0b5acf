#include "game/net/AppleReqPfu.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(AppleReqPfu);

void AppleReqPfu::ReqShow(ReqPfuType, Action) {
    NotYet("AppleReqPfu::ReqShow");
}

}  // namespace nv
