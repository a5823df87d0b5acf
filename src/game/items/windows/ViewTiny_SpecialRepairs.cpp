/*
 * Shows what gift pack 22 holds and carries out its delivery. Initialization fills two grids from
 * the gift table, and a click on a cell opens ViewTiny_ItemShow for its item. It also keeps the
 * two records of the bag in static members, because End is static and works without a window. End
 * changes the player's rod and reel, counts the pack, and then closes the window, at once or, in
 * the bag or store, after the fireworks.
 */
#include "game/items/windows/ViewTiny_SpecialRepairs.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Template.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/EquipInfo.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GiftStatisPlace.h"
#include "game/shop/windows/ViewTiny_FailChestItem.h"
#include "game/shop/windows/ViewTiny_GiftItem.h"

namespace nv {
namespace {

// These are the paths given to Instantiate below, so a change to one belongs in both places.
const NeededTemplates kTemplates({"UI/Shop/ViewTiny_FailChestItem", "UI/Shop/ViewTiny_GiftItem",
                                  "UI/Common/ShopBuyResult"},
                                 "the goods of a repair and its banner");

}  // namespace

namespace {

constexpr int kPack = 22;
constexpr int _UpgradeCount = 10;
constexpr float kFireworkSeconds = 1.3f;
constexpr float kLastLookSeconds = 0.2f;
constexpr Vec3 kBannerStart{-800, 0, 0};

StoreBaseItem Content(std::string_view id, int amount = 0) {
    // Without a positive amount the item keeps the purchase amount it was created with, as the rod
    // and the reel do.
    StoreBaseItem item = StoreBaseItem::CreateStoreItemData(id);
    if (amount > 0) item.m_nBuyAmount = amount;
    return item;
}

void CloseIfOpen() {
    using Window = SingleView<ViewTiny_SpecialRepairs>;
    // The window may already be gone when the delivery or the fireworks routine gets here, so it
    // is asked for first.
    if (Window::IsLifeOn(true)) Window::Instance()->Close();
}

}  // namespace

NV_COMPONENT(ViewTiny_SpecialRepairs);

bool ViewTiny_SpecialRepairs::IsOnOffer() {
    // The limit itself is excluded: with a limit of 2, counts 0 and 1 are on offer and 2 is not.
    return UserInfo::UserData().m_iSpecialRepairsTime < GiftPriceData::SPT();
}

// Walks the whole list without stopping, so among several items with the same id the last one
// wins, and null means that there is none. The result points into the player's own list: writing
// through it changes the player's data, and it should not be kept while the list changes.
GeneralProp* ViewTiny_SpecialRepairs::LastOwned(std::string_view id) {
    GeneralProp* last = nullptr;
    for (GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == id) last = &item;
    }
    return last;
}

void ViewTiny_SpecialRepairs::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_SpecialRepairs::Close);
}

void ViewTiny_SpecialRepairs::Show(GiftStatisPlace type) {
    In();
    PlaceType = type;
}

void ViewTiny_SpecialRepairs::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_SpecialRepairs::Out() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

// ---- The contents

void ViewTiny_SpecialRepairs::Initialization(StoreItemPtr rodItemData, StoreItemPtr reelItemData) {
    // Static, so a later call replaces the records for End as well.
    m_roditemData = std::move(rodItemData);
    m_reelitemData = std::move(reelItemData);

    const GiftData& pack = *GameData::GetGiftData(kPack);
    GetNewItem(Content(pack.ItemRodId));
    GetNewItem(Content(pack.ItemReelId));
    GetNewItem(Content(pack.ItemLineId, pack.ItemLineCount));
    GetNewItem(Content(pack.ItemLureId, pack.ItemLureCount));
    GetSweetNewItem(Content(pack.SweetOneId, pack.SweetOneCount));
    GetSweetNewItem(Content(pack.SweetTwoId, pack.SweetTwoCount));
    GetSweetNewItem(Content(pack.ItemKeyId, pack.ItemKeyCount));
    // The grids are laid out only after all cells have been added to them.
    m_grid->Reposition();
    m_gridItem->Reposition();
}

