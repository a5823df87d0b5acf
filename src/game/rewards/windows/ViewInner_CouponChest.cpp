/*
 * Builds the chooser's rows each time the panel opens, keeps one row highlighted as the current
 * choice, and gives that choice to the chest window on closing. A click and the automatic
 * preselection both set the chosen coupon first and then call Highlight, which also reports the
 * coupon's value to the chest window. Out destroys the rows, and the next In makes them anew from
 * the player's coupons.
 */
#include "game/rewards/windows/ViewInner_CouponChest.h"

#include <algorithm>

#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr float kRowStep = 96;

// Id and expiry together identify a coupon; of several alike in both, the first place is returned,
// and -1 if none is held.
int SavedPlace(const CouponQuanData& coupon) {
    const std::vector<CouponQuanData>& held = UserInfo::UserData().m_listCouponData;
    const auto found = std::ranges::find_if(held, [&](const CouponQuanData& c) {
        return c.m_strCouponID == coupon.m_strCouponID && c.m_strOverDueTime == coupon.m_strOverDueTime;
    });
    return found == held.end() ? -1 : static_cast<int>(found - held.begin());
}

}  // namespace

NV_COMPONENT(ViewItem_CouponChest);
NV_COMPONENT(ViewInner_CouponChest);

void ViewItem_CouponChest::SetCouponInfo(const std::string& value, std::string timeText, int index) {
    _strTimer = std::move(timeText);
    _index = index;
    const bool none = value == kNotDiscount;
    m_sprNotDisCount->SetActive(none);
    m_tmDiscount->SetActive(!none);
    if (!none) m_lblZhe->SetText(LocalizationFish::Get("_CouponChest_Value", value));
    // timeText was moved into _strTimer above, so the label has to read the member.
    m_lblTime->SetText(none ? LocalizationFish::Get("_CouponChest_None") : _strTimer);
    SetSelectFrameActive(false);
}

void ViewInner_CouponChest::OnCreate() {
    IViewInner::OnCreate();
    m_btnClose->onClick.Set(this, &ViewInner_CouponChest::Out);
    m_btnSure->onClick.Set(this, &ViewInner_CouponChest::Out);
    m_goCouponBaseItem->SetActive(false);
    m_iPrice = 0;
    m_bIsClose = false;
}

void ViewInner_CouponChest::In() {
    IViewInner::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // Row indices count places in this filtered list, not in the saved one. A coupon third in the
    // saved list but first among the chest coupons has index 0 here and saved place 2.
    m_listData.clear();
    for (const CouponQuanData& coupon : UserInfo::Instance().DirtyData()) {
        if (coupon.m_iCouponType == CouponType::Coupon_Chest) m_listData.push_back(coupon);
    }
    _currCouponData.reset();
    _selectCoupon = nullptr;
    indexzqw = -1;
    if (const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing()) chest->Hide3DCamera();

    // The row without a coupon comes first; the coupons follow it.
    const Ref<ViewItem_CouponChest> none = MakeCell(ViewItem_CouponChest::kNoCoupon, 0);
    none->SetCouponInfo(ViewItem_CouponChest::kNotDiscount, {}, ViewItem_CouponChest::kNoCoupon);
    none->Button()->onClick.Set(this, [this, none] {
        _currCouponData.reset();
        Highlight(none);
    });
    for (int i = 0; i < static_cast<int>(m_listData.size()); ++i) {
        const CouponQuanData& coupon = m_listData[i];
        const std::string left = WexoUtil::ConvertCouponTimer(coupon.m_strOverDueTime);
        // Without a time text the coupon is dropped only while IsGetNowTime() holds; otherwise it
        // is listed with a blank time.
        if (left.empty() && GameEntryTime::IsGetNowTime()) continue;
        const int value = WexoUtil::GetCouponPrice(coupon.m_strCouponID);
        // Tracks the highest value so far. Values 50, 80, 60 on a first opening move m_iIndex from
        // 0 to 1 and leave it there; an equal value keeps the earlier coupon.
        if (m_iPrice == 0 || value > m_iPrice) {
            m_iPrice = value;
            m_iIndex = i;
        }
        const Ref<ViewItem_CouponChest> cell = MakeCell(i, -kRowStep * (i + 1));
        cell->SetCouponInfo(std::to_string(value), left, i);
        const int place = SavedPlace(coupon);
        // The handler looks the coupon up by index when clicked, so m_listData must not change
        // while the rows exist; only In rebuilds it.
        cell->Button()->onClick.Set(this, [this, i, place, cell] {
            _currCouponData = m_listData[i];
            indexzqw = place;
            Highlight(cell);
        });
        // An index given through SelectItem is used up by its first match, since -1 matches no
        // row.
        if (i == m_iCouponIndex) {
            m_iCouponIndex = -1;
            Choose(i, cell);
        } else if (!m_bIsClose && i == m_iIndex) {
            Choose(i, cell);
        }
    }
}

// The clone is switched on here because OnCreate hides the template. kNoCoupon is not a place in
// m_listData, so it is tested before the list is read.
Ref<ViewItem_CouponChest> ViewInner_CouponChest::MakeCell(int index, float y) {
    const Ref<Node> node = m_goCouponBaseItem->Clone(m_gCouponGird.Get());
    node->SetName(index == ViewItem_CouponChest::kNoCoupon ? "ItemDontUse"
                  : index == 0                             ? "Item"
                                                           : m_listData[index].m_strCouponID);
    node->SetLocalPosition({0, y, 0});
    node->SetLocalScale(1);
    node->SetActive(true);
    return node->GetComponent<ViewItem_CouponChest>();
}

void ViewInner_CouponChest::Choose(int index, Ref<ViewItem_CouponChest> cell) {
    _currCouponData = m_listData[index];
    indexzqw = SavedPlace(m_listData[index]);
    Highlight(cell);
}

// Callers set _currCouponData beforehand, because the value reported to the chest window is read
// from it. With no coupon chosen only the frame moves, and the chest window learns of it in Out.
// The old frame goes off first, so choosing the same row twice leaves it lit.
void ViewInner_CouponChest::Highlight(Ref<ViewItem_CouponChest> cell) {
    if (_selectCoupon) _selectCoupon->SetSelectFrameActive(false);
    _selectCoupon = cell;
    cell->SetSelectFrameActive(true);
    if (!_currCouponData) return;
    if (const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
        chest && chest->ActSelectCoupon)
        chest->ActSelectCoupon(std::to_string(WexoUtil::GetCouponPrice(_currCouponData->m_strCouponID)));
}

void ViewInner_CouponChest::Out() {
    // From now on In no longer preselects the coupon of highest value; only an index from
    // SelectItem does.
    m_bIsClose = true;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing()) {
        chest->m_currCouponBoxData = _currCouponData;
        chest->Show3DCamera(false);
        chest->RefreshInnerView();
    }
    for (const Ref<Node>& child : m_gCouponGird->Children()) child->Destroy();
    _selectCoupon = nullptr;
    IViewInner::Out();
}

}  // namespace nv
