#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/activities/competition/CompetitionRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// What the session list and the rules window do with a session: show its ranking, or go fishing in it.
namespace GameEntrySessions {
// Asks for the ranking of a session and opens the ranking window with it; `failure` is the message without.
void GetInfo(const GameEntryInfo& session, bool goScene, bool isOver, bool isReward, const char* failure);
// Asks for the ranking and enters the tier's competition place.
void GoFish(const GameEntryInfo& session);
// While the player's window is still open.
bool ResetGameOver();
// The competition clock's day at a session's hours.
DateTime SessionEnd(const GameEntryInfo& session);
}  // namespace GameEntrySessions

// One session of the list: its state, its hours, a count-down, and the way in or to its ranking.
class GameEntryInfoItem : public Component {
public:
    void Init(const GameEntryInfo& data);
    void _InfoClick();
    const GameEntryInfo& Data() const { return m_Gmdata; }
    std::string ButtonText() const { return m_btnLbl->Text(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblTime{this, "m_lblTime"};
    Slot<Label> m_lblState{this, "m_lblState"};
    Slot<Sprite> m_uspIcon{this, "m_uspIcon"};
    Slot<OnclickEnhance> m_btnInfo{this, "m_btnInfo"};
    Slot<Label> m_btnLbl{this, "m_btnLbl"};
    Slot<Sprite> m_uspPlace{this, "m_uspPlace"};
    Slot<Node> m_objCountDown{this, "m_objCountDown"};
    Slot<Label> m_lblTimer{this, "m_lblTimer"};
    Slot<Node> m_objFaTime{this, "m_objFaTime"};
    Slot<Label> m_lblFaTimer{this, "m_lblFaTimer"};

    GameEntryInfo m_Gmdata;
    bool bFawait = false;
    bool canShow = false;
    float timer = 1;
};

// Yesterday's and today's sessions of a tier, after an accepted entry. It is destroyed when it closes.
class ViewTiny_GameEntryInfo : public IView_Tiny {
public:
    static inline Ref<ViewTiny_GameEntryInfo> Instance;

    void Init(const std::string& title, MyPlaceType type, std::vector<GameEntryInfo> info);
    void Show(Action act);
    void Close();
    void OnTinyEscape() override { Close(); }
    void Out() override;

    static const char* SetSpTopName(int tier);
    int NowOpenGameIdx() const;
    std::vector<Ref<GameEntryInfoItem>> Rows() const;

    bool bCanPress = true;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void UpdateItem();
    Routine OpenRules(GameEntryInfo session);

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<ScrollView> m_scrollView{this, "m_scrollView"};
    Slot<Label> m_lblGameTitle{this, "m_lblGameTitle"};
    Slot<Sprite> m_spTop{this, "m_spTop"};
    Slot<Grid> m_ugGird{this, "m_ugGird"};

    MyPlaceType GamePlaceType = MyPlaceType::Length;
    std::vector<GameEntryInfo> m_ListGameInfo;
};

// One band of the reward table.
class ItemReward : public Component {
public:
    void Init(int band, const GameEntryInfo& info);

private:
    Slot<Node> m_FirstReward{this, "m_FirstReward"};
    Slot<Label> m_OtherReward{this, "m_OtherReward"};
    Slots<Label> m_lblRewardCnt{this, "m_lblRewardCnt"};
    Slots<IconItem> m_IconReward{this, "m_IconReward"};
};

// A session's state, its rules and its reward table, with the same way in. It is destroyed when it closes.
class ViewTiny_AboutGame : public IView_Tiny {
public:
    void Show(const GameEntryInfo& data);
    void ShowInfo();
    void Close();
    void OnTinyEscape() override { Close(); }
    void In() override;

private:
    void OnCreate() override;
    void SetShowState(bool rewards);
    void BuildRewards();

    Slot<OnclickEnhance> m_btnShowInfo{this, "m_btnShowInfo"};
    Slot<OnclickEnhance> m_btnShowNomal{this, "m_btnShowNomal"};
    Slot<Node> m_objInfo{this, "m_objInfo"};
    Slot<Node> m_objNomal{this, "m_objNomal"};
    Slot<OnclickEnhance> m_btnGoIt{this, "m_btnGoIt"};
    Slot<Label> m_lblGameState{this, "m_lblGameState"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Grid> m_listGrid{this, "m_listGrid"};

    GameEntryInfo NomalData;
    bool bFawait = false;
};

}  // namespace nv
