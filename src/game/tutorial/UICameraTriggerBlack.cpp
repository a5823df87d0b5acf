#include "game/tutorial/UICameraTriggerBlack.h"

#include "engine/core/NotYet.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/Singleton.h"

namespace nv {

NV_COMPONENT(UICameraTriggerBlack);

Ref<UICameraTriggerBlack> UICameraTriggerBlack::Instance() {
    NotYet("UICameraTriggerBlack::Instance");
    return SingleMono<UICameraTriggerBlack>::Instance();
}

void UICameraTriggerBlack::WeXo_InitMainSprite(Ref<Sprite>) {
    NotYet("UICameraTriggerBlack::WeXo_InitMainSprite");
}

}  // namespace nv
