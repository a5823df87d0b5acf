/*
 * Shows a rod's or reel's extra attributes, lets rows be locked, and replaces the unlocked ones
 * once a jewel trade succeeds. Show parses the attribute string of m_dataProp, which must be set
 * beforehand, into m_listRodOption and the lock states; the drawing methods and the price work
 * from these two. The refit button only raises m_delEvent, while RefreshData sends the trade. Its
 * answer reaches OnResult, which on success calls Reroll to make a new string, have m_actBaptize
 * store it and redraw the window.
 */
#include "game/items/windows/ViewTiny_Baptize.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "game/activities/AutumnActivityData.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"

namespace nv {

namespace {

constexpr int kDepth = 37;
constexpr Color kLockedColor = Color::Bytes(150, 150, 150);

bool IsOnSale() {
    return AutumnActivityData::AO(AutumnActivityData::Baptize);
}

}  // namespace

NV_COMPONENT(ViewTiny_Baptize);

void ViewTiny_Baptize::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_Baptize::Close);
    m_btnBaptize->onClick.Set(this, [this] { m_delEvent(true); });
    for (std::size_t row = 0; row < kRows; ++row) {
        // The open button stands on an unlocked row, so clicking it locks; the locked button does
        // the reverse.
        m_btnsOpen[row]->onClick.Set(this, &ViewTiny_Baptize::SetLock, row, true);
        m_btnsLocked[row]->onClick.Set(this, &ViewTiny_Baptize::SetLock, row, false);
    }
    // Show has no ShowPrice call of its own. The price is drawn through this callback, and after a
    // lock change or a reroll.
    _innerCoupon->ActDiscount = Bind(this, &ViewTiny_Baptize::ShowPrice);
}

