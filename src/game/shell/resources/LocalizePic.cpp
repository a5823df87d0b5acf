/*
 * Sizes sprites to a given width or to a share of their natural width. The share is one static
 * ratio for all sprites, so _FitWidth has to run before the SetSprSize calls that should use it.
 */
#include "game/shell/resources/LocalizePic.h"

#include "engine/ui/Sprite.h"
#include "game/shell/resources/Lang.h"

namespace nv {
namespace {

constexpr float kLatinFitRatio = 0.72f;

}  // namespace

void LocalizePic::MakePiexlPerfect(Ref<Sprite> spr) {
    spr->UseNaturalSize();
}

void LocalizePic::SetSprSize(Ref<Sprite> spr, bool bFitRadio, int iWidth) {
    // Starting from the natural width keeps repeated calls from shrinking the sprite further: 205
    // at a ratio of 0.72 gives 147 each time. In this case iWidth is ignored.
    if (bFitRadio) spr->UseNaturalSize();
    spr->SetWidth(static_cast<float>(bFitRadio ? TruncToInt(spr->Width() * _fFitRadio) : iWidth));
}

void LocalizePic::AssignSprSize(Ref<Sprite> spr, int iWidth, bool bPerfect) {
    if (bPerfect) spr->UseNaturalSize();
    spr->SetWidth(static_cast<float>(iWidth));
}

void LocalizePic::SetSprPos(Ref<Sprite> spr, Vec3 vec3) {
    spr->GetNode().SetLocalPosition(vec3);
}

void LocalizePic::SetSprAspect(Ref<Sprite> spr) {
    // The width is saved before the natural size replaces it: a width of 100 and a natural 200 by
    // 80 give 100 by 40. A natural width of 0 skips the division.
    const float width = spr->Width();
    spr->UseNaturalSize();
    if (spr->Width() > 0) spr->SetSize(spr->Size() * (width / spr->Width()));
}

void LocalizePic::_FitWidth() {
    if (Lang::eLan() == Language::Lan_English || Lang::eLan() == Language::Lan_Indonesia)
        _fFitRadio = kLatinFitRatio;
}

}  // namespace nv
