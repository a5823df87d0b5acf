#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/items/StoreBaseItem.h"
#include "game/rewards/FortuneWheel.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

class ViewTiny_FortuneWheel;

// The list of everything the wheel has given, in the grades' colours.
class FortuneWheelScrollViewHistory : public Component {
public:
    static constexpr std::array<const char*, 5> kGradeColours{"fbfbfd", "56df58", "79c6ec", "fa53f8",
                                                              "e5ab3b"};

    void ChangeHistoryView();
    static std::string HistoryText();

private:
    // The grade of each line of the history, in order.
    static std::vector<int> HistoryGrades();
    // A row behind each line, so that the eye can follow one across: a band every other row, and the pip of
    // the prize's grade at its start.
    void LayRows(const std::vector<int>& grades);

    Slot<Label> m_HistoryDisplay{this, "m_HistoryDisplay"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Node> m_rows{this, "m_rows"};
};

// The panels of the wheel window and its captions.
class UIFortuneWheelControll : public Component {
public:
    static inline Ref<UIFortuneWheelControll> Instance;

    void OpenPanel(Ref<Node> panel) { panel->SetActive(true); }
    void ClosePanel(Ref<Node> panel) { panel->SetActive(false); }

    Slot<Label> m_lblOnce{this, "m_lblOnce"};
    Slot<Label> m_lblTentimes{this, "m_lblTentimes"};
    Slot<Label> m_lblViewHistory{this, "m_lblViewHistory"};
    Slot<Label> m_lblFree{this, "m_lblFree"};
    Slot<Node> second_Level_Panel{this, "second_Level_Panel"};
    Slot<Node> rewardTen_Level_Panel{this, "rewardTen_Level_Panel"};
    Slot<Node> rewardOnce_Level_Panel{this, "rewardOnce_Level_Panel"};
    Slot<Node> rewardHistory_Panel{this, "rewardHistory_Panel"};

private:
    void OnCreate() override;

    // What the template binds: the history button, and the buttons that close the panels.
    Slot<OnclickEnhance> m_btnHistory{this, "m_btnHistory"};
    Slot<OnclickEnhance> m_btnOnceOk{this, "m_btnOnceOk"};
    Slot<OnclickEnhance> m_btnTenOk{this, "m_btnTenOk"};
    Slot<OnclickEnhance> m_btnHistoryClose{this, "m_btnHistoryClose"};
    Slots<OnclickEnhance> m_btnGoBag{this, "m_btnGoBag"};
    Slot<FortuneWheelScrollViewHistory> m_history{this, "m_history"};
};

// One of the ten places on the wheel, which shows the sector of its index.
class FortuneWheelItemSlotWidget : public Component {
public:
    void Show(const FishingFortuneWheelSector& sector);
    // Turns the count to stand as `upright` does, wherever the wheel has turned the place.
    void StandCountAs(Quat upright);
    int index = -1;

private:
    void OnCreate() override;

    Slot<Label> m_CoundText{this, "count"};
    Slot<Sprite> m_Sprite{this, "."};
    Slot<IconItem> m_IconItem{this, "icon"};
};

// One cell of the ten-turn's prizes.
class FortuneWheelTenRewardGridControl : public Component {
public:
    void FWTRGCFunc(const FishingFortuneWheelSector& sector, const StoreBaseItem& cell, Action onTap);
    int index = -1;

private:
    void OnCreate() override;

    Slot<Sprite> m_Sprite{this, "."};
    Slot<IconItem> m_IconItem{this, "icon"};
    Slot<Label> m_count{this, "count"};
    Slot<OnclickEnhance> listener{this, "."};
};

// The fortune wheel: one turn a day is free, one more costs 20 jewels and ten cost 180. What a turn draws is
// charged, granted, written to the history and saved the moment it starts; the spin then only shows it, so
// closing the window during a spin loses nothing.
class ViewTiny_FortuneWheel : public IView_Tiny {
public:
    static inline Ref<ViewTiny_FortuneWheel> Instance;
    static inline bool isGetServerTime = false;

    void In() override;
    void Out() override;
    void OnTinyEscape() override;

    bool isFreeAvailale() const { return _isFreeTurnAvailable; }
    bool IsSpinning() const { return _isStart; }
    void TurnWheelButtonClick(Ref<Node> button);
    void OnClickClose();
    void OnGoBag();

    const std::vector<Ref<FishingFortuneWheelSector>>& Sectors() const { return m_sectors; }
    const std::vector<int>& LastDraws() const { return m_lastDraws; }
    float RollerAngle() const { return _currentAngle; }
    Action ActOut;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void KeepCountsUpright();
    void OnDestroy() override;

    void RandomRewardList();
    void Init();
    void InitTime();
    void SetNextFreeTime();
    void AdoptServerTime(const std::string& now);
    DateTime ServerNow() const;
    bool CountdownOver() const;
    void AskAfterCountdown();
    void KeepAskingAfterCountdown();
    void StartTurn(Ref<Node> button);
    void TurnWheel();
    void Settle(const std::vector<int>& draws, bool freeTurn, const std::string& serverTime);
    void StartSpin(const std::vector<int>& draws);
    void EndSpin();
    void RewardOneItemFunc();
    void ShowTen();
    void ShowFreeTurn();
    void ShowItem(const StoreBaseItem& cell);
    void EnableTurns(bool enabled);
    FortuneWheel::Turn PendingTurn() const;

    Slot<Node> m_Roller{this, "m_Roller"};
    Slot<OnclickEnhance> m_btnOnce{this, "bt_roll_once"};
    Slot<OnclickEnhance> m_btnTen{this, "bt_roll_ten"};
    Slot<OnclickEnhance> m_SecondCloseTab{this, "m_SecondCloseTab"};
    Slot<Label> lb_FreeOrCost{this, "lb_FreeOrCost"};
    Slot<Node> go_showCostClickOnce{this, "go_showCostClickOnce"};
    Slot<Label> lb_NextFreeTurnTimerText{this, "lb_NextFreeTurnTimerText"};
    Slot<Node> _RewardOneItemGO{this, "_RewardOneItemGO"};
    Slots<FortuneWheelTenRewardGridControl> arr_FWTRGC{this, "arr_FWTRGC"};
    Slots<FortuneWheelItemSlotWidget> m_slots{this, "m_slots"};

    std::vector<Ref<FishingFortuneWheelSector>> m_sectors;
    std::vector<StoreBaseItem> currListStoreData;
    std::vector<int> m_lastDraws;
    int TurnCost = FortuneWheel::kOnceCost;
    bool isInteretConnected = false;
    bool _isFreeTurnAvailable = false;
    bool _isStart = false;
    bool isTenTimesButtonClicked = false;
    float _startAngle = 0;
    float _finalAngle = 0;
    float _currentAngle = 0;
    float _currentLerpRotationTime = 0;
    DateTime _nextFreeTurnTime;
    // Asking the server, once the countdown has run out, whether the new day has begun.
    bool m_askingAgain = false;
    bool m_askedAfterCountdown = false;
    double m_nextAskAfterCountdown = 0;
    Ref<Node> m_tapAfterAnswer;
    // The server's time as this window last heard it, and the device's then.
    std::optional<std::pair<DateTime, DateTime>> m_serverTimeHeard;
};

}  // namespace nv
