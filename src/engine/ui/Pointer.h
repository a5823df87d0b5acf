#pragma once

#include "engine/scene/Component.h"

// Hands the finger to the nodes under it, once a frame, and tells listeners about the touch in hand.
namespace nv::Pointer {

// In screen pixels from the bottom left.
Vec2 Position();

// The node on which the finger went down, until the release has been handled.
Ref<Node> Pressed();

// While a release is handled: the node under the finger. Empty if the touch has scrolled a list, so
// that scrolling never counts as a tap.
Ref<Node> ReleasedOver();

bool IsDragging();

// Whether this touch is moving a scroll view.
bool IsScrolling();

}  // namespace nv::Pointer
