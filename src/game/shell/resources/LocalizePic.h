#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Sprite;

enum class LocalizeAtlasType { Atlas_A, Atlas_B, Atlas_C, Atlas_D, Atlas_E };

// What windows do to their pictures for the current language.
class LocalizePic : public Component {
public:
    // A sprite finds its language's atlas by itself, so there is nothing to select.
    static void SelectAtlas(Ref<Sprite>, LocalizeAtlasType) {}
};

}  // namespace nv
