#pragma once

#include "bake/sounds/Track.h"
#include "engine/scene/Element.h"

namespace nv::bake {

// Performs a <Sound>, with the voices and parts that `shared` holds. docs/sounds.md has the
// elements. A fault is a TemplateError.
Track Perform(const Element& sound, const Element& shared);

}  // namespace nv::bake