void ViewTiny_SpecialRepairs::GetNewItem(const StoreBaseItem& item) {
    const auto cell =
        Instantiate<ViewTiny_FailChestItem>("UI/Shop/ViewTiny_FailChestItem", &m_grid->GetNode());
    cell->m_lblDamageNum->SetText("2600");
    cell->Init(ItemTexts::NameInGradeColor(item), item, true, false, true, false);
    // The line and the lure keep their second description; the rod and the reel go without.
    if (item.IsRodOrReel()) cell->desc2Lable->GetNode().SetActive(false);
    // The item is captured by copy, because the parameter refers to a temporary that is gone by
    // the time of a click.
    OnclickOriginal::Get(cell->GetNode())->onClick.Set(this, [this, item] {
        // The attributes are rolled anew at a click. For a rod or reel of this kind the popup
        // appends only numbered placeholders, one for each attribute rolled.
        ShowItem(item, PropCommon::GetRandomRodOption(item.m_nGrade, 0, {}, {}, true), ItemShow::UpgGift);
    });
}

void ViewTiny_SpecialRepairs::GetSweetNewItem(const StoreBaseItem& item) {
    const auto cell = Instantiate<ViewTiny_GiftItem>("UI/Shop/ViewTiny_GiftItem", &m_gridItem->GetNode());
    cell->Init(item, false, true);
    OnclickOriginal::Get(cell->GetNode())->onClick.Set(this, [this, item] {
        ShowItem(item, "", ItemShow::Gift);
    });
}

void ViewTiny_SpecialRepairs::ShowItem(const StoreBaseItem& item, std::string attributes, ItemShow kind) {
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
    // A second count of 0 keeps the popup from appending a range.
    popup->Init(item.m_strPropID, item.m_nBuyAmount, 0, std::move(attributes), kind);
    popup->In();
    // The particles are off while the popup is up. Confirming and closing both reach ActJudge, so
    // either way they come back.
    popup->ActJudge = Bind(this, [this] { ParticleEff->SetActive(true); });
    ParticleEff->SetActive(false);
}

// ---- The delivery

void ViewTiny_SpecialRepairs::End() {
    // For this pack the gold count is the durability given to both pieces: at 500, a rod with 30
    // left ends with 530.
    const int durability = GameData::GetGiftData(kPack)->ItemGoldCount;
    if (GeneralProp* rod = LastOwned(kRod)) {
        rod->m_nCount += durability;
        // The level is set, not added, so a rod at 3 goes to 10, and its attributes are raised to
        // match. The reel gets durability only.
        rod->m_nUpgrade = _UpgradeCount;
        rod->m_strAttr = PropCommon::UpgradeExtraAttr(rod->m_strAttr, _UpgradeCount);
    }
    if (GeneralProp* reel = LastOwned(kReel)) reel->m_nCount += durability;
    // The check keeps this step from counting past the limit.
    if (IsOnOffer()) ++UserInfo::UserData().m_iSpecialRepairsTime;
    // Comes after the changes above, so that the equipment's attributes are worked out from the
    // new values.
    EquipInfo::ResetEquipAttrSet();

    if (UISceneManager::IsBagOrStore()) {
        for (const StoreItemPtr& item : {m_roditemData, m_reelitemData}) {
            // Either record may be null, and then there is no entry to reload.
            if (item) ViewTiny_Bag::Instance()->Reload(*item);
        }
        // PreStart runs the routine, so it does not depend on a window being open. The return
        // leaves the closing to the routine.
        PreStart::GoCoroutine(ShopBuyFireWorkAnim());
        return;
    }
    if (UISceneManager::IsInGame()) ViewInner_InGameAction::Refresh(true);
    CloseIfOpen();
}

// The banner comes after the first of three rounds.
Routine ViewTiny_SpecialRepairs::ShopBuyFireWorkAnim() {
    co_await Seconds(kFireworkSeconds);
    Instantiate("UI/Common/ShopBuyResult", UISceneManager::IViewTiny())->SetLocalPosition(kBannerStart);
    // The banner appears after 1.3 seconds, and this wait adds 2.8, so the window closes 4.1
    // seconds after the start.
    co_await Seconds(2 * kFireworkSeconds + kLastLookSeconds);
    CloseIfOpen();
}

}  // namespace nv
