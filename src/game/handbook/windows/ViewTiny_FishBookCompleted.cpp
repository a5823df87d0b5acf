#include "game/handbook/windows/ViewTiny_FishBookCompleted.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_FishBookCompleted);

void ViewTiny_FishBookCompleted::specialIn() {
    NotYet("ViewTiny_FishBookCompleted::specialIn");
    if (m_delegateClose) m_delegateClose();
}

}  // namespace nv
