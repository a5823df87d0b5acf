/*
 * Draws the upgrade window for one rod or reel and prices its two offers. RefreshData stores the
 * item with its table row and has to come before Show, because the drawing reads both. Show
 * settles the sales and the quest mark, redraws, and opens the window only if it is not already
 * up. RefreshUI rebuilds the texts from the item, the coupon and the player's balance, and can be
 * called again at any later change. PriceOf serves both the drawing and a press, so the price
 * shown and the price charged follow the same rules.
 */
#include "game/items/windows/ViewTiny_Upgrade.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/activities/AutumnActivityData.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/RodOptionValue.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

constexpr int kDepth = 37;
constexpr int kDepthOverPopup = 43;
constexpr int kCertain = 100;
constexpr int kPoorRate = 50;
constexpr int kRefundPercent = 80;
constexpr Vec3 kQuestMarkAt{6, 31, 0};

int _GetSuccessRate(int level) {
    // Rounds up, so a chance of 33.2 is shown as 34.
    return CeilToInt(StandardTrade::GoldUpgradeChance(level));
}

// What one more level adds to an attribute.
std::string GainText(const RodOptionValue& option, const PropData& row) {
    constexpr std::array<std::string_view, 5> kInPercent{"X_", "U_", "B_", "G_", "R_"};
    RodOptionValue raised = option;
    // At the maximum the copy stays at the same level, and the gain is zero.
    raised._UPGNum = std::min(option._UPGNum + 1, PropCommon::_GetMaxUpgradeNum(&row));
    const float gain = raised.m_extraAttrVal() - option.m_extraAttrVal();
    if (std::ranges::find(kInPercent, option._key) != kInPercent.end())
        return Format("+{0:0.#}%", gain * 100);
    return Format("+{0:n0}", gain * row.m_fDMG);
}

}  // namespace

NV_COMPONENT(ViewTiny_Upgrade);

void ViewTiny_Upgrade::RefreshIfOpen() {
    // RefreshUI needs an item, so nothing is redrawn unless the window is up.
    if (SingleView<ViewTiny_Upgrade>::IsLifeOn(true)) SingleView<ViewTiny_Upgrade>::Instance()->RefreshUI();
}

void ViewTiny_Upgrade::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnClose->onClick.Set(this, &ViewTiny_Upgrade::_Close);
    // The positions have to agree with the values of UpgradeType, by which ShowOffer and Press
    // index the same buttons.
    m_buttons[0]->onClick.Set(this, &ViewTiny_Upgrade::Press, UpgradeType::Normal);
    m_buttons[1]->onClick.Set(this, &ViewTiny_Upgrade::Press, UpgradeType::High);
    // PriceOf reads the coupon's factor, so a change there has to redraw the offers.
    _innerCoupon->ActDiscount = Bind(this, &ViewTiny_Upgrade::RefreshUI);
}

void ViewTiny_Upgrade::RefreshData(bool isRod, std::shared_ptr<StoreBaseItem> cell) {
    _currData = std::move(cell);
    // isRod picks the table that is searched, so it has to suit the item. The row is used without
    // a check from here on.
    m_row = PropCommon::GetPropItem(isRod ? PropType::PT_Rod : PropType::PT_Reel, _currData->m_strPropID);
    _isUpgradeQuest = !TUI_WorldSphere::sm_bChristmasActivities &&
                      QuestMarkCtrl::AskCareOf_EquipUpgrade(_currData->m_strPropID);
}

