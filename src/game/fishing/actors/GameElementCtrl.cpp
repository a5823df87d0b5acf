/*
 * Takes a controller out of the registry as it is destroyed, and disables the registry once no
 * slot holds one.
 */
#include "game/fishing/actors/GameElementCtrl.h"

namespace nv {

NV_COMPONENT(GameElementCtrl);

void ElementCtrl::OnDestroy() {
    if (const Ref<GameElementCtrl> registry = GameElementCtrl::Instance()) registry->Remove_One(*this);
}

void GameElementCtrl::Remove_One(const ElementCtrl& element) {
    bool holdsAny = false;
    for (Ref<ElementCtrl>& slot : _Elements) {
        if (slot.Id() == element.Id()) slot = nullptr;
        if (slot) holdsAny = true;
    }
    WakeUp(holdsAny);
}

}  // namespace nv
