/*
 * Shows one fish with its present worth, then sells it or leads back to it. The slot kept by Show
 * is the only link to the fish, so the tank must not change while the dialog is open.
 */
#include "game/aquarium/windows/ViewTiny_SaleFish.h"

#include <string>

#include "game/activities/TimedEvents.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/foundation/tables/GameData.h"
#include "game/platform/DataEyeSDK.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewTiny_SaleFish);

void ViewTiny_SaleFish::Show(int slot) {
    m_nID = slot;
    const std::string& species = ViewedTank::Fish().at(slot)->m_strFishID;
    // A species that the tables do not know is called "?" and leaves the portrait as it was.
    const bool known = GameData::IsFish(species);
    descLabel->SetText(
        LocalizationFish::Get("_Aqua_SellFishDESC", known ? LocalizationFish::Get(species) : "?"));
    if (known) m_portrait->SetSprite(species);
    const UserAquaData::FishMoney worth = ViewedTank::Worth(slot);
    AquaWindows::ShowAmount(*m_price, worth.isCash, worth.money);
    GoldDouble->SetActive(TimedEvents::IsGoldDouble);

    btnSale->onClick.Set(this, &ViewTiny_SaleFish::SaleButtonClick);
    btnClose->onClick.Set(this, &ViewTiny_SaleFish::OnTinyEscape);
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_SaleFish::SaleButtonClick() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The sale comes before the refresh, because the drawer's cells are built from the fish that
    // remain.
    AquaWindows::Sale::Of(m_nID).Complete();
    DD::Old("水族箱触发事件", "出售鱼");
    Out();
    ViewInner_Aquarium::Instance->UpdateItem();
}

void ViewTiny_SaleFish::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
    // Opens the drawer again and selects the same slot, which still holds the fish as nothing was
    // sold.
    ViewInner_InAqua::Instance->ReturnTo(m_nID);
}

}  // namespace nv
