#pragma once

#include <optional>

#include "engine/ui/Box.h"

namespace nv {

class Node;

// What a player sees under a node, in world units: what is drawn and not faded out, a label by its printed
// words (its box may be far wider). None where nothing is.
std::optional<Box> SeenBoxOf(const Node& node);

}  // namespace nv
