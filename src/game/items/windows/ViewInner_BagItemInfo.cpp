/*
 * Shows the selected item in the detail panel and passes the player's taps on as events, without
 * trading anything itself. UpdateUI redraws everything from m_data, the item, and m_viewType,
 * which tells the bag from the shop. Its order matters: the inner block is destroyed and built
 * again early on, the later steps write into the new block, and the caption sizes and the place of
 * the buy-more button depend on which buttons earlier steps have shown. Null m_data leaves the
 * panel as it was.
 */
#include "game/items/windows/ViewInner_BagItemInfo.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/AutumnActivityData.h"
#include "game/items/BagContents.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/EquipAbilityInfo.h"
#include "game/items/EquipInfo.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_ItemInfo.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/items/windows/ViewTiny_SpecialRepairs.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

using Block = ViewInner_ItemInfo;

constexpr float kTapLockSeconds = 0.3f;

// The buttons share one row, and close up when one is missing.
constexpr Vec3 kSellGearPlace{-10, 313, 0};
constexpr Vec3 kSellPackPlace{-50, 320, 0};
constexpr Vec3 kRepairAlonePlace{17, 106.1f, 0};
constexpr Vec3 kRepairBesideSellPlace{77.2f, 106.1f, 0};
constexpr float kBuyMoreBesideSellX = 66;
constexpr float kJewelsBesideGoldX = -126;
constexpr float kGoldBesideJewelsX = 106;
constexpr float kCaptionSize = 22;  // a small button's

// The captions of the buttons shown in the row print at one size: the size at which the longest fits its
// button, so that no word stands smaller than its neighbours.
void CaptionsAtOneSize(std::initializer_list<Ref<OnclickEnhance>> buttons) {
    // The smallest printed size wins: captions that fit at 22, 18 and 20 all end at 18.
    float size = kCaptionSize;
    for (const Ref<OnclickEnhance>& button : buttons) {
        if (!button->GetNode().IsActive()) continue;
        // Back to full size before measuring, because an earlier pass may have shrunk the caption
        // and it could then never grow again.
        button->Text()->SetFontSize(kCaptionSize);
        size = std::min(size, button->Text()->PrintedFontSize());
    }
    for (const Ref<OnclickEnhance>& button : buttons) {
        if (button->GetNode().IsActive()) button->Text()->SetFontSize(size);
    }
}

void Show(Ref<OnclickEnhance> button, bool shown) {
    button->GetNode().SetActive(shown);
}

void Enable(Ref<OnclickEnhance> button, bool enabled) {
    button->SetIsEnabled(enabled);
    // Enabling doesn't restore the normal sprite. That works because the buttons passed here
    // belong to the inner block, which is new at each update.
    if (enabled) return;
    button->Sprite()->SetSprite("buttonSmallGrey");
    button->Text()->SetOutline(StoreInfo::colorOutline);
}

// A gain in green, a loss in red, and nothing for no change. `figure` carries its own minus sign.
std::string Difference(float change, const std::string& figure) {
    if (change == 0) return "";
    return change > 0 ? Format("{0}+{1}", StoreInfo::strDiffPlus, figure) : StoreInfo::strDiffMinus + figure;
}

std::string PercentDifference(float change) {
    return Difference(change, Format("{0:0.#}%", change));
}

// One side of a damage comparison, with the rod's or the reel's figures in the same three fields.
struct GearDamage {
    int upgraded;
    int plain;
    // A share of the plain damage: 0.25 adds a quarter of it.
    float bonus;
};

GearDamage DamageOf(const EquipAbilityInfo& totals, bool rod) {
    if (rod) return {totals.m_nRodBaseDMG, totals.m_nRodBaseDMGNoUPG, totals.m_fRodAdditionDMG};
    return {totals.m_nReelBaseDMG, totals.m_nReelBaseDMGNoUPG, totals.m_fReelAdditionDMG};
}

std::string DamageDifference(GearDamage tried, GearDamage worn) {
    // Equal plain damage counts as no change, whatever the upgrades add.
    if (tried.plain == worn.plain) return "";
    // If the worn gear has 120 upgraded, 100 plain and a bonus of 0.25, it counts as 145, so a
    // tried 150 shows a gain of 5. Fractions on the worn side are rounded up.
    const int change = tried.upgraded - static_cast<int>(std::ceil(worn.upgraded + worn.plain * worn.bonus));
    return Difference(change, Format("{0:n0}", change));
}

}  // namespace

