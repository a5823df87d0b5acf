#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Tweener;

// Answers two events of the New Year's clips, which are named after its functions.
class AnimationPlay : public Component {
public:
    void PlayAnim();  // the fireworks
    void StartUpFlay();

private:
    void OnCreate() override;

    Slot<Tweener> m_FlyUp{this, "m_FlyUp"};
};

}  // namespace nv
