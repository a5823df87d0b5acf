/*
 * Draws one row of the bag or the shop and reports taps on it. Whether the template has an equip
 * button decides which of the two it is, and the slots of the other kind must then stay untouched.
 * Set only stores the item and the handlers; UpdateOnce draws them, so it must follow Set and be
 * called again after a change. Taps on the row go to the owner's handler, while the equip button
 * posts a bag event.
 */
#include "game/items/windows/ViewItem_Store.h"

#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/items/BagContents.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/BagMarks.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

// Such an item is used up for energy rather than equipped.
bool IsUsable(const StoreBaseItem& item) {
    return item.m_viewItemType == BagViewItemType::Etc && item.m_fDMG != 0;
}

int PlayerLevel() {
    return UserInfo::UserData().Level();
}

}  // namespace

NV_COMPONENT(ViewItem_Store);

void ViewItem_Store::OnCreate() {
    GetComponent<HitArea>()->onClick.Add(this, &ViewItem_Store::OnTap);
    // A shop row has no equip button and ends here. A bag row is expected to have the choose
    // button as well, as it is used without a check.
    if (!m_btnEquip) return;
    m_btnEquip->onClick.Set(this, &ViewItem_Store::_EquipIt);
    m_btnChoose->onClick.Set(this, [this] { _SetDuiState(!isChoose); });
}

void ViewItem_Store::Set(StoreItemPtr data, Handler actJudge, Handler actMark) {
    m_data = std::move(data);
    ActJudge = std::move(actJudge);
    ActMark = std::move(actMark);
}

// Old marks are removed before the redraw and ActMark is asked last, when the row already shows
// its new state. ActMark is called unconditionally, so Set must have supplied it.
void ViewItem_Store::UpdateOnce() {
    _TryClearMark();
    SetBaseAttr();
    SetCount();
    if (m_btnEquip) {
        _RefreshOfBag();
    } else {
        _RefreshOfShop();
    }
    ActMark(this);
}

void ViewItem_Store::_TryClearMark() {
    BagMarks::RemoveFrom(GetNode());
    if (m_btnEquip) BagMarks::RemoveFrom(m_btnEquip->GetNode());
}

void ViewItem_Store::SetBaseAttr() {
    const StoreBaseItem& item = *m_data;
    const bool isItem = item.m_shopPlace == BagSlotType::Item;
    m_face->GetNode().SetActive(isItem);
    // A negative id gets one star whatever its grade: grade 4 with id -1 shows one star in the
    // frame of grade 4.
    m_face->Init(item.m_strTuBiao, item.m_nGrade, item.m_nPropUID < 0 ? 1 : item.m_nGrade);
    m_name->SetText(isItem ? PropCommon::DisplayPropName(item.m_strPropID, item.m_nUpg) : "");
    m_name->SetColor(StoreInfo::GradeColor(item.m_nGrade));
}

// Items that are not used up show no number. Others show an amount, which is the quantity per
// purchase in the shop and the quantity owned in the bag. Gear shows its durability, with the
// maximum only if m_bFix is set: 30 of 50 reads "30/50", otherwise "30".
void ViewItem_Store::SetCount() {
    const StoreBaseItem& item = *m_data;
    const bool inShop = item.m_viewType == BagViewType::Shop;
    if (!item.m_bXiaoHaoPin) {
        m_duration->SetText("");
    } else if (!item.IsRodOrReel()) {
        m_duration->SetText(Format("x{0}", inShop ? item.m_nBuyAmount : item.m_nHaveAmount));
    } else {
        m_duration->SetText(Format(item.m_bFix ? "{0}/{1}" : "{0}", item.m_nNaiJiu, item.m_nMaxNaiJiu));
    }
}

// ---- In the bag

void ViewItem_Store::_RefreshOfBag() {
    m_new->SetActive(m_data->m_bNewProp);
    MarkOnEquip();
    SetBuySlot();
    // Every redraw ends a selection: the choose button disappears and the tick is cleared.
    _SetChooseBtnState(false);
    _SetDuiState(false);
}

// Decides first whether the row has an equip action at all, then which text and state the button
// gets. The result is kept in m_hasEquipAction, so that a later ShowEquipButton(true) cannot bring
// the button back on an empty row or on an equipped Etc item that is not a drug.
void ViewItem_Store::MarkOnEquip() {
    const StoreBaseItem& item = *m_data;
    const bool equipped = UserInfo::Instance().IsEquipOn(item.m_viewItemType, item.m_nPropUID);
    const bool isEtc = item.m_viewItemType == BagViewItemType::Etc;
    const bool isDrink = PropCommon::IsExistProp(PropType::PT_Drug, item.m_strPropID);
    m_hasEquipAction = item.m_nPropUID != 0 && !(equipped && isEtc && !isDrink);
    ShowEquipButton(true);

    const auto offer = [this](std::string key, bool enabled) {
        m_btnEquip->Sprite()->SetSprite(enabled ? "buttonSmallGreen" : "buttonSmallGrey");
        m_btnEquip->Text()->SetKey(std::move(key));
        m_btnEquip->SetIsEnabled(enabled);
    };
    // This check comes before the one on level, so worn gear reads as equipped even if its level
    // is above the player's. Worn gear disables the button; an equipped Etc item keeps it enabled
    // for release.
    if (equipped) return offer(isEtc ? "_BagRelease" : "_Shop_Equiped", isEtc);
    if (PlayerLevel() < item.m_nLv) return offer("_LvNotEnough", false);
    offer(IsUsable(item) ? "_Shop_use" : "_Shop_Equip", true);
}