NV_COMPONENT(ViewInner_BagItemInfo);

void ViewInner_BagItemInfo::OnCreate() {
    IViewInner::OnCreate();
    Instance = this;
    // Only the panel's own buttons are wired here. Upgrade and refit sit in the inner block, which
    // is replaced at each update, so a handler set once would be lost with it.
    m_btnBuyMore->onClick.Set(this, &ViewInner_BagItemInfo::Post, BagDetailEvent::BuyMore);
    m_btnSell->onClick.Set(this, &ViewInner_BagItemInfo::OnSell);
    m_btnBuyCash->onClick.Set(this, &ViewInner_BagItemInfo::OnBuyCash);
    m_btnBuyGold->onClick.Set(this, &ViewInner_BagItemInfo::OnBuyGold);
    m_btnGoChest->onClick.Set(this, &ViewInner_BagItemInfo::OnGoChest);
}

void ViewInner_BagItemInfo::In() {
    GetNode().SetLocalPosition(kZero);
    UpdateUI();
}

void ViewInner_BagItemInfo::UpdateUI() {
    if (!m_data) return;
    // Comes first because it may write new attributes into m_data, which the steps below display.
    RollMissingOptions();
    GiveInnerInfo();
    m_face->Init(m_data->m_strTuBiao, m_data->m_nGrade,
                 m_data->m_viewItemType == BagViewItemType::Etc ? 0 : m_data->m_nGrade);
    ShowComparison();
    ShowUpgradeAndRefit();
    ShowSellAndRepair();
    // Has to follow the two steps that show or hide these buttons, since hidden ones are left out
    // of the common size.
    CaptionsAtOneSize({m_btnSell, m_btnUpgrade, m_viewInnerInfo->m_btnRodRepair,
                       m_viewInnerInfo->m_btnSpecialRepairs, m_btnPropBap});
    ShowBuyMore();
    ShowBuyButtons();
    RefreshPropOption();
    // Last, so that whoever adds marks finds the buttons already shown and in place.
    ActAskMark(this);
}

void ViewInner_BagItemInfo::GiveInnerInfo() {
    m_goContainerViewInner->DestroyChildrenNow();
    m_viewInnerInfo = Block::Create(m_goContainerViewInner);
    m_viewInnerInfo->Set(m_data, m_viewType);
    // Taken again after each rebuild, because the old pointers refer to buttons of the destroyed
    // block.
    m_btnUpgrade = m_viewInnerInfo->m_btnRodUpgrade;
    m_btnPropBap = m_viewInnerInfo->m_btnBaptize;
}

// A rod or reel that came without attributes gets them when it is first looked at.
void ViewInner_BagItemInfo::RollMissingOptions() {
    GeneralProp* owned = UserInfo::Instance().GetProp(m_data->m_nPropUID);
    const bool isStarter = std::ranges::count(PropCommon::m_arrDefaultProp, m_data->m_strPropID) > 0;
    // An item that isn't owned, such as one only offered in the shop, has no saved record to write
    // to, and the default items stay without rolled attributes.
    if (!owned || !m_data->IsRodOrReel() || isStarter) return;

    if (PropCommon::AnalysisExtraAttr(owned->m_strAttr).empty()) {
        owned->m_strAttr = PropCommon::GetRandomRodOption(m_data->m_nGrade);
        // Saved at once, so the next look finds these attributes and doesn't roll others.
        UserInfo::Save();
        EquipInfo::ResetEquipAttrSet();
    }
    // Done on each pass, not just after a roll, so the displayed item agrees with the saved one.
    m_data->m_strPropAttr = owned->m_strAttr;
}

void ViewInner_BagItemInfo::RefreshPropOption() {
    std::vector<std::string> lines = ItemTexts::ExtraAttributes(*m_data);
    // Rods and reels in the shop with no attributes to list get one placeholder line for each
    // grade: grade 3 gives lines numbered 1 to 3.
    if (lines.empty() && m_data->IsRodOrReel() && m_data->m_viewType == BagViewType::Shop) {
        for (int number = 1; number <= m_data->m_nGrade; ++number)
            lines.push_back(ItemTexts::MysticalProperty(number));
    }
    ItemWindows::ShowLines(m_lblRodOptionArr, lines, StoreInfo::GradeColor(m_data->m_nGrade));
}