void ViewTiny_Baptize::Show() {
    m_strPropOption = m_dataProp->m_strPropAttr;
    m_listRodOption = PropCommon::AnalysisExtraAttr(m_strPropOption);
    // A mark other than "O" starts the row locked. Rows past the end of the list are set to false,
    // so LockCount does not count them.
    for (std::size_t row = 0; row < kRows; ++row)
        m_arrBapLockState[row] = row < m_listRodOption.size() && m_listRodOption[row].m_strBaptize != "O";
    ShowItem();
    ShowAttributes();
    _innerCoupon->Show(CouponType::Coupon_Refit);
    ViewEffectCtrl::Show_TinyA1(this);
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_Baptize::In() {
    IView_Tiny::In();
    // Raises the panel to 37 at least but does not lower it: 30 becomes 37, while 50 stays.
    SetPanelDepth(std::max(mPanel->Depth(), kDepth));
}

void ViewTiny_Baptize::Close() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_Baptize::ShowItem() {
    const StoreBaseItem& item = *m_dataProp;
    m_face->Init(item.m_strTuBiao, item.m_nGrade);
    m_lblName->SetText(ItemTexts::NameInGradeColor(item));
    m_lblDuration->SetText(ItemTexts::Stock(item, true));
    m_lblDamage->SetText(ItemTexts::Damage(item, true));
}

void ViewTiny_Baptize::ShowAttributes() {
    for (std::size_t row = 0; row < kRows; ++row) {
        ItemRollOption& drum = *m_arrItemRollOption[row];
        drum.GetNode().SetActive(row < m_listRodOption.size());
        // Rows without an attribute are hidden and left here, as reading the list at that index
        // would run past its end.
        if (row >= m_listRodOption.size()) continue;
        const bool locked = m_arrBapLockState[row];
        drum.m_lblRealOption->SetText(
            "· " + PropCommon::DisPlayPropAttr(WenbenType::WT_All, m_listRodOption[row], *m_dataProp));
        drum.m_lblRealOption->SetColor(locked ? kLockedColor : StoreInfo::GradeColor(m_dataProp->m_nGrade));
        m_btnsOpen[row]->GetNode().SetActive(!locked);
        m_btnsLocked[row]->GetNode().SetActive(locked);
    }
}

void ViewTiny_Baptize::SetLock(std::size_t row, bool locked) {
    m_arrBapLockState[row] = locked;
    ShowAttributes();
    // The number of locks feeds both the price and CanRoll, so the price has to be redrawn with
    // the rows.
    ShowPrice();
}

int ViewTiny_Baptize::LockCount() const {
    return static_cast<int>(std::ranges::count(m_arrBapLockState, true));
}

bool ViewTiny_Baptize::CanRoll() const {
    // Locks must stay below both the grade and the number of attributes. Grade 3 with 5 attributes
    // can roll with 2 locks but not with 3; an item with no attributes cannot roll at all.
    return LockCount() < std::min(m_dataProp->m_nGrade, static_cast<int>(m_listRodOption.size()));
}

int ViewTiny_Baptize::FullPrice() const {
    return PropCommon::GetBaptizePrice(m_dataProp->m_iBapPrice, LockCount());
}

// A coupon goes before a sale.
int ViewTiny_Baptize::Price() const {
    // The coupon's factor takes the place of the sale's; the two are not multiplied. With neither,
    // the factor is 1.
    return ItemWindows::Reduced(FullPrice(),
                                _innerCoupon->Factor().value_or(IsOnSale() ? ItemWindows::kSaleFactor : 1));
}

void ViewTiny_Baptize::ShowPrice() {
    // For grade 3 with 4 attributes, 0 locks gives the first text, 1 or 2 the second and 3 the
    // last, which also disables the button.
    const char* description = LockCount() == 0 ? "_Baptize_ResetAllAttr"
                              : CanRoll()      ? "_Baptize_AttrLockNum"
                                               : "_Baptize_AllAttrLock";
    WexoUtil::SetText(m_lblDesc, description, true, LockCount());
    m_btnBaptize->SetIsEnabled(CanRoll());
    m_goDiscount->SetActive(IsOnSale());
    const char* fullPrice = _innerCoupon->Factor() ? "_Coupon_upgrade_OriPri"
                            : IsOnSale()           ? "_Baptize_OriginalPrice"
                                                   : "";
    // The full price appears only beside a reduced one, and only while a roll is possible.
    WexoUtil::SetText(m_lblFullPrice, CanRoll() ? fullPrice : "", true, FullPrice());
    m_lblPrice->SetText(CanRoll() ? Format("{0}", Price()) : "- -");
    m_lblPrice->SetColor(CanRoll() && UserInfo::UserData().Jewel() < Price() ? StoreInfo::colorDiffMinus
                                                                             : kWhite);
}

void ViewTiny_Baptize::RefreshData(bool, std::shared_ptr<StoreBaseItem> cell) {
    // Replaced first, because Price reads the base price from m_dataProp.
    m_dataProp = std::move(cell);
    ReqData_TradeIn request;
    request.m_strTradeType = StandardMsg::Evt_Trade_BaptizeItem;
    request.m_nItemUID = m_dataProp->m_nPropUID;
    request.m_strItemID = m_dataProp->m_strPropID;
    request.m_strItemAttr = m_dataProp->m_strPropAttr;
    request.m_iJewelPrice = Price();
    request.m_bCouponDiscount = _innerCoupon->Factor().has_value();
    request.m_fCouponDiscount = _innerCoupon->Factor().value_or(0);
    // The request and the coupon's entry name are bound now, so OnResult works with the price and
    // coupon that were sent, even if the selection changes meanwhile.
    ItemWindows::TradeWithServer(
        request, false, DataEyeSDKType::Baptize,
        Bind(this, &ViewTiny_Baptize::OnResult, request, _innerCoupon->StrSelectItemName()));
}

void ViewTiny_Baptize::OnResult(const ReqData_TradeIn& request, const std::string& couponEntry,
                                const ResData_TradeIn& result) {
    if (result.IsCodeFail()) {
        ItemWindows::ShowShortage(request, result);
        return;
    }
    if (request.m_bCouponDiscount) {
        _innerCoupon->DetachChild(couponEntry);
        // Dividing by the factor recovers the price before the coupon: 80 paid at 0.8 gives 100.
        // Without a coupon the factor is stored as 0, so this has to stay inside the branch.
        ItemWindows::ReportCoupon("Coupon_Refit", "Coupon_refit", false,
                                  static_cast<float>(request.m_iJewelPrice) / request.m_fCouponDiscount,
                                  request.m_fCouponDiscount);
    }
    // Reported before Reroll, which overwrites m_strPropOption; this call needs the old
    // attributes.
    GoUtil::Refit(request.m_strItemID, m_strPropOption,
                  std::vector<bool>(m_arrBapLockState.begin(), m_arrBapLockState.end()), m_dataProp->m_nUpg);
    Reroll();
    UmengSDK::UseVirtualMoney(UmengSDK::JudgeEquipment(request.m_strItemID, EquipOpraType::intensify, false),
                              1, request.m_iJewelPrice);
    DD::L("改装功能", "改装成功-钻石");
    // Saved after Reroll, so that the new attributes stored by m_actBaptize are included.
    UserInfo::SaveNow("refit");
}

void ViewTiny_Baptize::Reroll() {
    const int upgrade = m_dataProp->m_nUpg;
    m_strPropOption = PropCommon::UpgradeExtraAttr(
        PropCommon::GetPropBaptizeOption(m_dataProp->m_nGrade, m_strPropOption, m_arrBapLockState, upgrade),
        upgrade);
    m_listRodOption = PropCommon::AnalysisExtraAttr(m_strPropOption);
    // Runs before the redraw, as ShowItem and ShowAttributes read the item as well as the parsed
    // list.
    m_actBaptize();
    ShowItem();
    ShowAttributes();
    ShowPrice();
    for (std::size_t row = 0; row < std::min(kRows, m_listRodOption.size()); ++row) {
        // Locked rows kept their attribute, so their drums stay still.
        if (m_arrBapLockState[row]) continue;
        m_arrItemRollOption[row]->ProductOptions(*m_dataProp, m_listRodOption[row]._key);
        m_arrItemRollOption[row]->PlayRollAnima();
    }
}

}  // namespace nv
