/*
 * Shared drawing and tap handling for the gear and drink buttons. A tap goes to the owner's
 * callback first and then, in a challenge only, closes the open ViewTiny_TiggerStartFishShow. The
 * challenge flag is read at the moment of drawing or tapping, so a slot drawn before the flag
 * changes keeps its look until it is drawn again.
 */
#include "game/items/windows/EquipSlotButton.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/items/StoreInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

void EquipSlotButton::OnCreate() {
    m_btn->onClick.Set(this, &EquipSlotButton::OnTap);
}

void EquipSlotButton::ShowIcon(const std::string& iconName, int star, bool unusedInChallenge) {
    const bool isGrey = unusedInChallenge && TUI_WorldSphere::sm_bChallenge;
    m_icon->SetSpriteName(iconName);
    m_icon->GetPicture()->SetGrey(isGrey);
    m_star->SetSprite(isGrey ? "equipGray" : StoreInfo::GradeSprite(star));
}

void EquipSlotButton::OnTap() const {
    m_callBack();
    if (!TUI_WorldSphere::sm_bChallenge) return;
    const Ref<UI_InGame> view = UI_InGame::Existing();
    // While the fail view is running, the other window stays open.
    if (view && view->m_fail->RunningByActive()) return;
    if (const auto fishShow = SingleView<ViewTiny_TiggerStartFishShow>::Existing()) fishShow->Close();
}

}  // namespace nv
