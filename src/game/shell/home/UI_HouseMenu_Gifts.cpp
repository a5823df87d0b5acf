/*
 * Runs the gift pack buttons and the coupon entry of the home menu. GiftRefresh picks the packs by
 * the player's level and paints their buttons, and the open methods put up the matching windows.
 * SpecliGiftShow goes through the queued gifts and otherwise falls through to the coupon warning.
 * That warning tallies the coupons about to run out in m_dicDueCoupon, shows one dialog, and on
 * confirmation leads into the bag or the chest. Both entries run through WaitToEnter, so their
 * callbacks read the coupon list again instead of relying on the tally.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/CouponType.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/net/GoUtil.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/CouponQuanData.h"
#include "game/shop/GiftStatisPlace.h"
#include "game/shop/windows/ViewInner_Coupon.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_GiftStore.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"

namespace nv {
namespace {

// Ties a coupon kind to the text keys of its dialog. The views point at string literals, which
// live as long as the program.
struct CouponWarning {
    CouponType kind;
    std::string_view content;
    std::string_view button;
};

// The first that applies is shown.
constexpr CouponWarning kWarnings[] = {
    {CouponType::Coupon_Upgrade, "_CouponTimeDue_Upgrade", "Daily_Strengthen"},
    {CouponType::Coupon_Refit, "_CouponTimeDue_Refit", "Coupon_GoToRefit"},
    {CouponType::Coupon_Chest, "_CouponTimeDue_Chest", "_GoToChest"},
};

// A pack that is not on offer is faded and without its caption; only one that was bought is ticked.
void ShowOffer(ClickDad& button, Label& label, bool offered, bool bought) {
    button.SetIsEnabled(offered);
    label.GetNode().SetActive(offered);
    if (const Ref<Node> tick = button.GetNode().FindDescendant("tick")) tick->SetActive(bought);
}

// For a pack that exists at the player's level: bought and offered are opposites here. The caption
// key is set only while the pack is on offer, since ShowOffer hides the label otherwise.
void ShowGift(ClickDad& button, Label& label, bool bought, std::string key) {
    ShowOffer(button, label, !bought, bought);
    if (!bought) label.SetKey(std::move(key));
}

// The one test for a due coupon, shared by the count and the warning so that the two agree.
bool ExpiresSoon(const CouponQuanData& coupon) {
    return WexoUtil::IsTimeComingDue(coupon.m_strOverDueTime);
}

// Runs once the entry has been made. The bag gets its item before the event goes out, so a
// listener finds the detail view already filled. Kinds other than Coupon_Upgrade take the Baptize
// path.
void OpenBagWithCoupon(const std::shared_ptr<StoreBaseItem>& item, CouponType kind) {
    const bool upgrade = kind == CouponType::Coupon_Upgrade;
    const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Instance();
    bag->ShowGotoInMy(item->m_nPropUID, item->m_viewItemType);
    bag->SetDetailData(item);
    EventManager::Notify("OnBagDetailEvent",
                         {upgrade ? BagDetailEvent::UpgradeIt : BagDetailEvent::Baptize, item});

    // The coupon list is asked for again, as it may have changed since the warning. With no coupon
    // of this kind left, or no coupon view, the bag simply stays open on the item.
    if (UserInfo::UpdateCouponInfo(kind).empty() || !ViewInner_Coupon::Instance) return;
    const std::string_view prefix =
        upgrade ? ViewInner_Coupon::StrNamePre_Upg : ViewInner_Coupon::StrNamePre_Refit;
    // Selects the first entry, whose name is the prefix for the kind followed by 0.
    ViewInner_Coupon::Instance->DD(fmt::format("{}0", prefix));
}

}  // namespace

// Level bands are 1 to 15, 16 to 30 and from 31 on: level 15 still gets the first pair of packs,
// level 16 the second. Each band has its own bought flag, so a pack bought in one band does not
// tick the pack of the next. Call it again after a purchase or a level change, as nothing here
// listens for either.
void UI_HouseMenu::GiftRefresh() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    // std::ref is needed because bind_front would otherwise copy the button and the label, and the
    // changes would go to the copies.
    const auto tengLong =
        std::bind_front(ShowGift, std::ref(*m_btnGiftTengLong), std::ref(*m_lblGiftTengLong));
    const auto failure = std::bind_front(ShowGift, std::ref(*m_btnGiftTuHao), std::ref(*m_lblGiftTuHao));

    ShowGift(*m_btnGiftChaojidalibao, *m_lblGiftChaojidalibao, data.m_GiftBuy_FristGift,
             "gift_NewHandGift_ol");
    if (data.Level() <= 15) {
        tengLong(data.m_bTengLongGift, "gift_Tenglong_ol");
        failure(data.m_bGiftBuy_GameFail_1, "gift_failed_1_ol");
    } else if (data.Level() <= 30) {
        tengLong(data.m_bTengLongTwoGift, "gift_TenglongTwo_ol");
        failure(data.m_bGiftBuy_GameFail_16, "gift_failed_16_ol");
    } else {
        ShowOffer(*m_btnGiftTengLong, *m_lblGiftTengLong, false, false);  // none in this band
        failure(data.m_bGiftBuy_GameFail_31, "gift_failed_31_ol");
    }
}

void UI_HouseMenu::_OpenGiftTengLong() {
    GoUtil::ChargingTable(ViewTiny_TengLongGift::charging, 0);
    SingleView<ViewTiny_TengLongGift>::Instance()->Show(GiftStatisPlace::MainPress, false);
}

void UI_HouseMenu::_OpenGiftTuHao() {
    GoUtil::ChargingTable("MainPressTuHao", 0);
    SingleView<ViewTiny_FailedChest>::Instance()->Open(GiftStatisPlace::MainPress, false);
}

void UI_HouseMenu::_OpenGiftChaojidalibao() {
    GoUtil::ChargingTable("MainPressChaojidalibao", 0);
    SingleView<ViewTiny_TyrantGift>::Instance()->Show(GiftStatisPlace::MainPress, true);
}

void UI_HouseMenu::_OpenGiftStore() {
    GoUtil::Evt("OpenGiftStore", "1");
    SingleView<ViewTiny_GiftStore>::Instance()->Show();
}

// Nothing is shown during a challenge. Otherwise the next queued gift comes first, and the coupon
// warning follows only if no gift was due or the index is still 0 after ShowGift. With three
// queued gifts and an index of 3, the gift part is skipped and the coupons get their turn.
void UI_HouseMenu::SpecliGiftShow(bool bFromCallboard) {
    if (TUI_WorldSphere::sm_bChallenge) return;
    UserInfo& player = UserInfo::Instance();
    if (CanOpenGiftShow && player.m_iGiftShowIndex < std::ssize(player.m_strGiftShowIndex)) {
        player.IsLastGiftShow = bFromCallboard;
        player.ShowGift();
        if (player.m_iGiftShowIndex != 0) return;
    }
    _CouponsExpiring();
}

// ---- Coupons

void UI_HouseMenu::ShowCouponIcon() {
    const std::size_t held = UserInfo::Instance().DirtyData().size();
    m_btnCoupon->GetNode().SetActive(held > 0);
    m_lblCouponCount->SetText(std::to_string(held));
    // The button has just appeared or gone, so its neighbours must be laid out again.
    m_entries->RepositionLater();
}

// Counts each coupon, not each kind, and does not check GameEntryTime first, unlike
// _IsShowCouponDueUI.
int UI_HouseMenu::GetExpiredCouponCount() {
    return static_cast<int>(std::ranges::count_if(UserInfo::Instance().DirtyData(), ExpiresSoon));
}

// Fills m_dicDueCoupon as well as answering, so call it before reading the tally. Two due chest
// coupons and one for refitting give Chest 2 and Refit 1. When the time is not yet known it
// returns false and leaves the former tally untouched.
bool UI_HouseMenu::_IsShowCouponDueUI() {
    if (!GameEntryTime::IsGetNowTime()) return false;
    // Without this, a second call would add to the counts of the first.
    m_dicDueCoupon.clear();
    for (const CouponQuanData& coupon : UserInfo::Instance().DirtyData()) {
        if (ExpiresSoon(coupon)) ++m_dicDueCoupon[coupon.m_iCouponType];
    }
    return !m_dicDueCoupon.empty();
}

// Warns at most once for each time EnterGame is set. The flag is cleared only after a due coupon
// was found, so a call that came before the time was known can be repeated later. If both a refit
// and a chest coupon are due, only refit is shown, since it stands earlier in kWarnings.
void UI_HouseMenu::_CouponsExpiring() {
    if (!UserInfo::EnterGame || !_IsShowCouponDueUI()) return;
    UserInfo::EnterGame = false;
    const auto isDue = [this](const CouponWarning& warning) { return m_dicDueCoupon.contains(warning.kind); };
    const CouponWarning* warning = std::ranges::find_if(kWarnings, isDue);
    // Coupons of a kind without an entry in kWarnings use up the flag too, but bring no dialog.
    if (warning == std::end(kWarnings)) return;

    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->TitleText("_CouponTimeDue");
    dialog->ContentText(warning->content);
    dialog->Btn1Text(warning->button);
    // The kind is copied into the callback, which runs long after this method has returned.
    dialog->ActJudge1 = Bind(this, [this, kind = warning->kind](Ref<ViewTiny_Common> self, bool confirmed) {
        if (!confirmed) return self->Hide();
        self->Out();
        kind == CouponType::Coupon_Chest ? UseChestCoupon() : UseCouponOnEquipment(kind);
    });
    dialog->Show();
}

// Without a suitable piece of equipment nothing is opened, and the top bar is left as it is. The
// item must be found before the bar changes layout.
void UI_HouseMenu::UseCouponOnEquipment(CouponType kind) {
    const std::shared_ptr<StoreBaseItem> item = UserInfo::FindEquipDamageHighest(kind);
    if (!item) return;
    ViewInner_CommonTop::Instance()->SwitchTopBar(false);
    // The callback holds its own shared_ptr, which keeps the item alive through the wait.
    PreStart::GoCoroutine(WaitToEnter([item, kind] { OpenBagWithCoupon(item, kind); }));
}

void UI_HouseMenu::UseChestCoupon() {
    StartRoutine(WaitToEnter([] {
        const std::vector<CouponQuanData> coupons = UserInfo::UpdateCouponInfo(CouponType::Coupon_Chest);
        // The last coupon may be gone by the time the entry is made. CancelEntry then releases the
        // input hold and puts the scene's view back; leaving without it would keep a hold that was
        // taken.
        if (coupons.empty()) return ViewInner_CommonTop::CancelEntry();
        const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Instance();
        // Made invisible before In, so that the panel is not seen until something raises its alpha
        // again.
        chest->GetPanel()->SetAlpha(0);
        chest->GetCouponIndex(coupons.front(), 0);
        chest->In();
    }));
}

}  // namespace nv
