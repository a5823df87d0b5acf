// The prices of the chest window, the server's discounts and the chest coupon of the ten draw.

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/activities/AutumnActivityData.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GachaData.h"
#include "game/platform/DataCollect.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewInner_CouponChest.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

bool SameCoupon(const CouponQuanData& a, const CouponQuanData& b) {
    return a.m_strCouponID == b.m_strCouponID && a.m_strOverDueTime == b.m_strOverDueTime;
}

// Removes the one held coupon with this id and expiry. False when there is none.
bool RemoveHeld(const CouponQuanData& coupon) {
    std::vector<CouponQuanData>& held = UserInfo::UserData().m_listCouponData;
    const auto found =
        std::ranges::find_if(held, [&](const CouponQuanData& c) { return SameCoupon(c, coupon); });
    if (found == held.end()) return false;
    held.erase(found);
    return true;
}

}  // namespace

void ViewTiny_Chest::Discount_Ctrl() {
    if (AutumnActivityData::AO("GChestTen")) _bGold_Ten = true;
    if (AutumnActivityData::AO("GChestOne")) _bGold_One = true;
}

void ViewTiny_Chest::GetChestCouponNum() {
    _coupondataNum = static_cast<int>(std::ranges::count(
        UserInfo::UserData().m_listCouponData, CouponType::Coupon_Chest, &CouponQuanData::m_iCouponType));
}

void ViewTiny_Chest::GetHighestCoupon() {
    m_btnCoupon->GetNode().SetActive(_coupondataNum > 0);
}

void ViewTiny_Chest::GetCouponIndex(const CouponQuanData& coupon, int index) {
    m_currCouponBoxData = coupon;
    m_iCouponIndex = index;
    const std::vector<CouponQuanData>& held = UserInfo::UserData().m_listCouponData;
    const auto found =
        std::ranges::find_if(held, [&](const CouponQuanData& c) { return SameCoupon(c, coupon); });
    ViewInner_CouponChest::indexzqw = found == held.end() ? -1 : static_cast<int>(found - held.begin());
}

// The labels show exactly what the requests charge (ChestDraw::Price1 and Price10).
void ViewTiny_Chest::RefreshInnerView() {
    Discount_Ctrl();
    m_btnBuy10->GetNode().SetActive(true);
    m_lblPrice1->SetText(fmt::format("x{}", Price1()));
    m_lblPrice10->SetText(fmt::format("x{}", Price10()));
    const bool anyHeld = _coupondataNum > 0;
    m_goNotCoupon->SetActive(anyHeld && !m_currCouponBoxData);
    m_goSelectCoupon->SetActive(anyHeld && m_currCouponBoxData.has_value());
    if (m_currCouponBoxData) m_lblCouponNum->SetText(fmt::format("-{}", CouponValue()));
}

void ViewTiny_Chest::OpenCoupons() {
    const Ref<ViewInner_CouponChest> panel = SingleView<ViewInner_CouponChest>::Instance();
    if (m_currCouponBoxData && m_iCouponIndex >= 0) panel->SelectItem(m_iCouponIndex);
    panel->In();
}

void ViewTiny_Chest::RefreshCouponTime() {
    if (!m_currCouponBoxData) return;
    timer -= Time::RealDelta();
    if (timer >= 0 || _coupondataNum <= 0) return;
    const std::string left = WexoUtil::ConvertCouponTimer(m_currCouponBoxData->m_strOverDueTime);
    if (!left.empty() || !GameEntryTime::IsGetNowTime()) {
        m_lblTime->SetText(left);
    } else {
        RemoveHeld(*m_currCouponBoxData);
        m_currCouponBoxData.reset();
        m_iCouponIndex = -1;
        UserInfo::SaveNow();
        GetChestCouponNum();
        GetHighestCoupon();
        RefreshInnerView();
    }
    timer = 1;
}

// After a paid ten draw: the coupon that was chosen, and only that one, is gone. It is found by its id and
// expiry, since the list may have been pruned and sorted since the panel noted its place.
void ViewTiny_Chest::UseCouponAfterTen() {
    if (_coupondataNum < 1) {
        m_btnCoupon->GetNode().SetActive(false);
        return;
    }
    if (!m_currCouponBoxData) return;
    const CouponQuanData used = *std::exchange(m_currCouponBoxData, std::nullopt);
    m_iCouponIndex = -1;
    ViewInner_CouponChest::indexzqw = -1;
    RemoveHeld(used);
    DataCollect::_CouponUse("Coupon_Chest", used.m_strCouponID, LocalizationFish::Get(used.m_strCouponID),
                            "jewel", std::to_string(_CurrKingBoxData->m_iJewelPriceTen), "无",
                            std::to_string(WexoUtil::GetCouponPrice(used.m_strCouponID)));
    GetChestCouponNum();
    GetHighestCoupon();
}

}  // namespace nv
