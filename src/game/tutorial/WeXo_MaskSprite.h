#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Makes a press of its button close the dark in on what the guide means: at level 6, on the way to the
// second place, and in the second run of the game.
class WeXo_MaskSprite : public Component {
    void OnStart() override;
};

// The same on the first trip, with the overlay's own bands.
class WeXo_FirstMaskSprite : public Component {
    void OnStart() override;
};

}  // namespace nv
