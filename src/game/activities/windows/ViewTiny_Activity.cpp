#include "game/activities/windows/ViewTiny_Activity.h"

#include <utility>

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Activity);

void ViewTiny_Activity::Show(bool) {
    NotYet("ViewTiny_Activity::Show");
    std::exchange(m_actFromBoardClose, nullptr)();
}

void ViewTiny_Activity::Close() {
    NotYet("ViewTiny_Activity::Close");
    std::exchange(m_actFromBoardClose, nullptr)();
}

}  // namespace nv
