// An attempt to upgrade, from the press to the banner that tells how it went.
#include "engine/tween/Tween.h"
#include "game/items/EquipInfo.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {

namespace {

constexpr float kPressLockSeconds = 0.5f;

}  // namespace

// Settles the outcome here, before the server is asked, and sends it along with the request. What
// OnResult needs later goes into an Attempt, because the item, the coupon selection and the
// failure count may differ by then.
void ViewTiny_Upgrade::Press(UpgradeType kind) {
    GeneralProp* owned = UserInfo::Instance().GetProp(_currData->m_nPropUID);
    // The item may have left the player's list since the window was filled. Nothing has been
    // disabled or counted yet, so leaving here is harmless.
    if (!owned) return;
    const bool forGold = kind == UpgradeType::Normal;
    ItemWindows::ReportUpgradeStep(*_currData, forGold ? "点击普通强化" : "点击钻石强化");
    DD::Old(forGold ? "普通强化—点击付费按钮" : "高级强化—点击付费按钮");
    ViewMask::LockSecond(kPressLockSeconds);
    // A jewel upgrade takes both offers away until the answer; the gold one only its own.
    m_buttons[static_cast<std::size_t>(UpgradeType::Normal)]->SetIsEnabled(false);
    if (!forGold) m_buttons[static_cast<std::size_t>(UpgradeType::High)]->SetIsEnabled(false);
    if (m_questMark) m_questMark->Destroy();

    Attempt attempt;
    attempt.kind = kind;
    // A quest attempt has a price of zero and no coupon, so it costs nothing and leaves a selected
    // coupon in place.
    attempt.price = _isUpgradeQuest ? Price{} : PriceOf(kind);
    attempt.couponEntry = _innerCoupon->StrSelectItemName();
    // Taken before the count is changed below, so that OnResult can put it back.
    attempt.failuresBefore = owned->m_upgradeNum;

    // Jewels skip the roll and succeed. For gold, the failures so far go into the roll.
    const bool success =
        !forGold || StandardTrade::CalcUpgradeSuccess(true, NextLevel(), owned->m_upgradeNum);
    // Counts gold failures in a row: a fourth failure turns 3 into 4, and a success returns it to
    // 0. Jewel upgrades leave it alone.
    if (forGold) owned->m_upgradeNum = success ? 0 : owned->m_upgradeNum + 1;
    if (forGold && success) ItemWindows::ReportUpgradeStep(*_currData, "普通强化成功");

    ReqData_TradeIn& request = attempt.request;
    request.m_strTradeType = StandardMsg::Evt_Trade_UpgradeItem;
    request.m_nItemUID = _currData->m_nPropUID;
    request.m_strItemID = _currData->m_strPropID;
    // The level aimed at is sent even when the roll has failed. In that case the attributes go
    // unchanged, and the success value passed to TradeWithServer tells the difference.
    request.m_iItemUpgrade = NextLevel();
    request.m_strItemAttr = success ? PropCommon::UpgradeExtraAttr(_currData->m_strPropAttr, NextLevel())
                                    : _currData->m_strPropAttr;
    (forGold ? request.m_iGoldPrice : request.m_iJewelPrice) = attempt.price.reduced;
    // PriceOf sets the coupon only when it made the price, so a coupon set aside by a sale is not
    // reported here.
    request.m_bCouponDiscount = attempt.price.coupon.has_value();
    request.m_fCouponDiscount = attempt.price.coupon.value_or(0);
    ItemWindows::TradeWithServer(request, success,
                                 forGold ? DataEyeSDKType::NormalUpgrade : DataEyeSDKType::HighUpgrade,
                                 Bind(this, &ViewTiny_Upgrade::OnResult, attempt));
}

