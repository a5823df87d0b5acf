/*
 * Shows a random part of the shop's table rows for the player's level band and sells them for gold
 * or jewels. Init draws the rows and builds one item for each, and the refresh button pays and
 * runs Init again. A click on an item opens a popup, and its confirmation leads to _BuyClick,
 * which checks bag space and balance before it adds the item, takes the price and saves. The
 * attributes of a rod or reel are kept in m_attributes, so that the preview, the bought item and
 * the final popup agree.
 */
#include "game/shop/windows/ViewTiny_LimitShop.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/ActivityInfo.h"
#include "game/shop/windows/ViewTiny_BuyGod.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"
#include "game/shop/windows/ViewTiny_ShopBuyRodOption.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Shop/LimitShopItem"}, "the timed shop's rows");

constexpr int kJewels = 1;  // the row's currency
constexpr const char* kGroup = "reset";

}  // namespace

NV_COMPONENT(ViewTiny_LimitShop);
NV_COMPONENT(LimitShopItem);

// The result is a key for the table lookup and not always the lowest level of the band: level 31
// gives 32.
int ViewTiny_LimitShop::BandOf(int level) {
    if (level < 16) return 1;
    return level <= 30 ? 16 : 32;
}

std::vector<const LimitTheShop*> ViewTiny_LimitShop::Draw(const std::string& group, int level) {
    std::vector<const LimitTheShop*> rows;
    for (const LimitTheShop* row : GameData::GetLimitShopData(group, BandOf(level))) rows.push_back(row);
    // Twelve rows leave four, while nine or fewer leave one, and an empty list stays empty. The
    // index relies on Range leaving out its upper bound. Erasing keeps the remaining rows in table
    // order.
    for (int i = 0; i < kStruckOut && rows.size() > 1; ++i)
        rows.erase(rows.begin() + Random::Range(0, static_cast<int>(rows.size())));
    return rows;
}

void ViewTiny_LimitShop::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_LimitShop::Close);
    m_btbnRefrsh->onClick.Set(this, &ViewTiny_LimitShop::Refresh);
}

void ViewTiny_LimitShop::Show() {
    m_lblRefrshNeedPrice->SetText(LocalizationFish::Get("_Btn_Refresh_Cnt", kRefreshPrice));
    m_lblTitle->SetText(LocalizationFish::Get("_LimitShop_Title"));
    ItemWindows::Play(UI_SOUND::PublicIn);
    ViewEffectCtrl::Show_TinyA1(this);
    Init(kGroup);
}

void ViewTiny_LimitShop::In() {
    // The scroll view has a panel of its own, which is put one level above the window's so that
    // the rows are drawn over it.
    if (const Ref<Panel> panel = m_uScrollView->GetNode().GetComponent<Panel>(); panel && GetPanel())
        panel->SetDepth(GetPanel()->Depth() + 1);
    IView_Tiny::In();
}