void ViewItem_Store::SetBuySlot() {
    const BagSlotType kind = m_data->m_shopPlace;
    const bool isFree = kind == BagSlotType::Nil || kind == BagSlotType::NilMerge;
    m_lblFreeSlot->GetNode().Parent()->SetActive(isFree);
    m_lblFreeSlot->SetText(m_data->m_strQuanCheng);
    m_bgOnBuySlot->SetActive(kind == BagSlotType::Extend || kind == BagSlotType::Max);
    m_lblBuySlot->SetKey(kind == BagSlotType::Max ? "_BagSlotMax" : "_ExpandBagSpace");
}

void ViewItem_Store::ShowEquipButton(bool shown) {
    m_btnEquip->GetNode().SetActive(shown && m_hasEquipAction);
}

void ViewItem_Store::_SetChooseBtnState(bool shown) {
    m_btnChoose->GetNode().SetActive(shown);
}

void ViewItem_Store::_SetDuiState(bool chosen) {
    isChoose = chosen;
    m_tDui->SetActive(chosen);
}

// ---- In the shop

void ViewItem_Store::_RefreshOfShop() {
    // Only items other than rods and reels lock the whole row by chest level. OnTap reads the
    // flag, so it has to be renewed at each redraw.
    m_etcLocked = !m_data->IsRodOrReel() && PlayerLevel() < m_data->m_nOpenChestLv;
    m_bgOnLock->SetActive(m_etcLocked);
    m_goCost1->SetActive(!m_etcLocked);
    // Starts hidden, as only SetCost may show the second price.
    m_goCost2->SetActive(false);
    if (m_etcLocked) {
        m_lblLockLevel->SetText(LocalizationFish::Get("*LevelLimit_Available", m_data->m_nOpenChestLv));
    } else if (m_data->m_bLinkBox) {
        SetCheckFromChest();
    } else {
        SetCost();
    }
}

// The second price appears only when the level suffices and the item has both prices. The quest
// texts must come after ShowPrices, which would overwrite them; calling ShowPrices alone later
// brings the real prices back.
void ViewItem_Store::SetCost() {
    const StoreBaseItem& item = *m_data;
    const bool withinLevel = PlayerLevel() >= item.m_nLv;
    m_sprCost1_LockIcon->SetActive(!withinLevel);
    m_sprCost1_Icon->SetSprite(item.m_nGoldPrice > 0 ? "iconGold" : "iconJewel");
    m_goCost2->SetActive(withinLevel && item.m_nGoldPrice > 0 && item.m_nJewelPrice > 0);
    ShowPrices();
    if (withinLevel && BagContents::IsQuestOffer(item)) {
        m_lblCost1_Price->SetText(LocalizationFish::Get("_Quest_ShopFree") + "   ");
        m_lblCost2_Price->SetKey("_Free");
    }
}

// The first label prefers gold: 500 gold and 20 jewels give "500" and "20". With 0 gold and 1200
// jewels, the first label shows the jewels as "1,200", matching the icon chosen in SetCost.
void ViewItem_Store::ShowPrices() {
    const std::string jewels = Format("{0:n0}", m_data->m_nJewelPrice);
    const bool onlyJewels = m_data->m_nGoldPrice <= 0 && m_data->m_nJewelPrice > 0;
    m_lblCost1_Price->SetText(onlyJewels ? jewels : Format("{0}", m_data->m_nGoldPrice));
    m_lblCost2_Price->SetText(jewels);
}

// In place of a price: one chest.
void ViewItem_Store::SetCheckFromChest() {
    m_sprCost1_Icon->SetSprite("iconChest");
    m_lblCost1_Price->SetText("1");
    m_sprCost1_LockIcon->SetActive(PlayerLevel() < m_data->m_nBoxLv);
}

// ---- Taps

void ViewItem_Store::OnTap() {
    // Locked shop rows and Nil slots ignore taps. NilMerge, the other free kind, still reaches the
    // handler.
    if (!m_etcLocked && m_data->m_shopPlace != BagSlotType::Nil) ActJudge(this);
}

// Usable items post the event for use, all others the one for equipping. The latter is also posted
// when the button offers release, so the receiver has to tell the two cases apart.
void ViewItem_Store::_EquipIt() {
    const bool usable = IsUsable(*m_data);
    if (usable && PropCommon::IsExistProp(PropType::PT_Drug, m_data->m_strPropID)) DD::Old("出售—点击出售");
    PostBagDetailEvent(usable ? BagDetailEvent::user : BagDetailEvent::EquipIt, m_data);
}

}  // namespace nv
