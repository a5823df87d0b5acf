#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/activities/competition/CompetitionRecords.h"
#include "game/net/GameEntryRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// A row of a ranking: the place or its medal, the angler, the weight and the band's reward.
class ItemScore : public Component {
public:
    void Init(const DataGameEntryRes* row, const GameEntryInfo& session);
    static std::string RankSpName(int place);
    static int ReturnIdx(int place) { return Competition::RankBand(place); }

private:
    Slot<Label> m_lblUserName{this, "m_lblUserName"};
    Slot<Label> m_lblUserScore{this, "m_lblUserScore"};
    Slot<Label> m_lblMyRankScore{this, "m_lblMyRankScore"};
    Slot<Sprite> m_spRankScore{this, "m_spRankScore"};
    Slot<Sprite> m_spUserHead{this, "m_spUserHead"};
    Slots<Label> m_lblRewardCount{this, "m_lblRewardCount"};
    Slots<IconItem> m_itReward{this, "m_itReward"};
};

// The ranking of one session, with the player's own row. Pulling the list past an end fetches the next 20
// places; it holds 60 at most. It is destroyed when it closes.
class ViewTiny_GameEntrySession : public IView_Tiny {
public:
    void Init(const DataGameEntryWithMe& info, const GameEntryInfo& data, bool isOver, bool isReward);
    void Show();
    void Close();
    void OnTinyEscape() override;
    void Out() override;

    static std::string GetIdx(int place);
    const std::vector<DataGameEntryRes>& Rows() const { return AllList; }
    // What a pull past an end does: asks for a page, with its place to start after; none when it may not.
    std::optional<int> PageAfter(bool bottom);
    void AskPage(bool bottom);  // a pull past the bottom or the top
    void TakePage(std::vector<DataGameEntryRes> rows, bool bottom);
    bool IsPagingFree() const { return CnagO && !bNeedToGetInfo; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Rebuild();
    Routine AddRows(std::vector<DataGameEntryRes> rows, bool bottom);
    Routine MeasureBar();
    Routine HideSpinnerAfterAFrame();

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slot<ItemScore> item{this, "item"};
    Slot<Grid> m_ugrAllGrid{this, "m_ugrAllGrid"};
    Slot<ScrollView> m_srcBvIEW{this, "m_srcBvIEW"};
    Slot<ScrollBar> m_uscScrollBar{this, "m_uscScrollBar"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnGo{this, "m_btnGo"};

    GameEntryInfo GameInfoData;
    std::vector<DataGameEntryRes> AllList;
    float m_fScrollBarLength = 0;  // nothing pulls the list before the bar was measured at rest
    bool bNeedToGetInfo = false;
    bool CnagO = true;
    int m_upper = 0;
};

}  // namespace nv