void ViewTiny_LimitShop::Close() {
    // The exchange sets the flag and returns its old value, so a second call plays no sound and
    // starts no second effect. Nothing here clears the flag, which fits a window that is destroyed
    // on closing.
    if (std::exchange(m_isClosing, true)) return;
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_LimitShop::Init(const std::string& group) {
    // The level is read at each draw, so a player who has moved up a band sees its rows after the
    // next refresh.
    m_listNomalItem = Draw(group, UserInfo::UserData().Level());
    for (const Ref<Node>& child : m_uigGrid->GetNode().Children()) child->DestroyNow();
    for (const LimitTheShop* row : m_listNomalItem)
        Instantiate<LimitShopItem>("UI/Shop/LimitShopItem", &m_uigGrid->GetNode())->Init(*row);
    m_uigGrid->Reposition();
    m_uScrollView->ResetPosition();
}

// The refresh takes the two jewels that its button names, and they are saved with it.
void ViewTiny_LimitShop::Refresh() {
    const int jewels = UserInfo::UserData().Jewel();
    // With one jewel, the dialog is told that 2 - 1 = 1 is missing, and the present offers stay as
    // they are.
    if (jewels < kRefreshPrice) return ViewTiny_Common::FastType_NotEnoughCash(kRefreshPrice - jewels);
    MsgManager::AddJewel("LimitShopRefresh", -kRefreshPrice);
    UserInfo::SaveNow("LimitShopRefresh");
    WexoUtil::Msg(LocalizationFish::Get("_LimitShop_Refreshed"), Color::Hex(0x5fd96a));
    Init(kGroup);
}

// ---- An offer

void LimitShopItem::OnStart() {
    m_btnMore->onClick.Set(this, &LimitShopItem::_MoreClick);
}

void LimitShopItem::Init(const LimitTheShop& row) {
    // The item points at the table's row and does not own it, so the table data has to outlive the
    // cell.
    ItemData = &row;
    sData = StoreBaseItem::CreateStoreItemData(row.m_strItemIdx);
    m_face->Init(sData.m_strTuBiao, sData.m_nGrade);
    m_buyIcon->SetSprite(row.m_iItemType == kJewels ? "iconJewel" : "iconGold");
    m_lblItemCnt->SetText(Format("X{0}", row.m_iItemCnt));
    m_lblItemPrice->SetText(Format("X{0}", row.m_iItemPrice));
    m_lblItemName->SetText(LocalizationFish::Get(row.m_strItemIdx));
    // This pointer leads into the activity's own list and relies on that list keeping the record
    // in place while the cell lives.
    m_dataItemInfo = GetItemData(row.m_strItemIdx);
    // An item without a stored record counts as still for sale.
    bBuyOver = m_dataItemInfo && m_dataItemInfo->m_bBuyOver;
    m_btnMore->SetIsEnabled(!bBuyOver);
}

const DataOfLimitShopItem* LimitShopItem::GetItemData(const std::string& itemId) {
    const Ref<ActivityInfo> info = ActivityInfo::Instance();
    if (!info) return nullptr;
    // The first record with the id wins. Null can mean either that there is no activity data or
    // that it has no such record, and callers treat both alike.
    for (const DataOfLimitShopItem& record : info->m_listDataOfItem) {
        if (record.m_strItemIdx == itemId) return &record;
    }
    return nullptr;
}

std::string LimitShopItem::PreviewAttributes(const LimitTheShop& row, int grade,
                                             const DataOfLimitShopItem* record) {
    const std::vector<std::string> fixed = Split(row.m_strAttrBute1, '/');
    // For grade 3 and two pieces from Split, 3 + 1 - 2 = 2 are missing. With four pieces or more,
    // the row's text is returned as it stands.
    const int missing = grade + 1 - static_cast<int>(fixed.size());
    if (missing < 1) return row.m_strAttrBute1;
    // A stored text replaces the whole result, the row's own attributes included. It is used only
    // when the row's text falls short.
    if (record && !record->m_strItemAttr.empty()) return record->m_strItemAttr;
    std::string text = row.m_strAttrBute1;
    const std::vector<std::string> rolled =
        Split(PropCommon::GetRandomRodOption(grade, row.m_iUpGradeLev), '/');
    // An empty piece uses up its turn, so fewer than the missing number may be added. Each added
    // piece brings its slash after it, so the row's own text must be empty or already end in one.
    for (int i = 0; i < missing && i < static_cast<int>(rolled.size()); ++i) {
        if (!rolled[i].empty()) text += rolled[i] + "/";
    }
    return text;
}

void LimitShopItem::_MoreClick() {
    // There is no row to show or buy until Init has run.
    if (!ItemData) return;
    if (PropCommon::IsRodOrReel(ItemData->m_strItemIdx)) {
        // Drawn only while empty, so looking again does not reroll the attributes.
        if (m_attributes.empty()) m_attributes = PreviewAttributes(*ItemData, sData.m_nGrade, m_dataItemInfo);
        const Ref<ViewTiny_ShopBuyRodOption> popup = SingleView<ViewTiny_ShopBuyRodOption>::New();
        popup->m_item_id = ItemData->m_strItemIdx;
        // The popup gets its own copy of the item data and does not depend on the cell for it.
        popup->m_storeBaseItem = std::make_shared<StoreBaseItem>(sData);
        popup->m_rodoption = m_attributes;
        popup->m_ViewType = ViewTiny_ShopBuyRodOption::ViewType::LimitShopBuy;
        popup->m_delegateEvent = Bind(this, [this](bool confirmed) {
            if (confirmed) _BuyClick();
        });
        popup->Show();
        return;
    }
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
    popup->Init(ItemData->m_strItemIdx, ItemData->m_iItemCnt, 0, "", ItemShow::Shop);
    popup->SetSureCaption("_Btn_Buy");
    // ActJudge also arrives when the player declines, so the answer has to be checked before
    // buying.
    popup->ActJudge = Bind(this, [this](Ref<ViewTiny_ItemShow> shown) {
        if (shown->Confirmed()) _BuyClick();
    });
    popup->In();
}

void LimitShopItem::_BuyClick() {
    const SaveData_UserInfo& user = UserInfo::UserData();
    // A bag with 20 entries and 20 slots is full. This is tested before the price, so a full bag
    // costs nothing, and it applies to every kind of item.
    if (static_cast<int>(user.m_listProp.size()) >= user.m_nBagSlot) {
        SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
        return;
    }
    const bool jewels = ItemData->m_iItemType == kJewels;
    const int balance = jewels ? user.Jewel() : user.Gold();
    // With a price of 50 jewels and a balance of 30, the dialog is told that 20 are missing. The
    // gold dialog is given no amount.
    if (balance < ItemData->m_iItemPrice) {
        if (jewels) return ViewTiny_Common::FastType_NotEnoughCash(ItemData->m_iItemPrice - balance);
        return SingleView<ViewTiny_BuyGod>::Instance()->Show();
    }
    // A rod or reel comes as its preview showed it, at the row's upgrade level.
    GeneralProp prop(ItemData->m_strItemIdx, ItemData->m_iItemCnt);
    if (sData.IsRodOrReel()) {
        // The attributes are normally set by the preview. This covers the case where they are
        // still empty.
        if (m_attributes.empty()) m_attributes = PreviewAttributes(*ItemData, sData.m_nGrade, m_dataItemInfo);
        prop.m_strAttr = m_attributes;
        prop.m_nUpgrade = ItemData->m_iUpGradeLev;
    }
    // Both checks have passed by now, so the item and the price go through together. The prop is
    // moved from and must not be used after this line.
    UserInfo::Instance().AddItem_Enhance(std::move(prop), true);
    if (jewels) {
        MsgManager::AddJewel("LimitBuyItem", -ItemData->m_iItemPrice);
    } else {
        MsgManager::AddGold("LimitBuyItem", -ItemData->m_iItemPrice);
    }
    // The save has to follow both the item and the price, so that it holds the two together.
    UserInfo::SaveNow("LimitBuyItem");
    RodOrReelShow();
}

// Despite its name, this shows the result of every purchase: a rod or reel in the option popup,
// anything else in the shop dialog.
void LimitShopItem::RodOrReelShow() {
    if (sData.IsRodOrReel()) {
        const Ref<ViewTiny_ShopBuyRodOption> popup = SingleView<ViewTiny_ShopBuyRodOption>::New();
        popup->m_item_id = ItemData->m_strItemIdx;
        popup->m_storeBaseItem = std::make_shared<StoreBaseItem>(sData);
        popup->m_rodoption = m_attributes;
        popup->m_ViewType = ViewTiny_ShopBuyRodOption::ViewType::LimitShopSure;
        popup->m_delegateEvent = [](bool confirmed) {
            if (confirmed) EquipInfo::ResetEquipAttrSet();
        };
        popup->Show();
        return;
    }
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewDialog(sData, ItemData->m_strItemIdx);
    dialog->SetIcon(ItemData->m_strItemIdx);
    dialog->SetGrade(ItemData->m_iUpGradeLev);
    dialog->SetContentsText(LocalizationFish::Get("_Shop_EquipItem", ItemData->m_iItemCnt));
    dialog->SetButtonNormal("_Btn_Sure");
    if (QuestMarkCtrl::AskCareOf_EquipEquip(ItemData->m_strItemIdx)) dialog->SetQuestMark(1);
    // Any answer closes the dialog, but only the normal button resets the equipment attributes.
    dialog->ActJudge = Bind(this, [dialog](ViewTiny_ShopBuy::ButtonType answer) {
        dialog->CloseAct();
        if (answer == ViewTiny_ShopBuy::ButtonType::Normal) EquipInfo::ResetEquipAttrSet();
    });
    dialog->Show();
}

}  // namespace nv
