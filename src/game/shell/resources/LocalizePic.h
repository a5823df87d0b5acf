#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

class Sprite;

enum class LocalizeAtlasType { Atlas_A, Atlas_B, Atlas_C, Atlas_D, Atlas_E };

// What windows do to their pictures for the current language. "Perfect" is the sprite's natural size.
class LocalizePic {
public:
    // All languages share the atlases, so there is nothing to select.
    static void SelectAtlas(Ref<Sprite>, LocalizeAtlasType) {}

    static std::string SelelctTexPath() { return "Texture/Localization/"; }
    static std::string SelectActivityPath() { return "Texture/Activity/"; }

    static void MakePiexlPerfect(Ref<Sprite> spr);
    static void SetSprSize(Ref<Sprite> spr, bool bFitRadio, int iWidth);
    static void AssignSprSize(Ref<Sprite> spr, int iWidth, bool bPerfect);
    static void SetSprPos(Ref<Sprite> spr, Vec3 vec3);
    static void SetSprAspect(Ref<Sprite> spr);  // gives it the height that suits its width

    // Narrows what SetSprSize fits, for the languages written in Latin letters.
    static void _FitWidth();

private:
    static inline float _fFitRadio = 1;
};

}  // namespace nv
