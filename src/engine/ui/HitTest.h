#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

// Questions about where the interface is on the screen. Screen points are pixels from the bottom left.
// None of them needs a frame to have been drawn.
namespace nv {

class Camera;
class HitArea;
class Widget;

// The node that a finger at this point would press. Cameras are asked from the highest depth down;
// for each, the topmost hit area wins, and else the nearest 3D collider.
Ref<Node> HitTest(Vec2 screenPoint);

// The camera of the highest depth that draws this node to the screen, if any.
Ref<Camera> CameraFor(const Node& node);

// Where a screen point falls on the node's own xy plane; nothing if it cannot be told.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);

// What shows of the node's hit area, else of its widget, else of all widgets below it, after clipping
// by panels and by the screen. Nothing if it is inactive, faded out or out of sight.
std::optional<Rect> ScreenRect(const Node& node);

// All that have a ScreenRect, back to front within each root.
std::vector<Ref<Widget>> VisibleWidgets();
std::vector<Ref<HitArea>> VisibleHitAreas();

}  // namespace nv
