#pragma once

#include "engine/scene/Component.h"

namespace nv {
class ClickDad;
class Label;
class Sprite;
}  // namespace nv

// Adjustments of labels for one language. A label with a width shrinks to fit by itself and stops doing
// so once it resizes freely, so reach for these only where a screenshot shows the need.
namespace nv::LocalizeFont {

void SetBtnLbl(Ref<ClickDad> btn, int iFontSize);  // 0 keeps the size
void SetBtnLbl(Ref<Label> lbl);
void SetLblSpace(Ref<Label> lbl, int iSpace);
void SetLblOverFlow(Ref<Label> lbl);
void SetLblOutLine(Ref<Label> lbl);
void SetSignLbl(Ref<Label> lbl);
void SetLblPos(Ref<Label> lbl, Vec3 vec3, bool bNaturalSize);
void SetLblPos(Ref<Node> tm, Vec3 vec3);
void SetLblMakePixelPerfect(Ref<Label> lbl);
void SetLblSize(Ref<Label> lbl, int iSize);
void SetLblSizeW(Ref<Label> lbl, int iWidth, bool bPerfect);
void SetSprSizeW(Ref<Sprite> spr, int iWidth, bool bPerfect);
void SetSprPos(Ref<Sprite> spr, Vec3 vec3);

}  // namespace nv::LocalizeFont
