/*
 * Fills a popup with the rod, reel, line and lure in use, shows the details of the one picked, and
 * starts purchases and repairs for it. Show draws the row and hands over to switchEquip, which
 * sets m_nItemUID and reads m_data from it; the texts, buttons and trades then work from that
 * copy, so it has to be read first. Trades pass through a dialog to StandardTrade, whose reply
 * comes back to a lambda.
 */
#include "game/items/windows/View_InGameEquipInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/devtools/DebugSwitch.h"
#include "game/items/BagContents.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/SaveData_EquipOnEquip.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv {

namespace {

using Kind = BagViewItemType;

// A position here is also the position in m_row, for the icon and for the click: slot 2 draws the
// line in use and picks Kind::Line. A fifth slot in the layout would make kRow.at(4) throw
// std::out_of_range, so the two must grow together.
constexpr std::array kRow{Kind::Rod, Kind::Reel, Kind::Line, Kind::Lure};
constexpr float kCloseLockSeconds = 0.2f;
constexpr float kBuyLockSeconds = 0.5f;
constexpr float kRepairLockSeconds = 0.1f;

// An empty result means that the kind has no slot among these four, not that nothing is worn
// there; whether a uid still leads to an item is settled by ItemOf.
std::optional<int64_t> EquippedUid(Kind kind) {
    const SaveData_EquipOnEquip& worn = UserInfo::UserData().m_EquipOnEquip;
    switch (kind) {
        case Kind::Rod: return worn.m_nRodUID;
        case Kind::Reel: return worn.m_nReelUID;
        case Kind::Line: return worn.m_nLineUID;
        case Kind::Lure: return worn.m_nBaitUID;
        default: return {};
    }
}

// One that has been used up reads as an empty slot.
StoreBaseItem ItemOf(int64_t uid) {
    const GeneralProp* owned = UserInfo::Instance().GetProp(uid);
    const StoreItemPtr item = owned ? BagContents::OwnedItem(*owned) : nullptr;
    // The item is returned by value, so a caller holds a snapshot and has to call again to see a
    // later change.
    return item ? *item : StoreBaseItem(BagSlotType::Nil);
}

}  // namespace

NV_COMPONENT(View_InGameEquipInfo);

void View_InGameEquipInfo::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnClose->onClick.Set(this, [this] { CloseAfter({}); });
    // The delegate is read at the click, not here, so the opener may set it after the window is
    // created.
    m_btnEquipChange->onClick.Set(this, [this] { CloseAfter(m_delegateEquipChange); });
    m_btnUpgrade->onClick.Set(this, [this] { CloseAfter(m_delegateUpgradeGuide); });
    m_btnBuyMore->onClick.Set(this, &View_InGameEquipInfo::OnBuyMore);
    m_btnRepair->onClick.Set(this, &View_InGameEquipInfo::OnRepair);
    for (int i = 0; i < m_row.Count(); ++i) {
        OnclickEnhance::Get(m_row[i]->GetNode())
            ->onClick.Set(this, &View_InGameEquipInfo::switchEquip, kRow.at(i));
    }
}

void View_InGameEquipInfo::Show(Kind type) {
    In();
    SetEquipInfo();
    switchEquip(type);
}

// The hook runs before Out, while the window is still up.
void View_InGameEquipInfo::CloseAfter(Action hook) {
    ViewMask::LockSecond(kCloseLockSeconds);
    hook();
    Out();
}

// ---- What it shows

void View_InGameEquipInfo::SetEquipInfo() {
    for (int i = 0; i < m_row.Count(); ++i) {
        // The optional is dereferenced unchecked because kRow holds only kinds that EquippedUid
        // answers; a kind added to kRow needs a case there too.
        const StoreBaseItem item = ItemOf(*EquippedUid(kRow.at(i)));
        // A grade below 1 is drawn as 1, so 0 becomes 1 while 3 stays 3.
        m_row[i]->Init(item.m_strTuBiao, std::max(item.m_nGrade, 1));
    }
}

// A kind without a slot keeps the uid from Init or from the last pick, and only UpdateUI runs for
// it.
void View_InGameEquipInfo::switchEquip(Kind type) {
    if (const std::optional<int64_t> uid = EquippedUid(type)) {
        m_nItemUID = *uid;
        m_data = ItemOf(m_nItemUID);
        m_lblName->SetText(m_data.m_strQuanCheng);
        // switchBtn reads prices and m_bFix from m_data, so it must follow the assignment above.
        switchBtn(!m_data.IsRodOrReel());
        if (m_data.IsRodOrReel()) {
            setRodReelAttr();
        } else {
            setPackAttr();
            setBuyNum();
        }
    }
    UpdateUI();
}

void View_InGameEquipInfo::switchBtn(bool bCanbuy) {
    // One price is enough: 0 gold and 5 jewels shows the button, 0 and 0 hides it.
    m_btnBuyMore->GetNode().SetActive(bCanbuy && (m_data.m_nJewelPrice != 0 || m_data.m_nGoldPrice != 0));
    m_lblDesc->GetNode().SetActive(bCanbuy);
    m_btnRepair->GetNode().SetActive(!bCanbuy && m_data.m_bFix);
    m_btnUpgrade->GetNode().SetActive(!bCanbuy && m_data.m_bFix);
}

