#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Slot.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// A burst of bubbles, for when a fish comes forward or the list closes.
class ViewInner_QiPao : public IViewInner {
public:
    void ShowIt();

private:
    Slot<ParticleSystem> m_particle{this, "bubbles"};
};

}  // namespace nv
