#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"

namespace nv {

class BagList;
class ViewItem_Store;

// Opens the detail panel under a row: the rows below make room, and the list moves so that both are in view.
// At most one row is open.
class BagAccordion : public Component {
public:
    // Opens the row, after closing any other; or closes it, if it is the open one.
    void Toggle(Ref<BagList> list, Ref<ViewItem_Store> cell);
    Ref<ViewItem_Store> OpenRow() const { return goItemCache; }
    // While this holds, rows and tabs take no taps.
    bool IsMoving() const { return !_stepGod.IsDone(); }
    // Puts the panel away at once, for a list that is about to be laid out anew.
    void ClearAction();

    Event<Ref<ViewItem_Store>> onOpen;    // the panel is to be filled
    Event<Ref<ViewItem_Store>> onClosed;  // the panel has left the row

private:
    Routine _Expand(Ref<ViewItem_Store> cell);
    Routine Collapse();
    Routine _MoveContentBack();
    Tween _MoveContentToCLickItem(Ref<ViewItem_Store> cell);
    void _MoveItems_ExpandOrShrink(Ref<ViewItem_Store> cell, bool isExpand);
    Tween _AlignItemTop(Ref<ViewItem_Store> cell);
    Tween _AlignItemBottomExpand(Ref<ViewItem_Store> cell);
    Tween _AlignItemBottomShrink();
    Tween MoveAll(float distance, float seconds);
    float HeightOver(Ref<Node> marker, Ref<ViewItem_Store> cell) const;
    void PutContentAway();

    Slot<Node> normalBg{this, "normalBg"};  // where the panel rests
    Slot<Node> content{this, "content"};
    Slot<Node> phantomTop{this, "phantomTop"};
    Slot<Node> phantomBottom{this, "phantomBottom"};
    Ref<BagList> m_list;
    Ref<ViewItem_Store> goItemCache;  // the open row
    float _fBottomPosMark = 0;        // how far the list was lifted for it
    RoutineHandle _stepGod;
};

}  // namespace nv
