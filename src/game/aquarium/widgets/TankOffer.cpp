/*
 * Shows a tank with its price and trades it when confirmed. Init of a derived dialog passes the
 * tank and the row that prices it to ShowOffer, which keeps the id, currency and amount that
 * Confirm later sends.
 */
#include "game/aquarium/widgets/TankOffer.h"

#include <utility>

#include "game/aquarium/UserAquaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(UI_BuyAquarium);
NV_COMPONENT(View_AquaIncreaseSize);

void TankOffer::Show() {
    btnYes->onClick.Set(this, &TankOffer::Confirm);
    btnClose->onClick.Set(this, &TankOffer::OnTinyEscape);
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void TankOffer::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

void TankOffer::ShowOffer(const std::string& tank, const Data_Aquarium& pricedBy) {
    m_strAquaID = tank;
    // Cash wins when a row has both: 20 cash and 5000 gold costs 20 cash.
    m_bCash = pricedBy.m_iCashCount >= 1;
    m_nPrice = m_bCash ? pricedBy.m_iCashCount : pricedBy.m_iGoldCount;
    m_summary->Init(tank);
    m_price->UpdateIt(m_bCash, m_nPrice);
}

void UI_BuyAquarium::Init(const std::string& tank, Action onBought) {
    m_CallBack = std::move(onBought);
    // The tank must have a row in the table.
    ShowOffer(tank, *GameData::dicAquarium.At(tank));
    textTitle->SetKey("_BuyAqua_Title");
    textContent->SetKey("_BuyAqua_NewDESC");
}

void UI_BuyAquarium::Confirm() {
    MsgManager::BuyAqua(m_strAquaID, m_bCash, m_nPrice, [this] {
        // Called before closing, since this dialog is marked to be destroyed on close and owns the
        // callback.
        m_CallBack();
        OnTinyEscape();
    });
}

void View_AquaIncreaseSize::Init(const std::string& tank, Callback<std::string> onExpanded) {
    m_CallBack = std::move(onExpanded);
    const Data_Aquarium& next = *GameData::dicAquarium.At(UserAquaData::GetNextAquaID(tank));
    // The tank keeps its present id while the next size sets the price.
    ShowOffer(tank, next);
    textTitle->SetKey("_AddSlot");
    // The places gained: from 15 to 20 it says 5.
    textContent->SetText(
        LocalizationFish::Get("_BuyAqua_SlotDesc1", next.m_iMaxCount - UserAquaData::GetAquaMaxSize(tank)));
    textSubContent->SetText(LocalizationFish::Get("_BuyAqua_SlotDesc2", next.m_iMaxCount));
}

void View_AquaIncreaseSize::Confirm() {
    MsgManager::IncreaseAquaSize(m_strAquaID, m_bCash, m_nPrice, [this](std::string newId) {
        m_CallBack(newId);
        OnTinyEscape();
    });
}

}  // namespace nv