void ViewInner_BagItemInfo::ShowComparison() {
    const EquipAbilityInfo worn = BagContents::GetAbilityInfoMe();
    // The same totals as for the worn equipment, but with the displayed item, so the differences
    // below show what changing to it would do.
    const EquipAbilityInfo tried = BagContents::GetAbilityInfoShowNow(*m_data);
    const Slots<Label>& lines = m_viewInnerInfo->m_lblModeArr2;
    if (m_data->IsRodOrReel()) {
        const bool rod = m_data->m_viewItemType == BagViewItemType::Rod;
        m_viewInnerInfo->m_lblModeArr1[Block::DamageDiff]->SetText(
            DamageDifference(DamageOf(tried, rod), DamageOf(worn, rod)));
    } else if (m_data->m_viewItemType == BagViewItemType::Line) {
        const float change = tried.m_nLineBaseLen - worn.m_nLineBaseLen;
        lines[Block::FirstDiff]->SetText(
            Difference(change, LocalizationFish::GetLengthOfLineDistanceInt(change)));
    } else if (m_data->m_viewItemType == BagViewItemType::Lure) {
        lines[Block::FirstDiff]->SetText(PercentDifference(tried.m_fLureWeightAdd - worn.m_fLureWeightAdd));
        lines[Block::SecondDiff]->SetText(PercentDifference(tried.m_fLureRareAdd - worn.m_fLureRareAdd));
    }
}

void ViewInner_BagItemInfo::ShowUpgradeAndRefit() {
    using Sale = AutumnActivityData;
    // Returning here leaves both buttons and their discount badges as the new block came with
    // them.
    if (m_viewType != BagViewType::Bag || !m_data->IsRodOrReel()) return;
    const bool showsSales = LocalizationFish::ELan() != Language::Lan_Indonesia;

    // The question is about the next step: an item at +4 asks whether +5 is possible. If not, the
    // button stays visible but grey.
    const bool canUpgrade = PropCommon::IsAbleUpg(m_data->m_strPropID, m_data->m_nUpg + 1);
    Show(m_btnUpgrade, true);
    Enable(m_btnUpgrade, canUpgrade);
    // The badge needs a usable button as well as a running sale, and either of the two upgrade
    // sales is enough.
    m_viewInnerInfo->m_goDiscountUpgrade->SetActive(canUpgrade && showsSales &&
                                                    (Sale::AO(Sale::UpGradeG) || Sale::AO(Sale::UpGradeJ)));

    Show(m_btnPropBap, true);
    Enable(m_btnPropBap, m_data->m_bBaptize);
    m_viewInnerInfo->m_goDiscountBaptize->SetActive(m_data->m_bBaptize && showsSales &&
                                                    Sale::AO(Sale::Baptize));
}

void ViewInner_BagItemInfo::ShowSellAndRepair() {
    using Pack = ViewTiny_SpecialRepairs;
    const StoreBaseItem& item = *m_data;
    const bool hasValue = m_viewType != BagViewType::Shop && item.m_nPriceGoldSell >= 1;
    const bool worn = UserInfo::Instance().IsEquipOn(item.m_viewItemType, item.m_nPropUID);
    // Equipped items can't be sold from here, so the button is hidden for them.
    Show(m_btnSell, hasValue && !worn);
    m_btnSell->GetNode().SetLocalPosition(item.IsRodOrReel() ? kSellGearPlace : kSellPackPlace);
    // Gear without a sale value gets no repair button either, and neither does anything viewed in
    // the shop.
    if (!hasValue || !item.IsRodOrReel()) return;

    const bool special = item.m_strPropID == Pack::kRod || item.m_strPropID == Pack::kReel;
    // A repairable item with 12 of 40 left qualifies, one at 40 of 40 doesn't.
    const bool needsRepair = item.m_bFix && item.m_bXiaoHaoPin && item.m_nNaiJiu < item.m_nMaxNaiJiu;
    const Ref<OnclickEnhance> repair =
        special ? m_viewInnerInfo->m_btnSpecialRepairs : m_viewInnerInfo->m_btnRodRepair;
    Show(repair, true);
    // The two special items follow their offer alone, so their wear has no say in whether the
    // button is enabled.
    Enable(repair, special ? Pack::IsOnOffer() : needsRepair);
    // Worn gear has no sell button beside it, so the repair button takes the place for standing
    // alone.
    repair->GetNode().SetLocalPosition(worn ? kRepairAlonePlace : kRepairBesideSellPlace);
}

