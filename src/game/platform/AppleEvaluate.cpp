#include "game/platform/AppleEvaluate.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(AppleEvaluate);

void AppleEvaluate::InitEvaluate() {
    NotYet("AppleEvaluate::InitEvaluate");
}

void AppleEvaluate::ReqShow() {
    NotYet("AppleEvaluate::ReqShow");
}

}  // namespace nv
