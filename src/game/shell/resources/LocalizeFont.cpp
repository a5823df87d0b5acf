/*
 * Small adjustments to labels and sprites, applied directly to the widget that is passed in. The
 * button presets combine SetLblOverFlow, SetLblSpace and SetLblOutLine, and sprite widths are
 * handed on to LocalizePic. Nothing is remembered between calls, so where two of them set the same
 * property the later one wins.
 */
#include "game/shell/resources/LocalizeFont.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/resources/LocalizePic.h"

namespace nv::LocalizeFont {
namespace {

constexpr Color kOutline{0.04f, 0.16f, 0.28f, 1};
constexpr Color kNoEffect{0, 0, 0, 0};
constexpr float kSignFontSize = 20;
constexpr Vec3 kSignPosition{0, 40, 0};

}  // namespace

void SetBtnLbl(Ref<ClickDad> btn, int iFontSize) {
    const Ref<Label> lbl = btn->Text();
    SetLblOverFlow(lbl);
    SetLblSpace(lbl, 1);
    if (iFontSize != 0) lbl->SetFontSize(static_cast<float>(iFontSize));
}

void SetBtnLbl(Ref<Label> lbl) {
    SetLblOverFlow(lbl);
    SetLblSpace(lbl, 1);
    SetLblOutLine(lbl);
}

void SetLblSpace(Ref<Label> lbl, int iSpace) {
    // Only the horizontal gap changes; the vertical one is read back and kept.
    lbl->SetSpacing({iSpace, lbl->Spacing().y});
}

void SetLblOverFlow(Ref<Label> lbl) {
    lbl->SetOverflow(Overflow::ResizeFreely);
    lbl->UseNaturalSize();
}

void SetLblOutLine(Ref<Label> lbl) {
    lbl->SetOutline(kOutline);
}

void SetSignLbl(Ref<Label> lbl) {
    lbl->SetOutline(kNoEffect);
    lbl->SetShadow(kNoEffect);
    lbl->SetFontSize(kSignFontSize);
    lbl->GetNode().SetLocalPosition(kSignPosition);
    lbl->SetOverflow(Overflow::ResizeFreely);
    lbl->SetColor(kBlack);
}

void SetLblPos(Ref<Label> lbl, Vec3 vec3, bool bNaturalSize) {
    lbl->GetNode().SetLocalPosition(vec3);
    // Besides the size this changes the overflow mode, which SetLblMakePixelPerfect leaves alone.
    if (bNaturalSize) SetLblOverFlow(lbl);
}

void SetLblPos(Ref<Node> tm, Vec3 vec3) {
    tm->SetLocalPosition(vec3);
}

void SetLblMakePixelPerfect(Ref<Label> lbl) {
    lbl->UseNaturalSize();
}

void SetLblSize(Ref<Label> lbl, int iSize) {
    // The font size goes first, so that the natural size is taken with the new one.
    lbl->SetFontSize(static_cast<float>(iSize));
    lbl->UseNaturalSize();
}

void SetLblSizeW(Ref<Label> lbl, int iWidth, bool bPerfect) {
    // The natural size brings a width of its own, so the requested width has to be set after it.
    if (bPerfect) lbl->UseNaturalSize();
    lbl->SetWidth(static_cast<float>(iWidth));
}

void SetSprSizeW(Ref<Sprite> spr, int iWidth, bool bPerfect) {
    LocalizePic::AssignSprSize(spr, iWidth, bPerfect);
}

// Unlike LocalizePic::SetSprPos, this also returns the sprite to its natural size, replacing a
// width set earlier.
void SetSprPos(Ref<Sprite> spr, Vec3 vec3) {
    spr->GetNode().SetLocalPosition(vec3);
    spr->UseNaturalSize();
}

}  // namespace nv::LocalizeFont
