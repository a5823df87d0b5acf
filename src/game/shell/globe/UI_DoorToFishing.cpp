/*
 * Connects a door's button to its lock notice, and the notice's own button to hiding it again.
 */
#include "game/shell/globe/UI_DoorToFishing.h"

#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

NV_COMPONENT(UI_DoorToFishing);
NV_COMPONENT(ViewTiny_DoorLock);

void ViewTiny_DoorLock::OnCreate() {
    m_btnOut->onClick.Set(this, &ViewTiny_DoorLock::ClickOut);
}

void UI_DoorToFishing::OnCreate() {
    m_btnEnter->onClick.Add(this, &UI_DoorToFishing::ClickGo);
}

// Only the picture changes: a gray button still brings up the notice.
void UI_DoorToFishing::GoBtnEnable(bool isEnable) {
    m_btnEnter->m_strDefault = isEnable ? "btnBgBlue" : "btnBgGray";
    m_btnEnter->Sprite()->SetSprite(m_btnEnter->m_strDefault);
}

}  // namespace nv
