#pragma once

#include "engine/core/NotYet.h"

namespace nv {

enum class NumMarkType {
    Aquarium,
    Achievement,
    TreasureChest,
    Chest_King,
    Chest_Sliver,
    Chest_Copper,
    HandBook,
    MailBox,
    Challenge,
    Activity,
    Sign,
    List,
    NewActivityList,
    NewMenu
};

// The badges on the home menu's buttons.
class MarkMgr {
public:
    static void RefreshMarkKeyInner() { NotYet("MarkMgr::RefreshMarkKeyInner"); }
    static void RefreshMarkChestKey() { NotYet("MarkMgr::RefreshMarkChestKey"); }
    static void SetAlive_NumMarkUp(NumMarkType) { NotYet("MarkMgr::SetAlive_NumMarkUp"); }
    static void ShowMarkNew_Yes(NumMarkType) { NotYet("MarkMgr::ShowMarkNew_Yes"); }
};

}  // namespace nv
