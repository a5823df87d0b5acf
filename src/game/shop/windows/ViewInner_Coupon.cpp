/*
 * Fills a drop-down with the player's coupons plus a last entry for using none, and keeps one
 * entry selected. Show builds m_cells and lets Arrange pick the first; DD moves the selection and
 * fires ActDiscount, after which Factor gives the share to pay. Entries are found by their node
 * names, which tie m_cells to _strSelectItemName. Once Show has run, OnUpdate drives Tick, which
 * refreshes the times left and drops overdue coupons through DetachChild.
 */
#include "game/shop/windows/ViewInner_Coupon.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

namespace {

constexpr float _fSpace = 84;

// Compares by content because an entry holds its own copy of the coupon. Of several equal records
// one goes per call, so a duplicate stays with the player.
void RemoveFromSave(const CouponQuanData& used) {
    std::vector<CouponQuanData>& coupons = UserInfo::UserData().m_listCouponData;
    const auto record = std::ranges::find_if(coupons, [&](const CouponQuanData& coupon) {
        return coupon.m_iCouponType == used.m_iCouponType && coupon.m_strCouponID == used.m_strCouponID &&
               coupon.m_strDiscountNum == used.m_strDiscountNum &&
               coupon.m_strOverDueTime == used.m_strOverDueTime;
    });
    if (record != coupons.end()) coupons.erase(record);
}

}  // namespace

NV_COMPONENT(ViewInner_Coupon);

void ViewInner_Coupon::OnCreate() {
    IViewInner::OnCreate();
    m_btnArrow->onClick.Set(this, [this] { SetOpen(!m_tmUp->IsActive()); });
}

void ViewInner_Coupon::Show(CouponType eType) {
    Instance = this;
    In();
    SetOpen(false);
    _eCouponType = eType;
    // Names start again from 0 at each Show. With the old name kept, DD would take the new first
    // entry for the one already selected and return early.
    _strSelectItemName.clear();
    m_cells.clear();
    m_tmItemParent->DestroyChildrenNow();
    if (GameEntryTime::IsGetNowTime()) {
        for (const CouponQuanData& coupon : UserInfo::UpdateCouponInfo(eType)) AddCell(coupon);
    }
    // Added last and not removable by DetachChild, so m_cells.front() in Arrange exists even
    // without coupons.
    AddCell(std::nullopt);
    Arrange();
}

void ViewInner_Coupon::AddCell(std::optional<CouponQuanData> coupon) {
    const std::string_view prefix =
        _eCouponType == CouponType::Coupon_Refit ? StrNamePre_Refit : StrNamePre_Upg;
    const std::string name = std::string(prefix) + std::to_string(m_cells.size());
    const Ref<Node> node = m_tmCouponItem->Clone(m_tmItemParent);
    node->SetName(name);
    node->SetActive(true);
    const Ref<ViewItem_Coupon> cell = node->GetComponent<ViewItem_Coupon>();
    cell->SetCouponInfo(std::move(coupon));
    cell->m_btnSelect->onClick.Set(this, [this, name] { DD(name); });
    m_cells.push_back(cell);
}

void ViewInner_Coupon::Arrange() {
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->GetNode().SetLocalY(-_fSpace * static_cast<float>(i));
    // DD returns early when the first entry is already selected, so ShowSelection is called again
    // to bring the count of coupons up to date.
    DD(m_cells.front()->GetNode().Name());
    ShowSelection();
}

Ref<ViewItem_Coupon> ViewInner_Coupon::Cell(std::string_view name) const {
    const auto cell =
        std::ranges::find_if(m_cells, [&](const auto& c) { return c->GetNode().Name() == name; });
    return cell == m_cells.end() ? nullptr : *cell;
}

void ViewInner_Coupon::DD(const std::string& name) {
    if (name == _strSelectItemName || !Cell(name)) return;
    _strSelectItemName = name;
    for (const Ref<ViewItem_Coupon>& cell : m_cells)
        cell->SetSelectFrameActive(cell->GetNode().Name() == name);
    ShowSelection();
    ActDiscount();
}

// The discount is stored in tenths of the price: "8.5" gives 0.85. The entry for no coupon and a
// text that is not a number both give none.
std::optional<float> ViewInner_Coupon::Factor() const {
    const Ref<ViewItem_Coupon> cell = Cell(_strSelectItemName);
    if (!cell || !cell->Coupon()) return std::nullopt;
    const std::optional<float> tenths = ParseFloat(cell->Coupon()->m_strDiscountNum);
    if (!tenths) return std::nullopt;
    return *tenths * 0.1f;
}

// The name is taken by value, as Tick passes that of the node destroyed here. The local Ref keeps
// the entry usable after it has left m_cells.
void ViewInner_Coupon::DetachChild(std::string name) {
    const Ref<ViewItem_Coupon> cell = Cell(name);
    if (!cell || !cell->Coupon()) return;
    RemoveFromSave(*cell->Coupon());
    std::erase(m_cells, cell);
    cell->GetNode().DestroyNow();
    Arrange();
}

void ViewInner_Coupon::ShowSelection() {
    const Ref<ViewItem_Coupon> cell = Cell(_strSelectItemName);
    const std::optional<CouponQuanData>& coupon = cell->Coupon();
    m_sprBg->SetColor(cell->GetBgColor());
    m_sprArrow->GetNode().SetActive(GameEntryTime::IsGetNowTime());
    m_tmUse->SetActive(coupon.has_value());
    m_lblNotUse->GetNode().SetActive(!coupon);
    if (coupon) {
        m_lblDiscountUse->SetText(
            CouponQuanData::DiscountText("_ItemList_discount", coupon->m_strDiscountNum));
        WexoUtil::SetLblTime(m_lblLeftTime, coupon->m_strOverDueTime);
    } else if (GameEntryTime::IsGetNowTime()) {
        const char* key =
            _eCouponType == CouponType::Coupon_Refit ? "Coupon_refit_LeftNum" : "Coupon_upgrade_LeftNum";
        // The entry for no coupon is not counted: four entries mean three coupons.
        WexoUtil::SetText(m_lblNotUse, key, true, static_cast<int>(m_cells.size()) - 1);
    } else {
        m_lblNotUse->SetKey("_Coupon_Net");
    }
}

void ViewInner_Coupon::OnUpdate() {
    if (!m_cells.empty()) WexoUtil::TimerUtil(fTimer, 1, {}, [this] { Tick(); });
}

void ViewInner_Coupon::Tick() {
    // Walks a copy, since DetachChild erases from m_cells during the loop.
    for (const Ref<ViewItem_Coupon>& cell : std::vector(m_cells)) {
        cell->ShowTimeLeft();
        if (cell->Coupon() && WexoUtil::IsTimeOverDue(cell->Coupon()->m_strOverDueTime))
            DetachChild(cell->GetNode().Name());
    }
    ShowSelection();
}

void ViewInner_Coupon::SetOpen(bool open) {
    m_tmUp->SetActive(open);
    m_sprArrow->SetSprite(open ? "arrowDown" : "arrowUp");
    if (open) m_tmUp->GetComponentInChildren<ScrollView>()->ResetPosition();
}

}  // namespace nv
