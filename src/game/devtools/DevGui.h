// The on-screen buttons and labels of the developer tools: placed in pixels from the top left of the screen,
// as a tool states them, above everything else.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Ref.h"

namespace nv {

class Node;

namespace DevGui {

struct PixelRect {
    float x = 0, y = 0, width = 100, height = 40;
};

// Under the first interface root. Nothing without one.
Ref<Node> Button(const std::string& text, PixelRect rect, Action onClick);

}  // namespace DevGui

}  // namespace nv
