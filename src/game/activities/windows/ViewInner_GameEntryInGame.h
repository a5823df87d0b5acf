#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/net/GameEntryRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shell/framework/SingleView.h"

namespace nv {

// One row of the ranking at the water.
class InGameItem : public Component {
public:
    void Init(const DataGameEntryRes* row);

private:
    Slot<Label> m_lblRankScore{this, "m_lblRankScore"};
    Slot<Sprite> m_iconRankScore{this, "m_iconRankScore"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblScore{this, "m_lblScore"};
    Slot<Sprite> m_iconHead{this, "m_iconHead"};
    Slot<Sprite> m_spBg{this, "m_spBg"};
};

// The competition at the water: the clock of the player's window, in a large form and a small one for the
// fight, and the ranking, of all or of the player's neighbours. When the window runs out it ends the trip.
class ViewInner_GameEntryInGame : public IViewInner {
public:
    static Ref<ViewInner_GameEntryInGame> Instance() {
        return SingleView<ViewInner_GameEntryInGame>::Instance();
    }

    void Show();
    void GameEntryAnchorIn();
    // The usual clock, or else the one for a fight.
    void SetTimeObjState(bool show);
    void SetRankList(const std::vector<DataGameEntryRes>& rows, int index);
    void ClickGetAll();

    bool bShowAll = true;  // the whole ranking, and not only the player's neighbours
    Slot<Node> m_ListObjTm{this, "m_ListObjTm"};
    static inline std::vector<DataGameEntryRes> info;  // the ranking as last received

    bool IsNormalTime() const { return m_objNomalTime->IsActive(); }
    std::string ClockText() const;
    const std::vector<DataGameEntryRes>& Rows() const { return AllList; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void Tick();
    void EndTrip();
    void Paging();
    void AskPage(int after, bool bottom);
    Routine MeasureBar(int index);
    Routine ShowPage(std::vector<DataGameEntryRes> rows);

    Slot<OnclickEnhance> m_btnSwitchState{this, "m_btnSwitchState"};
    Slot<Label> m_lblChange{this, "m_lblChange"};
    Slot<Grid> m_listGrid{this, "m_listGrid"};
    Slot<ScrollView> m_usrAllScroll{this, "m_usrAllScroll"};
    Slot<ScrollBar> m_uscScrollBar{this, "m_uscScrollBar"};
    Slot<Node> m_objNomalTime{this, "m_objNomalTime"};
    Slots<Sprite> m_ListNum{this, "m_ListNum"};
    Slot<Node> m_objFightTime{this, "m_objFightTime"};
    Slots<Sprite> m_FightListNum{this, "m_FightListNum"};

    std::vector<DataGameEntryRes> AllList;
    float m_fScrollBarLength = 0;  // nothing pulls the list before the bar was measured at rest
    bool bNeedToGetInfo = false;
    bool CnagO = true;
    int m_upper = 0;
    float timer = 0;
    bool bGameEntry = false;
    bool bFirst = true;
    bool IsBreaking = false;
    bool ReturnTimeErro = false;
};

}  // namespace nv
