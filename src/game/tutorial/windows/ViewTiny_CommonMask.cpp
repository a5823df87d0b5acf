#include "game/tutorial/windows/ViewTiny_CommonMask.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_CommonMask);

void ViewTiny_CommonMask::Close(bool) {
    NotYet("ViewTiny_CommonMask::Close");
}

}  // namespace nv