void ViewTiny_Upgrade::Show() {
    // Show runs again after an attempt, so the old mark has to go or marks would pile up on the
    // button.
    if (m_questMark) m_questMark->Destroy();
    if (_isUpgradeQuest) m_questMark = WexoUtil::LoadQuestMark(m_buttons[0]->GetNode(), kQuestMarkAt);
    _bDiscount_Normal |= AutumnActivityData::AO(AutumnActivityData::UpGradeG);
    _bDiscount_High |= AutumnActivityData::AO(AutumnActivityData::UpGradeJ);
    RefreshUI();
    // A window already up needs only the redraw. Going on would hide the banner of the last
    // attempt and open the window a second time.
    if (Running()) return;
    m_banner->GetNode().SetActive(false);
    _innerCoupon->Show(CouponType::Coupon_Upgrade);
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_Upgrade::buyiyangdeshow() {
    // In reads this flag for the depth, so it is set before Show.
    showdep = true;
    Show();
}

void ViewTiny_Upgrade::In() {
    IView_Tiny::In();
    // The depth is only ever raised: 20 becomes 37, or 43 above a popup, while 50 stays 50.
    SetPanelDepth(std::max(mPanel->Depth(), showdep ? kDepthOverPopup : kDepth));
    ItemWindows::Play(UI_SOUND::PublicIn);
    DD::Old("强化—进入强化界面");
}

void ViewTiny_Upgrade::Out() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_Upgrade::_Close() {
    m_actCloseDefu();
    ViewEffectCtrl::Close_TinyA1(this);
    ViewTiny_Quest::RefreshDailyPageIfOpen();
}

int ViewTiny_Upgrade::NextLevel() const {
    // Stops at the maximum: if that is 10, level 9 gives 10 and so does level 10. Prices and
    // damage are thus not asked for a level beyond it.
    return std::min(_currData->m_nUpg + 1, PropCommon::_GetMaxUpgradeNum(m_row));
}

bool ViewTiny_Upgrade::IsAtMaximum() const {
    return _currData->m_nUpg >= PropCommon::_GetMaxUpgradeNum(m_row);
}

// A sale goes before a coupon.
ViewTiny_Upgrade::Price ViewTiny_Upgrade::PriceOf(UpgradeType kind) const {
    // During a sale the coupon field stays empty, so a selected coupon is neither applied nor used
    // up by the attempt. Without a sale or a coupon, both prices are the full one.
    const int full = PropCommon::CalcUpgMoney(m_row, NextLevel(), kind);
    if (kind == UpgradeType::Normal ? _bDiscount_Normal : _bDiscount_High)
        return {full, ItemWindows::Reduced(full, ItemWindows::kSaleFactor)};
    const std::optional<float> coupon = _innerCoupon->Factor();
    return {full, coupon ? ItemWindows::Reduced(full, *coupon) : full, coupon};
}

void ViewTiny_Upgrade::RefreshUI() {
    for (const Ref<Node>& node : m_belowMaximum) node->SetActive(!IsAtMaximum());
    for (const Ref<Node>& node : m_atMaximum) node->SetActive(IsAtMaximum());
    ShowItem();
    ShowAttributes();
    WexoUtil::SetText(m_lblRefund, "_Sell_BackGold", true, kRefundPercent);
    // With no further level to buy, the offers and rates are not worked out.
    if (IsAtMaximum()) {
        const Color grade = StoreInfo::GradeColor(_currData->m_nGrade);
        m_lblMaxNote->SetColor(grade);
        m_lblMaxNote->SetGradient(kWhite, grade);
        return;
    }

    ShowOffer(UpgradeType::Normal);
    ShowOffer(UpgradeType::High);
    const int rate = _GetSuccessRate(NextLevel());
    WexoUtil::SetText(m_lblRate, "_Upgrade_SucRate", true, rate);
    // The rounded rate is compared, so 49 gets the warning colour, while 49.2 has become 50 and
    // stays white.
    m_lblRate->SetColor(rate < kPoorRate ? StoreInfo::colorDiffMinus : kWhite);
    WexoUtil::SetText(m_lblSureRate, "_Upgrade_SucRate", true, kCertain);
}

void ViewTiny_Upgrade::ShowItem() {
    const StoreBaseItem& item = *_currData;
    for (const Ref<ViewItem_CommonItem>& face : m_faces) face->Init(item.m_strTuBiao, item.m_nGrade);
    m_lblName->SetText(PropCommon::DisplayPropSplitName(item.m_strPropID, item.m_nUpg)[1]);
    m_lblName->SetColor(StoreInfo::GradeColor(item.m_nGrade));
    m_lblLevel->SetText(item.m_nUpg > 0 ? Format("+{0}", item.m_nUpg) : "");
    m_lblNextLevel->SetText(Format("+{0}", NextLevel()));
    const int damage = PropCommon::CalcPropUpgDMG(m_row, item.m_nUpg);
    m_lblDamage->SetText(Format("{0}", damage));
    // The gain is the difference between two totals: 120 now and 132 at the next level read +12.
    // At the maximum it is +0.
    m_lblDamageGain->SetText(Format("+{0}", PropCommon::CalcPropUpgDMG(m_row, NextLevel()) - damage));
}

void ViewTiny_Upgrade::ShowAttributes() {
    const std::vector<RodOptionValue> options = PropCommon::AnalysisExtraAttr(_currData->m_strPropAttr);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Node& row = *m_rows[i];
        // Rows are reused from item to item, so the spare ones are hidden: with two attributes,
        // the third row and those after it go. Attributes beyond the last row are not shown.
        row.SetActive(i < options.size());
        if (i >= options.size()) continue;
        const std::array texts{
            PropCommon::DisPlayPropAttr(WenbenType::WT_MingZi, options[i], *_currData) + ":",
            PropCommon::DisPlayPropAttr(WenbenType::WT_ShuZhi, options[i], *_currData)};
        ItemWindows::ShowLines(std::array{row.Find<Label>("name"), row.Find<Label>("value")}, texts,
                               StoreInfo::GradeColor(_currData->m_nGrade));
        row.Find<Label>("gain/text")->SetText(GainText(options[i], *m_row));
    }
}

void ViewTiny_Upgrade::ShowOffer(UpgradeType kind) {
    const bool forGold = kind == UpgradeType::Normal;
    const bool onSale = forGold ? _bDiscount_Normal : _bDiscount_High;
    const Price price = PriceOf(kind);
    Node& offer = *m_offers[static_cast<std::size_t>(kind)];
    // The full price decides, so a large reduction cannot make an offer vanish.
    offer.SetActive(price.full >= 1);
    offer.Find("sale")->SetActive(onSale);
    // PriceOf gives no coupon during a sale, so the two captions do not compete. With neither, the
    // key is empty.
    const char* fullPrice = onSale ? "_Baptize_OriginalPrice" : price.coupon ? "_Coupon_upgrade_OriPri" : "";
    WexoUtil::SetText(offer.Find<Label>("fullPrice"), fullPrice, true, price.full);

    OnclickEnhance& button = *m_buttons[static_cast<std::size_t>(kind)];
    const int balance = forGold ? UserInfo::UserData().Gold() : UserInfo::UserData().Jewel();
    const Color affordable = onSale ? StoreInfo::colorDiffPlus : kWhite;
    // Press disables buttons while it waits, and this redraw is what gives them back.
    button.SetIsEnabled(true);
    button.SetText(_isUpgradeQuest ? LocalizationFish::Get("_Free") : Format("{0:n0}", price.reduced));
    // Too small a balance only changes the colour. The button still works, and the shortage is
    // told after the answer.
    button.Text()->SetColor(balance < price.reduced ? StoreInfo::colorDiffMinus : affordable);
}

}  // namespace nv
