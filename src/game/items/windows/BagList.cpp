/*
 * Keeps a pool of row cells and fills its front part from a list of items, placing them at fixed
 * steps down the grid. m_shownCount marks where the filled part ends, and lookups and scroll
 * limits use only that part. Fit sets the visible height, on which the scroll limits depend.
 */
#include "game/items/windows/BagList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_Store.h"

namespace nv {

namespace {

constexpr float kSpringStrength = 6;
constexpr float kBarMargin = 12;
constexpr int kLastRowsInView = 4;
constexpr float kMoveSeconds = 1;

constexpr int kHiddenOrder = -999;
constexpr int kNumberedOrder = 999998;
constexpr int kFirstNumberedOrder = 999900;

}  // namespace

NV_COMPONENT(BagList);

void BagList::OnCreate() {
    m_view->onMomentumMove.Add(this, [this] { m_isCoasting = true; });
    m_view->onStopped.Add(this, [this] { m_isCoasting = false; });
}

void BagList::Fit(float height) {
    m_view->SetClipSize({m_view->ClipSize().x, height});
    // Puts the first row's top edge just below the soft upper edge: a height of 722 and a softness
    // of 10 give 290.
    m_grid->SetLocalY((height - kRowHeight) / 2 - m_view->Softness().y);
    m_bar->SetHeight(height - 2 * kBarMargin);
}

void BagList::RefreshItemList(const std::vector<StoreItemPtr>& items, CellHandler onTap,
                              CellHandler askMark) {
    // The pool only grows here, which keeps m_shownCount within m_cells as Shown() requires.
    while (m_cells.size() < items.size())
        m_cells.push_back(Instantiate<ViewItem_Store>(m_cellTemplate, m_grid));
    m_shownCount = items.size();
    for (std::size_t row = 0; row < m_cells.size(); ++row) {
        Node& node = m_cells[row]->GetNode();
        // A move left over from BagAccordion would otherwise pull the row away from the place set
        // below.
        KillTweens(&node);
        node.SetActive(row < m_shownCount);
        if (row >= m_shownCount) continue;
        node.SetName(CellName(*items[row]));
        node.SetLocalY(-kRowHeight * static_cast<float>(row));
        m_cells[row]->Set(items[row], onTap, askMark);
        m_cells[row]->UpdateOnce();
    }
}

std::string BagList::CellName(const StoreBaseItem& item) {
    int order = item.m_nShowXuhao;
    if (order == kHiddenOrder) order = 0;
    // Cells with this order are numbered in turn, the first as 999901, to keep their names apart.
    if (order == kNumberedOrder) order = kFirstNumberedOrder + ++m_iBagEmptyIndex;
    return Format("item{0}_{1}", item.m_sortKey, std::abs(order));
}

Ref<ViewItem_Store> BagList::Find(int64_t uid) const {
    for (const Ref<ViewItem_Store>& cell : Shown()) {
        // Shop cells and free slots have uid 0, so a search for 0 must find nothing rather than
        // the first of them.
        if (uid != 0 && cell->m_data->m_nPropUID == uid) return cell;
    }
    return nullptr;
}

Ref<ViewItem_Store> BagList::Find(std::string_view id) const {
    for (const Ref<ViewItem_Store>& cell : Shown()) {
        if (!id.empty() && cell->m_data->m_strPropID == id) return cell;
    }
    return nullptr;
}

void BagList::ClearCache() {
    m_grid->DestroyChildrenNow();
    // The references and the count go together with the nodes, or Shown() would reach past the
    // end.
    m_cells.clear();
    m_shownCount = 0;
}

float BagList::Range() const {
    const float inView = m_view->ClipSize().y - 2 * m_view->Softness().y;
    // Ten rows take 1220; with 702 in view the list can scroll 518. A list shorter than the view
    // gives 0.
    return std::max(static_cast<float>(m_shownCount * kRowHeight) - inView, 0.f);
}

void BagList::SpringTo(float distanceFromTop) {
    m_view->SpringTo({0, std::min(distanceFromTop, Range()), 0}, kSpringStrength);
}

void BagList::MoveItemGo(int row) {
    // The cast to int matters for short lists: two rows give -2 here, where an unsigned count
    // would wrap to a huge number. With ten rows, row 6 and beyond go straight to the end.
    if (row >= static_cast<int>(m_shownCount) - kLastRowsInView) return m_view->ScrollTo(1);
    const float from = m_view->GetNode().LocalPosition().y;
    const float to = std::min(from + static_cast<float>(row * kRowHeight), Range());
    TweenValue(from, to, kMoveSeconds, Bind(this, [this](float y) { m_view->SlideTo({0, y, 0}); }));
}

}  // namespace nv
