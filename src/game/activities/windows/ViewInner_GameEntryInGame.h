#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/NotYet.h"
#include "game/net/GameEntryRecords.h"
#include "game/shell/framework/SingleView.h"

namespace nv {

// The ranking and the clock of a competition, in the fishing scene.
class ViewInner_GameEntryInGame : public IViewInner {
public:
    static Ref<ViewInner_GameEntryInGame> Instance() {
        return SingleView<ViewInner_GameEntryInGame>::Instance();
    }

    // The usual clock, or else the one for a fight.
    void SetTimeObjState(bool /*show*/) { NotYet("ViewInner_GameEntryInGame::SetTimeObjState"); }
    void ShowPeriod(DateTime /*start*/, DateTime /*end*/) { NotYet("ViewInner_GameEntryInGame::ShowPeriod"); }

    bool bShowAll = true;  // the whole ranking, and not only the player's neighbours
    Slot<Node> m_ListObjTm{this, "m_ListObjTm"};
    static inline std::vector<DataGameEntryRes> info;  // the ranking as last received
};

}  // namespace nv
