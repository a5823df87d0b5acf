/*
 * Writes tank and fish data into nodes for several windows, and carries out the sale of fish. A
 * Sale is gathered by Of or OfAll, which add up the worth of each slot by currency, and is then
 * carried out by Complete. Its slots are positions in the viewed tank, so it must be completed
 * before that tank or the order of its fish changes.
 */
#include "game/aquarium/windows/AquaWindows.h"

#include <fmt/format.h>

#include "engine/ui/Sprite.h"
#include "game/activities/TimedEvents.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/foundation/tables/GameData.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace AquaWindows {
namespace {

void AddTo(Sale& sale, int slot) {
    const UserAquaData::FishMoney worth = ViewedTank::Worth(slot);
    sale.slots.push_back(slot);
    (worth.isCash ? sale.jewels : sale.gold) += worth.money;
}

}  // namespace

TankPrice::TankPrice(std::string_view tank) {
    const Data_Aquarium* row = GameData::GetAquarium(tank);
    if (!row) return;
    // Gold wins when a row names both: 500 gold and 20 jewels cost 500 gold, while 0 gold and 20
    // jewels cost 20 jewels.
    isCash = row->m_iGoldCount < 1;
    amount = isCash ? row->m_iCashCount : row->m_iGoldCount;
}

void ShowAmount(Node& pill, bool isCash, int amount) {
    pill.Find<Sprite>("icon")->SetSprite(isCash ? "iconJewel" : "iconGold");
    pill.Find<Label>("text")->SetText(std::to_string(amount));
}

void ShowPrice(Node& pill, TankPrice price) {
    ShowAmount(pill, price.isCash, price.amount);
    // Has to follow ShowAmount, which writes the number into the same label.
    if (price.amount < 1) pill.Find<Label>("text")->SetKey("_Free");
}

void ShowTank(Node& card, std::string_view tank) {
    card.FindDescendant("tankIcon")->GetComponent<Sprite>()->SetSprite(TankId::Icon(tank));
    card.FindDescendant("tankName")->GetComponent<Label>()->SetKey(TankId::Base(tank));
}

void ShowFishName(Label& label, const FishingAquaFish& fish) {
    label.SetText(GameData::IsFish(fish.m_strFishID) ? LocalizationFish::Get(fish.m_strFishID) : "?");
    label.SetColor(TargetFishInfo::FishNameColor(fish.m_iGradeFish));
}

void ReportTank(std::string_view tank, std::string_view what) {
    if (OldDataEyesCtrl::OldDataEyes)
        DataEyeSDK::SendDataEyeEvent(fmt::format("水族箱-点击{}{}", LocalizationFish::Get(tank), what));
}

Sale Sale::Of(int slot) {
    Sale sale;
    AddTo(sale, slot);
    return sale;
}

Sale Sale::OfAll(bool grownOnly) {
    Sale sale;
    for (int slot = 0; slot < ViewedTank::Count(); ++slot) {
        if (!grownOnly || UserInfo::AquaData().IsMaxFish(ViewedTank::Id(), slot)) AddTo(sale, slot);
    }
    return sale;
}

void Sale::Complete(const Action& alsoReport) const {
    // Before the trade, so that its save holds the quests' steps too.
    for (const int slot : slots) {
        const FishingAquaFish& fish = *ViewedTank::Fish().at(slot);
        AquaCoreCtrl::Instance->UnloadFish(fish);
        RenwuSystemManager::Instance().UpdateQuest_AquaPushFish(fish.m_strFishID);
    }
    // Runs for an empty sale too; only the trade below is skipped then.
    if (alsoReport) alsoReport();
    if (slots.empty()) return;
    // The doubling is applied here and not in the sums, so a window that shows gold and jewels
    // shows them undoubled. Sums of 100 and 3 are paid as 200 and 6 during the event.
    const int factor = TimedEvents::IsGoldDouble ? 2 : 1;
    MsgManager::SaleAllFish(ViewedTank::Id(), slots, gold * factor, jewels * factor);
}

}  // namespace AquaWindows

}  // namespace nv
