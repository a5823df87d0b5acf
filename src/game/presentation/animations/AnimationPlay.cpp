/*
 * Connects two animation events to the fireworks and to a fly-up tween; a node without an
 * Animation gets no subscription.
 */
#include "game/presentation/animations/AnimationPlay.h"

#include "engine/render/Animation.h"
#include "engine/tween/Tweener.h"
#include "game/activities/windows/ViewTiny_IgniteFireWork.h"

namespace nv {

NV_COMPONENT(AnimationPlay);

void AnimationPlay::OnCreate() {
    const Ref<Animation> clips = GetComponent<Animation>();
    if (!clips) return;
    clips->onEvent.Add(this, [this](const std::string& name) {
        if (name == "PlayAnim") PlayAnim();
        if (name == "StartUpFlay") StartUpFlay();
    });
}

void AnimationPlay::PlayAnim() {
    ViewTiny_IgniteFireWork::StartCorAnimPlay();
}

// The tween needs both its node active and itself enabled, so either may be off in the scene until
// the event arrives.
void AnimationPlay::StartUpFlay() {
    m_FlyUp->GetNode().SetActive(true);
    m_FlyUp->SetEnabled(true);
}

}  // namespace nv
