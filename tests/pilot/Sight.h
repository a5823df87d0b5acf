#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace nv {
class Label;
}

// What a player can see and reach on the screen now. A path is the tail of a node's path, in which
// "(Clone)" may be left out and "**" stands for any number of nodes. Points and rectangles are
// pixels of the screenshot, from its top left.
namespace nv::Sight {

// The topmost visible node with this path: one that draws something on the screen, takes taps there,
// or has such a node below it.
Ref<Node> Find(std::string_view path);

// The text of that node's label, or of the first one below it. Empty if there is none.
std::string TextOf(std::string_view path);

// Where a finger reaches that node, if anywhere.
std::optional<Vec2> PointToPress(std::string_view path);
std::string WhyNotPressable(std::string_view path);

// One point for each control that a finger can reach.
std::vector<Vec2> PressablePoints();

// The visible nodes, one to a line, with text and rectangle; all, or those below one path.
std::string Tree(std::string_view path = {});

// The visible labels that overflow their box, have shrunk too far or lack a glyph.
std::vector<std::string> TextFaults();

// What is wrong with one label's text, in those terms; empty if nothing.
std::string FaultOf(const Label& label);

// Between a point of the screenshot and the engine's, whose origin is at the bottom.
Vec2 Flipped(Vec2 point);

}  // namespace nv::Sight
