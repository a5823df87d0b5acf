/*
 * Gets the bar from SingleMono, so callers here share the component that it holds for this type.
 */
#include "game/shell/windows/ViewInner_CommonTop.h"

#include "engine/core/NotYet.h"
#include "game/foundation/Singleton.h"

namespace nv {

Ref<ViewInner_CommonTop> ViewInner_CommonTop::Instance() {
    NotYet("ViewInner_CommonTop::Instance");
    return SingleMono<ViewInner_CommonTop>::Instance();
}

void ViewInner_CommonTop::In() {
    NotYet("ViewInner_CommonTop::In");
}

}  // namespace nv
