/*
 * Runs the opening and closing of the detail panel as one routine of timed moves. Opening brings
 * the row below the top marker, closes any other open row, pushes the rows beneath down and lifts
 * the whole list if the panel would not fit. Closing undoes these steps. Each move is relative to
 * where the rows stand, so one must end before the next is measured.
 */
#include "game/items/windows/BagAccordion.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"

namespace nv {

namespace {

constexpr float kDetailHeight = 400;
constexpr Vec3 kDetailPlace{0, -58, 0};
constexpr Vec3 kFolded{1, 0, 1};
constexpr float kMoveSeconds = 0.35f;
constexpr float kAlignTopSeconds = 0.2f;

Tween _DoLocalY(Node& node, float distance, float seconds) {
    return TweenY(&node, node.LocalPosition().y + distance, seconds);
}

}  // namespace

NV_COMPONENT(BagAccordion);

void BagAccordion::Toggle(Ref<BagList> list, Ref<ViewItem_Store> cell) {
    m_list = list;
    // A spring still running would shift the rows while their heights over the markers are being
    // measured.
    m_list->m_view->StopSpring();
    _stepGod = StartRoutine(cell == goItemCache ? Collapse() : _Expand(cell));
}

void BagAccordion::ClearAction() {
    // The routine goes first, so that it can't carry on with its next step once the panel's tween
    // is gone. Tweens of the rows are left to BagList::RefreshItemList.
    _stepGod.Stop();
    KillTweens(content);
    PutContentAway();
}

Routine BagAccordion::_Expand(Ref<ViewItem_Store> cell) {
    co_await _AlignItemTop(cell);
    if (goItemCache) {
        co_await _MoveContentBack();
        // Closing the other row may have moved this one, so it is aligned again.
        co_await _AlignItemTop(cell);
    }
    goItemCache = cell;
    // The rows' moves are not awaited, but they last as long as the panel's unfolding, which is.
    _MoveItems_ExpandOrShrink(cell, true);
    co_await _MoveContentToCLickItem(cell);
    co_await _AlignItemBottomExpand(cell);
}

Routine BagAccordion::Collapse() {
    co_await _MoveContentBack();
    co_await _AlignItemBottomShrink();
    m_list->m_view->RestrictWithinBounds();
}

// ---- The panel

Tween BagAccordion::_MoveContentToCLickItem(Ref<ViewItem_Store> cell) {
    content->SetParent(&cell->GetNode());
    content->SetLocalPosition(kDetailPlace);
    content->SetLocalScale(kFolded);
    content->SetActive(true);
    onOpen(cell);
    return TweenScale(content, kOne, kMoveSeconds);
}

Routine BagAccordion::_MoveContentBack() {
    _MoveItems_ExpandOrShrink(goItemCache, false);
    co_await TweenScale(content, kFolded, kMoveSeconds);
    PutContentAway();
}

void BagAccordion::PutContentAway() {
    // Cleared before onClosed, so that a listener already sees no open row.
    const Ref<ViewItem_Store> row = std::exchange(goItemCache, nullptr);
    content->SetActive(false);
    // Back under its resting node, the panel is no longer a child of a cell that
    // BagList::ClearCache may destroy.
    content->SetParent(normalBg);
    if (row) onClosed(row);
}

// ---- The rows

void BagAccordion::_MoveItems_ExpandOrShrink(Ref<ViewItem_Store> cell, bool isExpand) {
    const float edge = cell->GetNode().LocalPosition().y;
    for (const Ref<ViewItem_Store>& other : m_list->Shown()) {
        Node& node = other->GetNode();
        // Strictly below, so the row itself and those above it stay in place.
        if (node.LocalPosition().y < edge)
            _DoLocalY(node, isExpand ? -kDetailHeight : kDetailHeight, kMoveSeconds);
    }
}

Tween BagAccordion::_AlignItemTop(Ref<ViewItem_Store> cell) {
    return MoveAll(-std::max(HeightOver(phantomTop, cell), 0.f), kAlignTopSeconds);
}

Tween BagAccordion::_AlignItemBottomExpand(Ref<ViewItem_Store> cell) {
    // The panel needs 400 under the row: a row 150 above the bottom marker lifts the list by 250,
    // one at 500 by nothing. The lift is kept for closing.
    _fBottomPosMark = std::max(kDetailHeight - HeightOver(phantomBottom, cell), 0.f);
    return MoveAll(_fBottomPosMark, kMoveSeconds);
}

// The first row never sinks below the top.
Tween BagAccordion::_AlignItemBottomShrink() {
    const float lifted = std::exchange(_fBottomPosMark, 0);
    // Takes back the lift or, if there was none, closes the gap under the last row. With a lift of
    // 250 and the first row only 100 above the top marker, the list drops 100. Needs at least one
    // shown row.
    const float wanted = lifted != 0 ? lifted : HeightOver(phantomBottom, m_list->Shown().back());
    const float drop = std::min(wanted, HeightOver(phantomTop, m_list->Shown().front()));
    return MoveAll(-std::max(drop, 0.f), kMoveSeconds);
}

Tween BagAccordion::MoveAll(float distance, float seconds) {
    Tween last;
    if (distance == 0) return last;
    for (const Ref<ViewItem_Store>& cell : m_list->Shown())
        last = _DoLocalY(cell->GetNode(), distance, seconds);
    // All rows take the same time, so waiting for the last covers them all.
    return last;
}

float BagAccordion::HeightOver(Ref<Node> marker, Ref<ViewItem_Store> cell) const {
    return marker->ToLocal(cell->GetNode().Position()).y;
}

}  // namespace nv