void ViewTiny_Upgrade::OnResult(const Attempt& attempt, const ResData_TradeIn& result) {
    const ReqData_TradeIn& request = attempt.request;
    if (result.IsCodeFail()) {
        // Looked up again by its id, as the item may be gone by the time of the answer.
        if (GeneralProp* owned = UserInfo::Instance().GetProp(request.m_nItemUID))
            owned->m_upgradeNum = attempt.failuresBefore;
        UserInfo::Save();
        // A refused purchase ends here, and the redraw enables the buttons again. A quest attempt
        // goes on below despite the failure code.
        if (!_isUpgradeQuest) {
            RefreshUI();
            ItemWindows::ShowShortage(request, result);
            return;
        }
    }

    const bool success = !result.m_bItemUpgradeFail;
    // The code is checked again because a quest attempt can arrive here with a failure. The level
    // comes from the request, since the item on show is refreshed only later: on the way from 9 to
    // 10 it may still say 9.
    if (success && !result.IsCodeFail() && request.m_iItemUpgrade >= PropCommon::_GetMaxUpgradeNum(m_row)) {
        GoNoticeHttp::SendAllEvent("_Play_Bulletin01", request.m_strItemID, ScrollNoticeType::UpGradeMax,
                                   ScrollNoticeItemType::None, _currData->m_nGrade);
    }
    Report(attempt, success);
    // The coupon is used up even if the upgrade failed, and it is the one selected at the press,
    // not a later choice.
    if (attempt.price.coupon) {
        _innerCoupon->DetachChild(attempt.couponEntry);
        UserInfo::Save();
    }
    RenwuSystemManager::Instance().UpdateQuest_ItemUpgrade(request.m_strItemID);
    StartRoutine(_UpgradeViewRefresh(success));
    EquipInfo::ResetEquipAttrSet();
    if (const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Existing()) bag->EquipInitialize();
}

void ViewTiny_Upgrade::Report(const Attempt& attempt, bool success) const {
    const ReqData_TradeIn& request = attempt.request;
    const bool forGold = attempt.kind == UpgradeType::Normal;
    // A failed attempt is booked under gold whatever button was pressed. A failed gold attempt at
    // 500 thus reports 500, and only a successful jewel upgrade reports its jewel price.
    const bool asGold = forGold || !success;
    UmengSDK::UseVirtualMoney(UmengSDK::JudgeEquipment(request.m_strItemID, EquipOpraType::intensify, asGold),
                              1, asGold ? request.m_iGoldPrice : request.m_iJewelPrice);
    ItemWindows::ReportUpgradeStep(*_currData, asGold ? "成功进行普通强化" : "成功进行钻石强化");
    if (attempt.price.coupon) {
        ItemWindows::ReportCoupon("Coupon_Upgrade", "Coupon_upgrade", forGold,
                                  static_cast<float>(attempt.price.full), *attempt.price.coupon);
    }
}

Routine ViewTiny_Upgrade::_UpgradeViewRefresh(bool success) {
    {
        // The braces end the hold after one frame, so input is held while the item is replaced but
        // not while the banner plays.
        const InputHold hold;
        // Brings in the item as it is after the attempt. IsAtMaximum below depends on it, or an
        // item that has just gone from 9 to 10 would still count as 9.
        ActRefresh();
        co_await NextFrame();
    }
    // An earlier banner may still be waiting for its second slide, and two routines would move the
    // same node.
    m_bannerRoutine.Stop();
    m_bannerRoutine = StartRoutine(_UpgradeResult(success));
    if (IsAtMaximum()) ViewTiny_Common::InstantiateSimple("_UpgradeHadMax", {}, _currData->m_strQuanCheng);
}

Routine ViewTiny_Upgrade::_UpgradeResult(bool success) {
    constexpr float kOffScreenX = -800;
    constexpr float kOnwardX = 200;
    constexpr float kSlideSeconds = 0.35f;
    constexpr float kStaySeconds = 0.8f;
    const Ref<Node> banner = m_banner->GetNode();
    // Stopping the routine does not end tweens it had already started, so they are removed before
    // the banner is placed.
    KillTweens(banner);
    banner->SetLocalX(kOffScreenX);
    banner->SetActive(true);
    // The last run faded the banner to 0, so it has to be made visible again.
    m_banner->SetAlpha(1);
    m_lblResult->SetKey(success ? "_Shop_UpgradeSuccess" : "_Shop_UpgradeFail");
    m_lblResult->SetColor(success ? StoreInfo::colorDiffPlus : StoreInfo::colorDiffMinus);
    co_await NextFrame();
    TweenX(banner, 0, kSlideSeconds).SetEase(Ease::InCubic);
    // The wait begins together with the slide: of its 0.8 seconds 0.35 go to moving in, which
    // leaves 0.45 at rest.
    co_await Seconds(kStaySeconds);
    // A success slides onward to 200, and a failure goes back the way it came. Both fade out on
    // the way.
    TweenX(banner, success ? kOnwardX : kOffScreenX, kSlideSeconds);
    TweenAlpha(banner, 0, kSlideSeconds);
}

}  // namespace nv
