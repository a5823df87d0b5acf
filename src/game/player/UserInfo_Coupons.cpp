// The coupons that the player holds.

#include <algorithm>

#include "engine/core/Text.h"
#include "game/activities/GameEntryTime.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/platform/DataCollect.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/ActivityInfo.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {
namespace {

// Discounts are texts in tenths of the price: "10" is the full price and "9.8" leaves 98 percent
// of it.
constexpr const char* kNoDiscount = "10";
constexpr const char* kUsualDiscount = "9.8";
constexpr int kUsualValidDays = 1;
constexpr const char* kNotApplicable = "无";

// Only the start of the id is tested, and case matters. Whatever matches neither prefix counts as
// a chest coupon, so no id is refused.
CouponType KindOf(std::string_view couponId) {
    if (couponId.starts_with("Coupon_upgrade")) return CouponType::Coupon_Upgrade;
    if (couponId.starts_with("Coupon_refit")) return CouponType::Coupon_Refit;
    return CouponType::Coupon_Chest;
}

// The server's list is read only when bHaveCouponVa is set and ActivityInfo exists; otherwise the
// coupon lasts one day. The loop runs to the end, so of two entries for the same id the later one
// decides.
int ValidDays(std::string_view couponId) {
    int days = kUsualValidDays;
    if (!UserInfo::Instance().bHaveCouponVa || !ActivityInfo::Instance()) return days;
    for (const CouponVailed& entry : ActivityInfo::Instance()->m_listCouponVailed) {
        if (entry.CouponID == couponId) days = entry.ValidTime;
    }
    return days;
}

// The game clock, or the device's until the server has answered.
DateTime Now() {
    const std::string gameTime = GameEntryTime::GetTimeNow();
    return gameTime.empty() ? DateTime::Now() : WexoUtil::StringToDate(gameTime);
}

// The rule of the last drop if that was of this kind, else the server's first for the kind.
CouponDropData RuleFor(CouponType kind) {
    if (kind == CouponType::Coupon_Chest) return {"Coupon_box", kNoDiscount};
    const UserInfo& user = UserInfo::Instance();
    const std::string name = kind == CouponType::Coupon_Upgrade ? "upgrade" : "refit";
    // ends_with accepts both spellings in use: the server's list has the bare "upgrade", while the
    // fallback below makes "Coupon_upgrade", which _ToDoCoupon may have put in CurCouponData. The
    // search of the server's list needs the bare name exactly.
    if (user.CurCouponData && user.CurCouponData->strCouponType.ends_with(name)) return *user.CurCouponData;
    const auto rule = std::ranges::find(user.m_ListCouponDropData, name, &CouponDropData::strCouponType);
    return rule == user.m_ListCouponDropData.end() ? CouponDropData{"Coupon_" + name, kUsualDiscount} : *rule;
}

void ReportDrop(const CouponQuanData& coupon) {
    // Indexed by the value of CouponType, so the names must stay in the order of that enum, with
    // the null kind at 0.
    static constexpr std::array kKindNames{"Null", "Coupon_Chest", "Coupon_Upgrade", "Coupon_Refit"};
    const std::string& id = coupon.m_strCouponID;
    const bool chest = coupon.m_iCouponType == CouponType::Coupon_Chest;
    DataCollect::_CouponDrop(kKindNames[static_cast<size_t>(coupon.m_iCouponType)], id,
                             LocalizationFish::Get(id), std::to_string(ValidDays(id)),
                             chest ? kNotApplicable : coupon.m_strDiscountNum,
                             chest ? std::to_string(WexoUtil::GetCouponPrice(id)) : kNotApplicable);
}

// The notice gives a chest's price, or the percentage of the price that a discount leaves.
void Announce(const CouponQuanData& coupon) {
    // A discount of "9.8" is announced as 98. The cast cuts off any further fraction.
    const int value = coupon.m_iCouponType == CouponType::Coupon_Chest
                          ? WexoUtil::GetCouponPrice(coupon.m_strCouponID)
                          : static_cast<int>(ToFloat(coupon.m_strDiscountNum) * 10);
    GoNoticeHttp::SendAllEvent("_Play_Bulletin03", coupon.m_strCouponID, ScrollNoticeType::Coupon,
                               ScrollNoticeItemType::None, value, false);
}

}  // namespace

// Only builds the coupon; the caller must store it. The due time and the discount are fixed at
// this moment, so a later change of the server's rules does not touch coupons already held.
CouponQuanData UserInfo::MakeCoupon(std::string_view strCouponId) const {
    CouponQuanData coupon;
    coupon.m_strCouponID = strCouponId;
    coupon.m_iCouponNum = 1;
    coupon.m_iCouponType = KindOf(strCouponId);
    coupon.m_strOverDueTime = WexoUtil::SafeDateFull(Now().AddDays(ValidDays(strCouponId)));
    coupon.m_strDiscountNum = RuleFor(coupon.m_iCouponType).strDiscountNum;
    return coupon;
}

void UserInfo::_ToDoCoupon(std::string_view strCouponId, bool isXinChun) {
    const CouponQuanData coupon = MakeCoupon(strCouponId);
    ECouponType = coupon.m_iCouponType;
    // Remembered for the next drop of the same kind. If an upgrade coupon is followed by a refit
    // coupon, the refit rule replaces it here, and the next upgrade coupon goes back to the
    // server's first upgrade rule.
    CurCouponData = RuleFor(ECouponType);
    if (DebugSwitch::CouponLog) {
        Log::Info("ECouponType :  {} 将掉落的打折券的折扣 : {}", static_cast<int>(ECouponType),
                  coupon.m_strDiscountNum);
    }
    CouponBoxSaveAndCtrl(coupon);
    ReportDrop(coupon);
    // Discount coupons are always announced, chest coupons only when isXinChun is set.
    if (ECouponType != CouponType::Coupon_Chest || isXinChun) Announce(coupon);
}

void UserInfo::CouponBoxSaveAndCtrl(CouponQuanData newReward) {
    // Each coupon is an entry of its own, even if one with the same id is already held, because
    // their due times can differ.
    m_userData.m_listCouponData.push_back(std::move(newReward));
}

// Works on the save's own list: expired coupons are gone from the player's data after this call,
// and the order changes too. The returned reference is that same list, so whatever a caller erases
// from it is lost to the player.
std::vector<CouponQuanData>& UserInfo::DirtyData() {
    std::vector<CouponQuanData>& coupons = m_userData.m_listCouponData;
    if (DebugSwitch::CouponLog) Log::Info("总共有优惠券 ：{}", coupons.size());
    std::erase_if(coupons, [](const CouponQuanData& coupon) {
        return WexoUtil::IsTimeOverDue(coupon.m_strOverDueTime);
    });
    if (DebugSwitch::CouponLog) Log::Info("没过期的到底还有几个(含宝箱) : {}", coupons.size());
    std::ranges::sort(coupons,
                      [](const CouponQuanData& a, const CouponQuanData& b) { return a.CompareTo(b) < 0; });
    return coupons;
}

std::vector<CouponQuanData> UserInfo::UpdateCouponInfo(CouponType type) {
    // This is a copy, and it has to be: the next line throws out the other kinds, which must stay
    // in the save.
    std::vector<CouponQuanData> coupons = Instance().DirtyData();
    std::erase_if(coupons, [=](const CouponQuanData& coupon) { return coupon.m_iCouponType != type; });
    return coupons;
}

}  // namespace nv