void ViewInner_BagItemInfo::ShowBuyMore() {
    const bool hasPrice = m_data->m_nJewelPrice > 0 || m_data->m_nGoldPrice > 0;
    Show(m_btnBuyMore, m_viewType == BagViewType::Bag && !m_data->IsRodOrReel() && hasPrice);
    m_btnBuyMore->SetText(LocalizationFish::Get("*B1_BuyMoreNumber", m_data->m_nBuyAmount));
    // Reads the sell button's state, so ShowSellAndRepair must have run before.
    m_btnBuyMore->GetNode().SetLocalX(m_btnSell->GetNode().IsActive() ? kBuyMoreBesideSellX : 0);
}

void ViewInner_BagItemInfo::ShowBuyButtons() {
    const StoreBaseItem& item = *m_data;
    const int level = UserInfo::UserData().Level();
    const bool inShop = m_viewType == BagViewType::Shop;
    // An item linked to a chest is never sold directly. The chest button checks m_nBoxLv and the
    // direct sale checks m_nLv, so the two can open at different levels.
    const bool onSale = inShop && !item.m_bLinkBox && level >= item.m_nLv;
    Show(m_btnGoChest, inShop && item.m_bLinkBox && level >= item.m_nBoxLv);
    Show(m_btnBuyCash, onSale && item.m_nJewelPrice > 0);
    Show(m_btnBuyGold, onSale && item.m_nGoldPrice > 0);
    // Each button makes room only if the other currency has a price: with both they stand at -126
    // and 106, alone at 0.
    m_btnBuyCash->GetNode().SetLocalX(item.m_nGoldPrice > 0 ? kJewelsBesideGoldX : 0);
    m_btnBuyGold->GetNode().SetLocalX(item.m_nJewelPrice > 0 ? kGoldBesideJewelsX : 0);
    ShowPriceOnBuyButtons();
}

void ViewInner_BagItemInfo::ShowPriceOnBuyButtons() {
    if (!m_data) return;
    const bool free = BagContents::IsQuestOffer(*m_data);
    // An offer for a quest changes only the caption. Whether a button shows still depends on a
    // price above 0.
    m_btnBuyCash->SetText(free ? "_Free" : Format("{0:n0}", m_data->m_nJewelPrice), free);
    m_btnBuyGold->SetText(free ? "_Free" : Format("{0:n0}", m_data->m_nGoldPrice), free);
}

// ---- Taps

void ViewInner_BagItemInfo::Post(BagDetailEvent event) {
    // Locked before the event goes out, so a quick second tap can't post it again.
    ViewMask::LockSecond(kTapLockSeconds);
    PostBagDetailEvent(event, m_data);
}

void ViewInner_BagItemInfo::OnBuyCash() {
    Post(BagDetailEvent::BuyCash);
    DD::L("钻石购买装备", Format("钻石成功购买{0}", m_data->m_strQuanCheng));
}

void ViewInner_BagItemInfo::OnBuyGold() {
    Post(BagDetailEvent::BuyGold);
    DD::L("金币购买装备", Format("金币成功购买{0}", m_data->m_strQuanCheng));
}

void ViewInner_BagItemInfo::OnSell() {
    // Only sales of rods and reels are reported, while the event goes out for any item.
    if (m_data->IsRodOrReel()) DD::Old("出售—点击出售");
    Post(BagDetailEvent::SellIt);
}

void ViewInner_BagItemInfo::OnGoChest() {
    // Posted directly and not through Post, so this tap sets no lock.
    PostBagDetailEvent(BagDetailEvent::GoChest, m_data);
    DD::Old(Format("{0}进入宝箱", m_data->m_strQuanCheng));
}

}  // namespace nv
