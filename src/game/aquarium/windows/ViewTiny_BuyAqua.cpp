/*
 * One dialog serves both buying a tank and expanding it, and IsExpansion tells which by asking
 * whether the player owns m_strAquaID. Offer turns away tanks that cannot grow, Init fills in the
 * texts and the price, and YesButtonClick starts the matching trade. The trade's callback,
 * OnExpanded or OnBought, then reports, saves and closes. An expanded tank gets a new id, so the
 * id in hand matters at each step.
 */
#include "game/aquarium/windows/ViewTiny_BuyAqua.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Ref.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/foundation/tables/GameData.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr int kCapacityStep = 2;  // what each size step adds, as the tables have it

}  // namespace

NV_COMPONENT(ViewTiny_BuyAqua);

void ViewTiny_BuyAqua::Offer(std::string tank) {
    // Only an owned tank can be turned away here. One not yet owned is offered for sale whatever
    // its size.
    if (UserInfo::AquaData().IsUserInclude(tank) && !TankId::CanExpand(tank)) return;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    const Ref<ViewTiny_BuyAqua> dialog = SingleView<ViewTiny_BuyAqua>::Instance();
    dialog->Init(std::move(tank));
    dialog->In();
}

bool ViewTiny_BuyAqua::IsExpansion() const {
    return UserInfo::AquaData().IsUserInclude(m_strAquaID);
}

AquaWindows::TankPrice ViewTiny_BuyAqua::Price() const {
    // Each size has its own id and price, so an expansion costs what is listed under the next id,
    // while a purchase costs what is listed under the tank's own.
    return AquaWindows::TankPrice(IsExpansion() ? UserAquaData::GetNextAquaID(m_strAquaID) : m_strAquaID);
}

void ViewTiny_BuyAqua::Init(std::string tank) {
    m_strAquaID = std::move(tank);
    btnYes->onClick.Set(this, &ViewTiny_BuyAqua::YesButtonClick);
    btnClose->onClick.Set(this, &ViewTiny_BuyAqua::OnTinyEscape);
    AquaWindows::ShowTank(GetNode(), m_strAquaID);
    AquaWindows::ShowPrice(*m_price, Price());

    const Data_Aquarium& row = *GameData::GetAquarium(m_strAquaID);
    m_capacities->SetActive(IsExpansion());
    desLabel->GetNode().SetActive(!IsExpansion());
    m_lblTitle->SetKey(IsExpansion() ? "_Aqua_ExpandTitle" : "_Aqua_BuyTitle");
    if (IsExpansion()) {
        nowCountLabel->SetText(
            Format("{0}: {1}", LocalizationFish::Get("Aqua_ItemCapacity"), row.m_iMaxCount));
        // The next capacity is worked out, not read from the next size's row: 10 now shows 12. The
        // step must therefore agree with the tables.
        nextCountLabel->SetText(std::to_string(row.m_iMaxCount + kCapacityStep));
        promptLabel->SetText(LocalizationFish::Get("_Aqua_ItemCapacityMax", TankId::kLargestCapacity));
    } else {
        // The bonus is stored as a fraction and shown as a whole percentage: 0.15 becomes 15.
        desLabel->SetText(
            LocalizationFish::Get("_Aqua_Item", row.m_iMaxCount, RoundToInt(row.m_fGrowthBonus * 100)));
        promptLabel->SetKey("_Aqua_ItemIsBuy");
    }
}

void ViewTiny_BuyAqua::YesButtonClick() {
    const AquaWindows::TankPrice price = Price();
    AquaWindows::ReportTank(m_strAquaID, IsExpansion() ? "扩充付费" : "购买付费");
    if (IsExpansion()) {
        MsgManager::IncreaseAquaSize(m_strAquaID, price.isCash, price.amount,
                                     [this](std::string newId) { OnExpanded(newId); });
    } else {
        MsgManager::BuyAqua(m_strAquaID, price.isCash, price.amount, [this] { OnBought(); });
    }
}

void ViewTiny_BuyAqua::OnExpanded(const std::string& newId) {
    DD::Old("水族箱--成功扩充");
    // Looked up under the id that the trade handed back, since the price of a size is listed under
    // that size's own id.
    const AquaWindows::TankPrice paid(newId);
    UmengSDK::UseVirtualMoney(paid.isCash ? UmengSDK::extension_aqua_jewel : UmengSDK::extension_aqua_gold, 1,
                              paid.amount);
    UserInfo::SaveNow("expandaqua");

    // The list of tanks to move to can expand one that is not being viewed, and then the view must
    // stay where it is. For the viewed tank the id changes before the refresh, so that the refresh
    // finds the new size.
    if (TankId::Base(newId) == TankId::Base(ViewedTank::Id())) Data_AquaCur::SetCurAquaID(newId);
    // There is no aquarium view to refresh when the offer was made while fishing.
    if (ViewInner_Aquarium::Instance) ViewInner_Aquarium::Instance->UpdateItem();
    CommonUIReminder::ShowCommonMark("_Aqua_ExpandSuc");
    OnTinyEscape();
}

void ViewTiny_BuyAqua::OnBought() {
    DD::Old("水族箱", "成功购买-" + m_strAquaID);
    AchievementInfo::RefreshAchvBuyAqua();
    UserInfo::SaveNow("buyaqua");
    // Priced by the tank's own id and not through Price(), which gives the next size's price for a
    // tank that is owned.
    UmengSDK::UseVirtualMoney(LocalizationFish::Get(TankId::Base(m_strAquaID)), 1,
                              AquaWindows::TankPrice(m_strAquaID).amount);

    CommonUIReminder::ShowCommonMark("_Aqua_BuySuc");
    OnTinyEscape();
    if (ViewInner_Aquarium::Instance) ViewInner_Aquarium::Instance->Enter(m_strAquaID);
}

void ViewTiny_BuyAqua::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

}  // namespace nv
