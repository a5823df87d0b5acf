#include "game/shop/windows/ViewTiny_ExperienceGift.h"

#include <utility>

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_ExperienceGift);

void ViewTiny_ExperienceGift::Show(GiftStatisPlace, bool) {
    NotYet("ViewTiny_ExperienceGift::Show");
    std::exchange(actOut, nullptr)();
}

}  // namespace nv