void View_InGameEquipInfo::setRodReelAttr() {
    // A rod that never wears has no durability to show, whatever its level.
    const bool wears = m_data.m_bXiaoHaoPin && (m_data.m_bFix || m_data.m_nLv != 0);
    // std::array deduces its type only when the elements share one, so a line added here must be a
    // std::string like the others.
    const std::array lines{ItemTexts::Damage(m_data, true),
                           Format("{0}:{1}", LocalizationFish::Get("_UpgradeLv"), m_data.m_nUpg),
                           LocalizationFish::Get(wears ? "_Shop_Duration_Rod" : "_Shop_Duration_RodUnlimit",
                                                 m_data.m_nNaiJiu, m_data.m_nMaxNaiJiu)};
    ItemWindows::ShowLines(m_lblLines, lines, kWhite);
}

void View_InGameEquipInfo::setPackAttr() {
    const std::string& id = m_data.m_strPropID;
    const std::string count = m_data.m_bXiaoHaoPin ? ItemTexts::Stock(m_data, true) : "";
    std::vector<std::string> lines;
    if (m_data.m_viewItemType == Kind::Line) {
        lines = {PropCommon::LineAttrText(id, LineAttr::LA_Tension), count,
                 PropCommon::LineAttrText(id, LineAttr::LA_Len)};
    } else if (m_data.m_viewItemType == Kind::Lure) {
        lines = {PropCommon::BaitAttrText(id, BaitAttr::WeightAdd), count,
                 PropCommon::BaitAttrText(id, BaitAttr::RareAdd)};
    }
    // For a type that is neither line nor lure the list is still empty here, and ShowLines is
    // called with no texts.
    ItemWindows::ShowLines(m_lblLines, lines, kWhite);
}

void View_InGameEquipInfo::setBuyNum() {
    // For an item without m_bXiaoHaoPin the button keeps the text it had.
    if (m_data.m_bXiaoHaoPin)
        m_btnBuyMore->SetText(LocalizationFish::Get("*B1_BuyMoreNumber", m_data.m_nBuyAmount));
}

// Reads the item again before telling the opener, so the delegate runs with m_data already fresh.
// The name, the attribute lines and the buttons are not redone here; switchEquip sets those.
void View_InGameEquipInfo::UpdateUI() {
    m_data = ItemOf(m_nItemUID);
    m_delegateUpdateUI();
    ItemWindows::ShowLines(m_lblOptionArr, ItemTexts::ExtraAttributes(m_data),
                           StoreInfo::GradeColor(m_data.m_nGrade));
    m_lblDesc->SetText(ItemTexts::Description(m_data));
}

// ---- Trades

void View_InGameEquipInfo::OnBuyMore() {
    ViewMask::LockSecond(kBuyLockSeconds);
    if (DebugSwitch::GameLog) Log::Info("OnBuyMore");
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewBuyMoreDialog(m_data);
    // The dialog is bound as the first argument, which leaves withGold to be supplied when the
    // player buys.
    ItemWindows::OfferForSale(dialog, Bind(this, &View_InGameEquipInfo::SendBuyPacket, dialog));
}

void View_InGameEquipInfo::SendBuyPacket(Ref<ViewTiny_ShopBuy> viewBuy, bool withGold) {
    // Built once and captured by value, so the reply is matched with what was sent even if another
    // piece has been picked meanwhile.
    const ReqData_TradeIn request = ItemWindows::PurchaseRequest(m_data, withGold);
    StandardTrade::Instance()->Judge_BuyItem(
        request, false, [viewBuy, request](const ResData_TradeIn& result) {
            // Tested before the general failure, so a shortage gets its own message instead of
            // "_BuyFail", and the purchase dialog stays open.
            if (ItemWindows::ShowShortage(request, result)) return;
            if (viewBuy) viewBuy->CloseAct();
            ViewTiny_Common::InstantiateSimple(result.IsCodeFail() ? "_BuyFail" : "_BuyComplete");
        });
}

void View_InGameEquipInfo::OnRepair() {
    ViewMask::LockSecond(kRepairLockSeconds);
    if (DebugSwitch::GameLog) Log::Info("OnRepair");
    DD::Old("维修—点击维修");
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewRepairDialog(m_data);
    // The price quoted comes from m_data, the same copy from which SendRepair builds its request.
    dialog->SetContentsText(ItemTexts::NameInGradeColor(m_data) + "\n[C8C8C8]" +
                            LocalizationFish::Get("_RepairDesc", m_data.m_nAllPriceGoldFix));
    ItemWindows::Confirm(dialog, Bind(this, &View_InGameEquipInfo::SendRepair, dialog));
}

void View_InGameEquipInfo::SendRepair(Ref<ViewTiny_ShopBuy> viewBuy) {
    DD::Old("维修—点击维修付费");
    const ReqData_TradeIn request = ItemWindows::RepairRequest(m_data);
    // Unlike the purchase reply, this one writes to m_data, so it captures the window and is
    // handed over through Bind with it.
    const auto onResult = [this, viewBuy, request](const ResData_TradeIn& result) {
        if (result.IsCodeFail()) {
            // The result is not needed here: after any failed repair the dialog stays open and
            // m_data is left alone.
            ItemWindows::ShowShortage(request, result);
            return;
        }
        DD::Old("维修—成功维修");
        m_data = ItemOf(m_nItemUID);  // so that the same wear is not charged for again
        if (viewBuy) viewBuy->CloseAct();
    };
    StandardTrade::Instance()->Judge_BuyItem(request, false, Bind(this, onResult));
}

}  // namespace nv
