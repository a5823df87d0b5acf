/*
 * Subscribes to the events of the Animation on the same node and passes two of them on by exact
 * name.
 */
#include "game/presentation/WorldUpSound.h"

#include "engine/render/Animation.h"

namespace nv {

NV_COMPONENT(WorldUpSound);

void WorldUpSound::OnCreate() {
    const Ref<Animation> animation = GetComponent<Animation>();
    if (!animation) return;
    animation->onEvent.Add(this, [this](const std::string& name) {
        if (name == "PiPiPi") PiPiPi();
        if (name == "Boom") Boom();
    });
}

}  // namespace nv
