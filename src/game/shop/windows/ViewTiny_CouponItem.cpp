#include "game/shop/windows/ViewTiny_CouponItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/CouponQuanData.h"
#include "game/shop/windows/ViewInner_Coupon.h"
#include "game/shop/windows/ViewTiny_Coupon.h"

namespace nv {
namespace {

constexpr float kEnterSeconds = 0.2f;
// The stub runs from the coupon's left edge to the tear line, which its picture draws this far in, however
// wide the coupon; its worth keeps this far off the edge, clear of the notch.
constexpr float kTearLine = 144;
constexpr float kStubMargin = 16;
constexpr float kWorthGap = 4;  // between the number and its unit

struct Band {
    const char* sprite;
    Color use;
};

Band BandLook(const char* sprite) {
    const std::string_view name = sprite;
    if (name == ViewTiny_CouponItem::BG_RED) return {sprite, Color::Bytes(254, 105, 81)};
    if (name == ViewTiny_CouponItem::BG_YELLOW) return {sprite, Color::Bytes(255, 148, 37)};
    if (name == ViewTiny_CouponItem::BG_GREEN) return {sprite, Color::Bytes(53, 157, 254)};
    return {"", Color{0, 0, 0, 0}};
}

// The whole part of a discount text; a text that is no number at all counts as none.
int WholeDiscount(const std::string& text) {
    const std::optional<double> value = ParseDouble(text);
    return value ? static_cast<int>(std::floor(*value)) : 0;
}

// The coupon is still held: no other way has spent it, and it has not expired, while the window went.
bool StillHeld(const CouponQuanData& coupon) {
    for (const CouponQuanData& held : UserInfo::UpdateCouponInfo(coupon.m_iCouponType)) {
        if (held.m_strCouponID == coupon.m_strCouponID && held.m_strOverDueTime == coupon.m_strOverDueTime)
            return true;
    }
    return false;
}

}  // namespace

NV_COMPONENT(ViewTiny_CouponItem);

const char* ViewTiny_CouponItem::BandOf(CouponType kind, int discount, int jewels) {
    if (kind == CouponType::Coupon_Chest) {
        if (jewels >= RED_MIN_CHEST && jewels <= RED_MAX_CHEST) return BG_RED;
        if (jewels >= YELLOW_MIN_CHEST && jewels <= YELLOW_MAX_CHEST) return BG_YELLOW;
        if (jewels >= GREEN_MIN_CHEST && jewels <= GREEN_MAX_CHEST) return BG_GREEN;
        return "";
    }
    if (discount >= RED_MIN && discount < RED_MAX) return BG_RED;
    if (discount >= YELLOW_MIN && discount < YELLOW_MAX) return BG_YELLOW;
    if (discount >= GREEN_MIN && discount < GREEN_MAX) return BG_GREEN;
    return "";
}

std::string ViewTiny_CouponItem::TimeLeftText(TimeSpan left) {
    int hours = static_cast<int>(left.Ticks() / TimeSpan::kTicksPerHour);
    int minutes = left.Minutes() + 1;
    if (minutes > 59) {
        ++hours;
        minutes = 0;
    }
    std::string text = LocalizationFish::Get("Coupon_TimeLeft");
    if (hours >= 1) text += LocalizationFish::Get("Coupon_Hours", hours);
    if (minutes > 0) text += LocalizationFish::Get("Coupon_Minutes", minutes);
    return text;
}

void ViewTiny_CouponItem::InitUI(const CouponQuanData& coupon, int index) {
    m_iLastHours = m_iLastMinutes = -1;
    m_coupon = coupon;
    m_ItemType = coupon.m_iCouponType;
    m_dtEndTime = WexoUtil::StringToDate(coupon.m_strOverDueTime);
    const int jewels = WexoUtil::GetCouponPrice(coupon.m_strCouponID);
    ShowBg(m_ItemType, WholeDiscount(coupon.m_strDiscountNum), jewels);
    ShowContent(m_ItemType, coupon.m_strDiscountNum, jewels, index);
    ShowCountdown();
}

void ViewTiny_CouponItem::ShowBg(CouponType kind, int discount, int jewels) {
    const Band band = BandLook(BandOf(kind, discount, jewels));
    m_sprBg->SetSprite(band.sprite);
    m_lblUse->SetColor(band.use);
    m_lblUse->SetText(LocalizationFish::Get("Coupon_Use"));
}

void ViewTiny_CouponItem::ShowContent(CouponType kind, const std::string& discount, int jewels, int index) {
    switch (kind) {
        case CouponType::Coupon_Chest:
            m_lblDiscountNum->SetText(Format("{0}", jewels));
            m_lblDiscount->SetText(LocalizationFish::Get("Coupon_Jewel"));
            m_lblTitle->SetText(LocalizationFish::Get("Coupon_ChestDedicated"));
            m_lblDiscountNum->SetFontSize(28);
            PlaceWorth(-1, -1);
            m_btnUse->onClick.Set(this, [this, index] { GoToChest(index); });
            return;
        case CouponType::Coupon_Upgrade:
        case CouponType::Coupon_Refit: {
            const bool upgrade = kind == CouponType::Coupon_Upgrade;
            // A discount that is not whole, such as the fallback "9.8", shows as it stands: "9.8折", "2%
            // off".
            m_lblDiscountNum->SetText(CouponQuanData::DiscountText("Coupon_DiscountNum", discount));
            m_lblDiscount->SetText(LocalizationFish::Get("Coupon_Discount"));
            m_lblTitle->SetText(
                LocalizationFish::Get(upgrade ? "Coupon_UpgradeDedicated" : "Coupon_RefitDedicated"));
            m_lblDiscountNum->SetFontSize(46);
            PlaceWorth(-3, -8);
            m_btnUse->onClick.Set(
                this, [this, upgrade, index] { upgrade ? GoToBagUpgrade(index) : GoToBagRefit(index); });
            return;
        }
        default: return;
    }
}

// The number and its unit stand side by side, centred as one between the stub's margin and the tear line
// (from the margin on, should they be wider). The number is centred on its place, the unit starts at its own.
void ViewTiny_CouponItem::PlaceWorth(float numberY, float unitY) {
    const float edge = -m_sprBg->Width() / 2 - m_lblDiscountNum->GetNode().Parent()->LocalPosition().x;
    const float numberWidth = m_lblDiscountNum->PrintedSize().x;
    const float width = numberWidth + kWorthGap + m_lblDiscount->PrintedSize().x;
    const float left = edge + kStubMargin + std::max(0.0f, (kTearLine - kStubMargin - width) / 2);
    m_lblDiscountNum->GetNode().SetLocalPosition({left + numberWidth / 2, numberY, 0});
    m_lblDiscount->GetNode().SetLocalPosition({left + numberWidth + kWorthGap, unitY, 0});
}

// Without the game clock the time left is unknown: the label keeps what it shows.
void ViewTiny_CouponItem::ShowCountdown() {
    const Ref<ViewTiny_Coupon> window = ViewTiny_Coupon::Instance;
    if (!window || window->GetCouponType() != m_ItemType || !GameEntryTime::IsGetNowTime()) return;
    const TimeSpan left = m_dtEndTime - WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
    if (left.Ticks() <= 0) return window->UpdateCouponUI(window->GetCouponType());
    const int hours = static_cast<int>(left.Ticks() / TimeSpan::kTicksPerHour);
    const int minutes = left.Minutes();
    if (hours == m_iLastHours && minutes == m_iLastMinutes) return;
    m_iLastHours = hours;
    m_iLastMinutes = minutes;
    m_lblCountdown->SetText(TimeLeftText(left));
}

Routine ViewTiny_CouponItem::WaitToEnter(Action action) {
    ViewInner_CommonTop::SetCurrToLock();
    co_await Seconds(kEnterSeconds);
    action();
}

// The wait runs on the boot object: the window and its entries are gone in the frame in which it ends.
void ViewTiny_CouponItem::GoToChest(int index) {
    ViewTiny_Coupon::Instance->Close();
    PreStart::GoCoroutine(WaitToEnter([coupon = m_coupon, index] {
        if (!StillHeld(coupon)) return;
        const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Instance();
        if (const Ref<Panel> panel = chest->GetPanel()) panel->SetAlpha(0);
        chest->GetCouponIndex(coupon, index);
        chest->In();
    }));
}

namespace {

void OpenBagOn(CouponType kind, int index) {
    const std::shared_ptr<StoreBaseItem> item = UserInfo::FindEquipDamageHighest(kind);
    if (!item) return;
    ViewInner_CommonTop::Instance()->SwitchTopBar(false, false, false);
    PreStart::GoCoroutine([](std::shared_ptr<StoreBaseItem> item, CouponType kind, int index) -> Routine {
        ViewInner_CommonTop::SetCurrToLock();
        co_await Seconds(kEnterSeconds);
        const bool upgrade = kind == CouponType::Coupon_Upgrade;
        const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Instance();
        bag->ShowGotoInMy(item->m_nPropUID, item->m_viewItemType);
        bag->SetDetailData(item);
        EventManager::Notify("OnBagDetailEvent",
                             {upgrade ? BagDetailEvent::UpgradeIt : BagDetailEvent::Baptize, item});
        if (!ViewInner_Coupon::Instance) co_return;
        const std::string_view prefix =
            upgrade ? ViewInner_Coupon::StrNamePre_Upg : ViewInner_Coupon::StrNamePre_Refit;
        ViewInner_Coupon::Instance->DD(Format("{0}{1}", prefix, index));
    }(item, kind, index));
}

}  // namespace

void ViewTiny_CouponItem::GoToBagUpgrade(int index) {
    ViewTiny_Coupon::Instance->Close();
    OpenBagOn(CouponType::Coupon_Upgrade, index);
}

void ViewTiny_CouponItem::GoToBagRefit(int index) {
    ViewTiny_Coupon::Instance->Close();
    OpenBagOn(CouponType::Coupon_Refit, index);
}

}  // namespace nv
