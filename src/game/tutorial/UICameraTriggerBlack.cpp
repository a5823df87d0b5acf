/*
 * Draws the guides' darkness after the interface camera has rendered, so that it lies over what
 * that camera drew. Guides set the cut-out and start the bands through the shared instance; the
 * drawing here follows on each render.
 */
#include "game/tutorial/UICameraTriggerBlack.h"

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

NV_COMPONENT(UICameraTriggerBlack);

Ref<UICameraTriggerBlack> UICameraTriggerBlack::Instance() {
    return PreStart::Instance()->UI_camera->GetNode().GetOrAddComponent<UICameraTriggerBlack>();
}

void UICameraTriggerBlack::Describe(Fields& fields) {
    fields("WeXo_Draw_Hide", WeXo_Draw_Hide);
    fields("WeXo_Draw_Line", WeXo_Draw_Line);
    fields("LineStartPos", LineStartPos);
    fields("LineEndPos", LineEndPos);
}

void UICameraTriggerBlack::OnCreate() {
    GetComponent<Camera>()->afterRender.Add(this, &UICameraTriggerBlack::Draw);
}

void UICameraTriggerBlack::Draw(Overlay& overlay) {
    // The bands advance whatever the two switches say, so a tap can close the dark in while the
    // standing mask is off.
    m_bands.Advance(overlay);
    if (WeXo_Draw_Hide) m_bands.Draw(overlay, 1);
    if (WeXo_Draw_Line) overlay.ScreenLine(LineStartPos, LineEndPos, WeXo_MaterialLine);
}

}  // namespace nv
