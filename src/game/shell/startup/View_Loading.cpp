#include "game/shell/startup/View_Loading.h"

#include "engine/core/NotYet.h"
#include "game/foundation/Singleton.h"

namespace nv {

Ref<View_Loading> View_Loading::Instance() {
    NotYet("View_Loading::Instance");
    return SingleMono<View_Loading>::Instance();
}

void View_Loading::PreReady() {
    NotYet("View_Loading::PreReady");
}

}  // namespace nv
