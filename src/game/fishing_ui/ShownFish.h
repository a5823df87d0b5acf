// A fish's model among the widgets of a window.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace nv::ShownFish {

// Swimming gently on the spot, 1 long and heading into the screen. Empty when there is no model.
Ref<Node> Create(std::string_view fishId, Ref<Node> parent, int renderQueue);

Ref<Node> CreateBubbles(Ref<Node> parent, Vec3 position, int renderQueue);

}  // namespace nv::ShownFish
