/*
 * Fills a panel with one item's texts and turns taps on its buttons into bag events. Set stores
 * the item first, because the level line and the tap handlers read it from there. Repair, upgrade
 * and refit taps are logged and then go through Post, so another part of the program carries them
 * out. The special repair tap instead opens a pack window directly.
 */
#include "game/items/windows/ViewInner_ItemInfo.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/items/BagContents.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/ItemTexts.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_SpecialRepairs.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {
namespace {

// The path has to match the one that Create instantiates.
const NeededTemplates kTemplates({"UI/Items/ViewInner_ItemInfo"}, "an item's panel");

}  // namespace

namespace {

constexpr float kTapLockSeconds = 0.5f;

}  // namespace

NV_COMPONENT(ViewInner_ItemInfo);

Ref<ViewInner_ItemInfo> ViewInner_ItemInfo::Create(Ref<Node> parent) {
    return Instantiate<ViewInner_ItemInfo>("UI/Items/ViewInner_ItemInfo", parent);
}

void ViewInner_ItemInfo::OnCreate() {
    m_btnRodRepair->onClick.Set(this, &ViewInner_ItemInfo::OnRepair);
    m_btnRodUpgrade->onClick.Set(this, &ViewInner_ItemInfo::OnUpgrade);
    m_btnBaptize->onClick.Set(this, &ViewInner_ItemInfo::OnBaptize);
    m_btnSpecialRepairs->onClick.Set(this, &ViewInner_ItemInfo::_SpecialRepairs);
}

// The item must not be null, since it is dereferenced at once. Call this on a fresh panel: texts
// are written only where they apply, and the lock button is switched on but not off again, so a
// reused panel would keep leftovers of the previous item.
void ViewInner_ItemInfo::Set(StoreItemPtr data, BagViewType viewType) {
    m_data = std::move(data);
    const StoreBaseItem& item = *m_data;
    const bool isGear = item.IsRodOrReel();
    m_goParentMode1->SetActive(isGear);
    m_goParentMode2->SetActive(!isGear);

    if (isGear) {
        m_lblModeArr1[Damage]->SetText(ItemTexts::Damage(item, true));
        m_lblModeArr1[Damage]->SetColor(ItemTexts::DGMColor);
    }
    const std::vector<std::string> effects = ItemTexts::Effects(item);
    if (!effects.empty()) m_lblModeArr2[FirstEffect]->SetText(effects[0]);
    if (effects.size() > 1) m_lblModeArr2[SecondEffect]->SetText(effects[1]);

    // The stock text goes to a different line for gear than for other items, and is left out when
    // the template's description turns m_bShowDuration off.
    if (m_bShowDuration) {
        const Ref<Label> first = isGear ? m_lblModeArr1[Durability] : m_lblModeArr2[Count];
        first->SetText(ItemTexts::Stock(item, viewType == BagViewType::Bag));
    }
    // Gear on sale gets no description; owned gear and other items do.
    if (!isGear || viewType != BagViewType::Shop) {
        m_lblModeArr2[Description]->SetText(ItemTexts::Description(item));
        m_lblModeArr2[Description]->SetColor(StoreInfo::GradeColor(item.m_nGrade));
    }
    ShowLevel(viewType);
}

// Writes nothing once the player's level reaches the item's. At level 5, an item for level 5
// passes and one for level 6 does not.
void ViewInner_ItemInfo::ShowLevel(BagViewType viewType) {
    const int needed = m_data->m_nLv;
    if (UserInfo::UserData().Level() >= needed) return;

    const Ref<Label> line = m_lblModeArr1[LevelNeeded];
    if (viewType != BagViewType::Shop) {
        line->SetText(Format("{0}：{1}", LocalizationFish::Get("_Bag_UseLv"), needed));
        return;
    }
    // Needed level 6 with a gold price of 500 counts as sold for gold, so only the lock button
    // tells the level. With a gold price of 0, a chest-linked item also gets the chest line.
    const bool soldForGold = needed >= 2 && m_data->m_nGoldPrice > 0;
    if (m_data->m_bLinkBox && !soldForGold) line->SetText(LocalizationFish::Get("_OpenChestLv", needed));
    m_btnLock->GetNode().SetActive(true);
    m_btnLock->SetText(Format("[000000]lv{0}{1}", needed, LocalizationFish::Get("_UnLock")));
}

void ViewInner_ItemInfo::OnRepair() {
    DD::Old("维修—点击维修");
    Post(BagDetailEvent::RepairIt);
}

void ViewInner_ItemInfo::OnUpgrade() {
    ItemWindows::ReportUpgradeStep(*m_data, "点击装备强化按钮");
    Post(BagDetailEvent::UpgradeIt);
}

void ViewInner_ItemInfo::OnBaptize() {
    DD::L("改装功能", "点击改装");
    Post(BagDetailEvent::Baptize);
}

void ViewInner_ItemInfo::Post(BagDetailEvent event) {
    ViewMask::LockSecond(kTapLockSeconds);
    PostBagDetailEvent(event, m_data);
}

// Pairs the tapped item with the last owned item of the other kind, so a rod looks for a reel and
// a reel for a rod.
void ViewInner_ItemInfo::_SpecialRepairs() {
    using Pack = ViewTiny_SpecialRepairs;
    if (!Pack::IsOnOffer()) return;
    const bool isRod = m_data->m_viewItemType == BagViewItemType::Rod;
    const GeneralProp* other = Pack::LastOwned(isRod ? Pack::kReel : Pack::kRod);
    const StoreItemPtr partner = other ? BagContents::OwnedItem(*other) : nullptr;

    const Ref<Pack> pack = SingleView<Pack>::Instance();
    pack->Show(GiftStatisPlace::RepairPress);
    // The rod goes first and the reel second, whichever was tapped. The partner is null when the
    // player has none to match.
    pack->Initialization(isRod ? m_data : partner, isRod ? partner : m_data);
}

}  // namespace nv
