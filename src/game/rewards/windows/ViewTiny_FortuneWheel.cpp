/*
 * Runs a prize wheel whose result is settled before it turns. A tap leads through the connection,
 * bag and jewel checks to the draw; Settle then charges, grants and saves, and the spin and the
 * result panels only replay the stored draws. Draws, slots and item data all refer to sectors by
 * their place in m_sectors, so that order must stay fixed once Init has run. A second strand
 * follows the server's day: it decides when a single turn is free, and a tap made after the
 * countdown has ended waits for the server's answer.
 */
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/activities/TimedEvents.h"
#include "game/foundation/RandomSortList.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/WheelHistoryRow"}, "a row of the wheel's history");

// The button's node name selects the kind of turn: this name means one draw, and any other name is
// taken as ten.
constexpr const char* kOnceButton = "bt_roll_once";
constexpr const char* kLottery = "ForTune";
constexpr const char* kSaveEvent = "FortuneWheel";
constexpr int64_t kNoItem = -9999;
// How often a server that still tells the old day after the countdown is asked again, in real seconds: longer
// than the net layer reuses its last answer.
constexpr double kAskAgainSeconds = 5;

bool IsRodOrReel(const StoreBaseItem& cell) {
    return cell.m_viewItemType == BagViewItemType::Rod || cell.m_viewItemType == BagViewItemType::Reel;
}

// Ids that begin with Rod or Sr are reported as one piece, whatever count the sector carries.
int StatisticCount(const std::string& id, int count) {
    return id.starts_with("Rod") || id.starts_with("Sr") ? 1 : count;
}

// The last character of a node's name as a digit, else -1.
int TrailingDigit(const Node& node) {
    // Only the last character counts, so a name ending in 7 gives 7 and one ending in 12 gives 2.
    // Callers must skip the -1 before using it as an index.
    const std::string& name = node.Name();
    return !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : -1;
}

}  // namespace

NV_COMPONENT(UIFortuneWheelControll);
NV_COMPONENT(FortuneWheelItemSlotWidget);
NV_COMPONENT(FortuneWheelTenRewardGridControl);
NV_COMPONENT(FortuneWheelScrollViewHistory);
NV_COMPONENT(ViewTiny_FortuneWheel);

// ---- The widgets

void UIFortuneWheelControll::OnCreate() {
    Instance = this;
    second_Level_Panel->SetActive(true);
    rewardTen_Level_Panel->SetActive(false);
    rewardOnce_Level_Panel->SetActive(false);
    rewardHistory_Panel->SetActive(false);
    m_lblOnce->SetKey("_TurnOnce");
    m_lblTentimes->SetKey("_TurnTenTimes");
    m_lblViewHistory->SetKey("_ViewRewardHistory");
    m_lblFree->SetKey("_LuckyFree");
    // The text and rows are rebuilt at each opening, so turns made since the last look are
    // included.
    m_btnHistory->onClick.Set(this, [this] {
        m_history->ChangeHistoryView();
        OpenPanel(rewardHistory_Panel);
    });
    m_btnOnceOk->onClick.Set(this, [this] { ClosePanel(rewardOnce_Level_Panel); });
    m_btnTenOk->onClick.Set(this, [this] { ClosePanel(rewardTen_Level_Panel); });
    m_btnHistoryClose->onClick.Set(this, [this] { ClosePanel(rewardHistory_Panel); });
    for (const Ref<OnclickEnhance>& toBag : m_btnGoBag) {
        toBag->onClick.Set(this, [] {
            if (ViewTiny_FortuneWheel::Instance) ViewTiny_FortuneWheel::Instance->OnGoBag();
        });
    }
}

void FortuneWheelItemSlotWidget::OnCreate() {
    index = TrailingDigit(GetNode());
}

void FortuneWheelItemSlotWidget::Show(const FishingFortuneWheelSector& sector) {
    m_CoundText->SetText(sector.ShowsCount() ? LocalizationFish::Get("_Chest_Count", sector.Count) : "");
    m_Sprite->SetSprite(sector.bg_icon);
    m_IconItem->SetSpriteName(sector.iconimage);
}

void FortuneWheelItemSlotWidget::StandCountAs(Quat upright) {
    m_CoundText->GetNode().SetRotation(upright);
}

void FortuneWheelTenRewardGridControl::OnCreate() {
    index = TrailingDigit(GetNode());
}

void FortuneWheelTenRewardGridControl::FWTRGCFunc(const FishingFortuneWheelSector& sector,
                                                  const StoreBaseItem&, Action onTap) {
    m_Sprite->SetSprite(sector.bg_icon);
    m_IconItem->SetSpriteName(sector.iconimage);
    m_count->SetText(sector.ShowsCount() ? LocalizationFish::Get("_Chest_Count", sector.Count) : "");
    listener->onClick.Set(this, std::move(onTap));
}

std::string FortuneWheelScrollViewHistory::HistoryText() {
    std::string text;
    for (const GeneralKVI& entry : UserInfo::UserData().m_listFWRewardHistory) {
        const StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(entry.ID);
        // Grades outside 1 to 5 have no entry in kGradeColours, which is indexed by grade minus
        // one. Such items are left out of the list.
        if (cell.m_nGrade < 1 || cell.m_nGrade > 5) continue;
        if (!text.empty()) text += '\n';
        text += fmt::format("[{}]{}  +{}", kGradeColours[cell.m_nGrade - 1], cell.m_strQuanCheng, entry.Val);
    }
    return text;
}

// Uses the same grade filter and order as HistoryText, so entry i belongs to line i of the text.
// Change both together, or LayRows will find a different number of lines and lay nothing.
std::vector<int> FortuneWheelScrollViewHistory::HistoryGrades() {
    std::vector<int> grades;
    for (const GeneralKVI& entry : UserInfo::UserData().m_listFWRewardHistory) {
        const int grade = StoreBaseItem::CreateStoreItemData(entry.ID).m_nGrade;
        if (grade >= 1 && grade <= 5) grades.push_back(grade);
    }
    return grades;
}

void FortuneWheelScrollViewHistory::ChangeHistoryView() {
    m_HistoryDisplay->SetText(HistoryText());
    m_lblTitle->SetKey("_ViewRewardHistory");
    LayRows(HistoryGrades());
}

void FortuneWheelScrollViewHistory::LayRows(const std::vector<int>& grades) {
    // Old rows go first, so a return on the next check leaves plain text and not bands from an
    // earlier list.
    m_rows->DestroyChildrenNow();
    const Label& lines = *m_HistoryDisplay;
    // A long name that wraps makes more printed lines than entries. Evenly spaced rows would then
    // miss their lines, so none are laid.
    if (grades.empty() || lines.LineCount() != static_cast<int>(grades.size())) return;
    const float gap = lines.Spacing().y;
    // The printed height is taken to hold n lines and n - 1 gaps; one more gap makes n equal
    // steps. Four lines of 20 with gaps of 4 print 92 high, and 96 / 4 gives a pitch of 24.
    const float pitch = (lines.PrintedSize().y + gap) / static_cast<float>(grades.size());
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const Ref<Node> row = Instantiate("UI/Common/WheelHistoryRow", m_rows);
        row->SetLocalPosition({0, gap / 2 - pitch * (static_cast<float>(i) + 0.5f), 0});
        const Ref<Sprite> band = row->Find("band")->GetComponent<Sprite>();
        band->SetSize({band->Width(), pitch});
        band->GetNode().SetActive(i % 2 == 0);
        // The colour strings are hex digits because the text uses them in its colour tags; here
        // they are parsed in base 16 for the sprite.
        const unsigned colour = std::stoul(kGradeColours[grades[i] - 1], nullptr, 16);
        row->Find("pip")->GetComponent<Sprite>()->SetColor(Color::Hex(static_cast<int>(colour)));
    }
}

// ---- The window

void ViewTiny_FortuneWheel::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    Instance = this;
    for (const Ref<FishingFortuneWheelSector>& sector :
         GetNode().GetComponentsInChildren<FishingFortuneWheelSector>(Search::All)) {
        m_sectors.push_back(sector);
    }
    m_btnOnce->onClick.Set(this, [this] { TurnWheelButtonClick(m_btnOnce->GetNode()); });
    m_btnTen->onClick.Set(this, [this] { TurnWheelButtonClick(m_btnTen->GetNode()); });
}

void ViewTiny_FortuneWheel::OnDestroy() {
    if (_isStart) RoleValueCtrl::ReleaseCounters();  // closed in the middle of a spin
    // A newer window may already have put itself in Instance, so only this window's own entry is
    // cleared.
    if (Instance == this) Instance = nullptr;
    IView_Tiny::OnDestroy();
}

void ViewTiny_FortuneWheel::OnStart() {
    // The shuffle must come before Init, which builds currListStoreData in the order of m_sectors
    // and ties each slot to a place in it.
    RandomRewardList();
    Init();
}

void ViewTiny_FortuneWheel::RandomRewardList() {
    m_sectors = RandomSortList(m_sectors);
}

void ViewTiny_FortuneWheel::Init() {
    // An empty date means that no dated free turn was ever saved, so the turn is offered before
    // the server has answered. Otherwise AdoptServerTime decides.
    _isFreeTurnAvailable = UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate.empty();
    m_SecondCloseTab->onClick.Set(this, &ViewTiny_FortuneWheel::OnClickClose);
    currListStoreData.clear();
    for (const Ref<FishingFortuneWheelSector>& sector : m_sectors) {
        StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(sector->iconimage);
        // Rods and reels keep the amount from their item data; ShowItem does not read it for them,
        // since it passes their m_nNaiJiu instead.
        if (!IsRodOrReel(cell)) cell.m_nBuyAmount = sector->Count;
        currListStoreData.push_back(std::move(cell));
    }
    for (const Ref<FortuneWheelItemSlotWidget>& slot : m_slots) {
        const int k = slot->index;
        // Slots whose name gave no digit, or a digit beyond the sectors, stay as they are and get
        // no tap handler.
        if (k < 0 || k >= static_cast<int>(m_sectors.size())) continue;
        slot->Show(*m_sectors[k]);
        OnclickEnhance::Get(slot->GetNode())->onClick.Set(this, [this, k] {
            ShowItem(currListStoreData[k]);
        });
    }
    KeepCountsUpright();
    InitTime();
}

// The counts turn with the wheel but stand upright: on its lower half they would read upside down.
void ViewTiny_FortuneWheel::KeepCountsUpright() {
    const Ref<Node> stand = m_Roller->Parent();
    if (!stand) return;
    for (const Ref<FortuneWheelItemSlotWidget>& slot : m_slots) slot->StandCountAs(stand->Rotation());
}

void ViewTiny_FortuneWheel::SetNextFreeTime() {
    // The next midnight by the server's date: 21:30 today gives 00:00 tomorrow.
    _nextFreeTurnTime = PreStart::m_currServerTime.Date().AddDays(1);
}

void ViewTiny_FortuneWheel::InitTime() {
    // A provisional end taken from the last known server time. AdoptServerTime sets it again when
    // the answer comes, and until then CountdownOver stays false.
    SetNextFreeTime();
    GoUtil::TryServerTime(Bind(this, &ViewTiny_FortuneWheel::AdoptServerTime));
}

void ViewTiny_FortuneWheel::AdoptServerTime(const std::string& now) {
    if (now.empty()) {
        CommonUIReminder::ShowCommonMark("_Net_ConnetFailed");
        // A failed request changes only this flag. The free turn, the countdown and the last heard
        // time stay as they were.
        isInteretConnected = false;
        return;
    }
    isInteretConnected = true;
    PreStart::m_currServerTime = WexoUtil::StringToDate(now);
    m_serverTimeHeard = {PreStart::m_currServerTime, DateTime::Now()};
    const DateTime last = WexoUtil::StringToDate(UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate);
    // Days are compared, not 24 hours: a free turn taken at 23:50 is followed by another at 00:10.
    // This only ever opens the free turn; StartSpin is what closes it.
    if (last.Date() < PreStart::m_currServerTime.Date()) _isFreeTurnAvailable = true;
    isGetServerTime = true;
    SetNextFreeTime();
}

// The server's time now: as this window last heard it, and the time passed since by the device's clock; the
// device's clock until it has heard it. The countdown shows what is left by it: a device clock ahead of the
// server's would show nothing left while a turn still costs jewels.
DateTime ViewTiny_FortuneWheel::ServerNow() const {
    if (!m_serverTimeHeard) return DateTime::Now();
    const auto& [serverTime, heardAt] = *m_serverTimeHeard;
    // If the server said 10:00:00 when the device read 10:05:00, a device time of 10:05:30 gives
    // 10:00:30. Only the device's elapsed time matters, not its offset.
    return serverTime.AddSeconds((DateTime::Now() - heardAt).TotalSeconds());
}

// By the device's clock or by the server's, whichever ends first: from then on the server is asked before a
// turn is charged, so that a device clock behind the server's keeps no new day's free turn back.
bool ViewTiny_FortuneWheel::CountdownOver() const {
    if (!isGetServerTime || _isFreeTurnAvailable) return false;
    return DateTime::Now() >= _nextFreeTurnTime || ServerNow() >= _nextFreeTurnTime;
}

// Once the countdown has run out, the server is asked whether its new day has begun, and with it a free turn.
// A server that still tells the old day, or that does not answer, is asked again every few seconds; the
// reminder that it could not be reached is shown once, not at each try.
void ViewTiny_FortuneWheel::AskAfterCountdown() {
    m_askingAgain = true;
    GoUtil::TryServerTime(Bind(this, [this](const std::string& now) {
        m_askingAgain = false;
        m_askedAfterCountdown = true;
        m_nextAskAfterCountdown = Time::RealExact() + kAskAgainSeconds;
        // The waiting tap is taken out before anything acts on it, so one answer carries it out at
        // most once.
        const Ref<Node> tap = std::exchange(m_tapAfterAnswer, nullptr);
        if (now.empty() && !isInteretConnected && !tap) return;  // still out of reach, as the label says
        AdoptServerTime(now);
        // A tap that came meanwhile is carried out now, free if the new day has begun.
        if (!tap) return;
        // TurnWheelButtonClick switched the buttons off while the tap waited. They come back on
        // even when the server was not reached, since no turn starts then and no spin would
        // restore them.
        EnableTurns(true);
        if (isInteretConnected) StartTurn(tap);
    }));
}

void ViewTiny_FortuneWheel::KeepAskingAfterCountdown() {
    // Once a free turn is open or a later end is set, the mark is cleared, so the next countdown
    // that runs out asks at once and without the delay.
    if (!CountdownOver()) {
        m_askedAfterCountdown = false;
        return;
    }
    if (m_askingAgain) return;
    if (m_askedAfterCountdown && !Time::HasReachedReal(m_nextAskAfterCountdown)) return;
    AskAfterCountdown();
}

void ViewTiny_FortuneWheel::OnUpdate() {
    ShowFreeTurn();
    if (!_isStart) return;
    _currentLerpRotationTime += Time::Delta();
    if (_currentLerpRotationTime > FortuneWheel::kSpinSeconds) return EndSpin();
    // Blends from the resting angle to the final one by the eased time. The wheel is turned by the
    // negative angle, here and in EndSpin alike.
    _currentAngle = _startAngle + (_finalAngle - _startAngle) * FortuneWheel::Eased(_currentLerpRotationTime);
    m_Roller->SetLocalEuler({0, 0, -_currentAngle});
    KeepCountsUpright();
}

void ViewTiny_FortuneWheel::ShowFreeTurn() {
    // This runs each frame, also during a spin, so the server is asked after midnight even if
    // nobody taps.
    KeepAskingAfterCountdown();
    const Ref<UIFortuneWheelControll> panels = UIFortuneWheelControll::Instance;
    lb_FreeOrCost->GetNode().SetActive(_isFreeTurnAvailable);
    go_showCostClickOnce->SetActive(!_isFreeTurnAvailable);
    lb_NextFreeTurnTimerText->GetNode().Parent()->SetActive(!_isFreeTurnAvailable);
    if (panels) panels->m_lblOnce->GetNode().SetActive(!_isFreeTurnAvailable);
    if (_isFreeTurnAvailable) return;
    TimedEvents::FortuneWheel.m_bShowInActivity = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // With 3725 seconds left, the hours are 1, the minutes 62 % 60 = 2 and the seconds 3725 % 60 =
    // 5. Before the server's first answer, or after the end, the label shows zeros.
    if (isGetServerTime && ServerNow() < _nextFreeTurnTime) {
        const TimeSpan left = _nextFreeTurnTime - ServerNow();
        hours = static_cast<int>(left.TotalHours());
        minutes = static_cast<int>(left.TotalMinutes()) % 60;
        seconds = static_cast<int>(left.TotalSeconds()) % 60;
    }
    lb_NextFreeTurnTimerText->SetText(LocalizationFish::Get("_Wheel_NextFree", fmt::format("{:02}", hours),
                                                            fmt::format("{:02}", minutes),
                                                            fmt::format("{:02}", seconds)));
}

void ViewTiny_FortuneWheel::EnableTurns(bool enabled) {
    m_btnOnce->SetIsEnabled(enabled);
    m_btnTen->SetIsEnabled(enabled);
}

FortuneWheel::Turn ViewTiny_FortuneWheel::PendingTurn() const {
    // Ten draws are tested first because they are never free, even while a free turn is open.
    if (isTenTimesButtonClicked) return FortuneWheel::Turn::Ten;
    return _isFreeTurnAvailable ? FortuneWheel::Turn::Free : FortuneWheel::Turn::Paid;
}

void ViewTiny_FortuneWheel::TurnWheelButtonClick(Ref<Node> button) {
    if (button->Name() == kOnceButton && CountdownOver()) {
        // The new day's free turn may have begun, also since the server last told the old day or could not be
        // reached: the tap waits for the server's word now before it pays, and is carried out with it.
        EnableTurns(false);
        m_tapAfterAnswer = button;
        // If a request is already under way, its answer will pick up the tap stored above, so no
        // second one is sent.
        if (!m_askingAgain) AskAfterCountdown();
        return;
    }
    // Without a connection, the tap only asks for the time again; the player must tap once more
    // when it has come.
    if (!isInteretConnected) return InitTime();
    StartTurn(button);
}

void ViewTiny_FortuneWheel::StartTurn(Ref<Node> button) {
    const SaveData_UserInfo& data = UserInfo::UserData();
    // Checked before the buttons are switched off, so this return has nothing to restore.
    if (static_cast<int>(data.m_listProp.size()) >= data.m_nBagSlot) {
        return SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(
            ViewTiny_CommonWarning::CWEnum::BagFull);
    }
    EnableTurns(false);
    isTenTimesButtonClicked = button->Name() != kOnceButton;
    TurnCost = isTenTimesButtonClicked ? FortuneWheel::kTenCost : FortuneWheel::kOnceCost;
    TurnWheel();
}

void ViewTiny_FortuneWheel::TurnWheel() {
    // While a spin runs the buttons stay off, because EndSpin switches them on. If only the
    // connection is missing they are switched on here, as no spin will follow.
    if (_isStart || !isInteretConnected) return EnableTurns(!_isStart);
    const bool freeTurn = !isTenTimesButtonClicked && _isFreeTurnAvailable;
    const int jewels = UserInfo::UserData().Jewel();
    if (!freeTurn && jewels < TurnCost) {
        ViewTiny_Common::FastType_NotEnoughCash(TurnCost - jewels);
        return EnableTurns(true);
    }
    std::vector<const FishingFortuneWheelSector*> sectors;
    // The pointers keep the order of m_sectors, so each drawn index can be used on m_sectors and
    // currListStoreData directly.
    for (const Ref<FishingFortuneWheelSector>& sector : m_sectors) sectors.push_back(&*sector);
    const FortuneWheel::Turn turn = PendingTurn();
    std::vector<int> draws;
    for (int i = 0; i < (isTenTimesButtonClicked ? 10 : 1); ++i)
        draws.push_back(FortuneWheel::GetRandomItem(sectors, turn));

    if (!freeTurn) {
        Settle(draws, false, {});
        return StartSpin(draws);
    }
    // A free turn is dated by the server's time asked again now; without an answer it is still free and paid,
    // but leaves the day's free turn open.
    GoUtil::TryServerTime(Bind(this, [this, draws](const std::string& now) {
        // The draws were copied into the callback and are not made again when the answer comes.
        // The buttons remain off from StartTurn until EndSpin, so no other turn can be tapped in
        // between.
        Settle(draws, true, now);
        StartSpin(draws);
    }));
}

void ViewTiny_FortuneWheel::StartSpin(const std::vector<int>& draws) {
    _currentLerpRotationTime = 0;
    // The wheel stops on the first draw, also for ten; the other nine appear only in the result
    // panel. The added whole turns lengthen the spin without changing where it stops.
    _finalAngle = FortuneWheel::SectorAngle(draws.front(), static_cast<int>(m_sectors.size())) +
                  FortuneWheel::kWholeTurns;
    _isStart = true;
    // Ten paid draws leave an open free turn for later.
    if (!isTenTimesButtonClicked) _isFreeTurnAvailable = false;
}

// Charges, grants, records and saves the whole turn at once: the spin that follows only shows it. A free turn
// is dated by the server time of the turn, when one came.
void ViewTiny_FortuneWheel::Settle(const std::vector<int>& draws, bool freeTurn,
                                   const std::string& serverTime) {
    // Kept for EndSpin and the result panels, which look the prizes up again by these places.
    m_lastDraws = draws;
    SaveData_UserInfo& data = UserInfo::UserData();
    if (!freeTurn) MsgManager::AddJewel(kSaveEvent, -TurnCost);
    if (freeTurn && !serverTime.empty()) {
        data.m_LastSavedFortuneWheelFreeTurnDate = WexoUtil::DateToStr(WexoUtil::StringToDate(serverTime));
    }
    // The top bar shows the charge now and the prizes when the wheel stops on them.
    RoleValueCtrl::HoldCounters();
    const int jewelFigure = isTenTimesButtonClicked ? 18 : 20;
    for (const int k : draws) {
        const FishingFortuneWheelSector& sector = *m_sectors[k];
        FortuneWheel::Grant(sector.iconimage, sector.Count);
        GoUtil::LotteryTable(sector.iconimage, kLottery, StatisticCount(sector.iconimage, sector.Count),
                             jewelFigure);
        data.m_listFWRewardHistory.emplace_back(sector.iconimage, sector.Count);
    }
    // One save after the charge and all the grants keeps them together, and closing the window
    // during the spin loses no prize.
    UserInfo::SaveNow(kSaveEvent);
}

void ViewTiny_FortuneWheel::EndSpin() {
    _currentLerpRotationTime = FortuneWheel::kSpinSeconds;
    _isStart = false;
    // Whole turns are dropped without moving the wheel: 1890 becomes 90. The next spin starts from
    // this small angle, so angles do not grow from turn to turn.
    _currentAngle = std::fmod(_finalAngle, 360.f);
    m_Roller->SetLocalEuler({0, 0, -_currentAngle});
    KeepCountsUpright();
    _startAngle = _currentAngle;
    m_sectors[m_lastDraws.back()]->RewardCallback();
    // Pairs with the hold in Settle. _isStart is already false here, so OnDestroy will not release
    // the counters a second time.
    RoleValueCtrl::ReleaseCounters();
    if (m_lastDraws.size() == 1) {
        RewardOneItemFunc();
    } else {
        ShowTen();
    }
    EnableTurns(true);
}

void ViewTiny_FortuneWheel::RewardOneItemFunc() {
    const Ref<UIFortuneWheelControll> panels = UIFortuneWheelControll::Instance;
    panels->OpenPanel(panels->rewardOnce_Level_Panel);
    const int k = m_lastDraws.front();
    const FishingFortuneWheelSector& sector = *m_sectors[k];
    _RewardOneItemGO->GetComponent<Sprite>()->SetSprite(sector.bg_icon);
    _RewardOneItemGO->Find<Label>("count")->SetText(
        sector.ShowsCount() ? LocalizationFish::Get("_Chest_Count", sector.Count) : "");
    _RewardOneItemGO->Find<IconItem>("icon")->SetSpriteName(sector.iconimage);
    _RewardOneItemGO->Find<Label>("name")->SetText(LocalizationFish::Get(sector.iconimage));
    // The place is captured by value and the item is looked up at the tap, so the handler does not
    // depend on m_lastDraws, which the next turn replaces.
    OnclickEnhance::Get(*_RewardOneItemGO)->onClick.Set(this, [this, k] { ShowItem(currListStoreData[k]); });
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::ChestOpen);
}

void ViewTiny_FortuneWheel::ShowTen() {
    const Ref<UIFortuneWheelControll> panels = UIFortuneWheelControll::Instance;
    panels->OpenPanel(panels->rewardTen_Level_Panel);
    for (const Ref<FortuneWheelTenRewardGridControl>& cell : arr_FWTRGC) {
        const int i = cell->index;
        // Cells are numbered from 0 by the last digit of their name; a cell without a digit has -1
        // and is passed over.
        if (i < 0 || i >= static_cast<int>(m_lastDraws.size())) continue;
        const int k = m_lastDraws[i];
        cell->FWTRGCFunc(*m_sectors[k], currListStoreData[k],
                         Bind(this, [this, k] { ShowItem(currListStoreData[k]); }));
    }
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::ChestOpen);
}

void ViewTiny_FortuneWheel::ShowItem(const StoreBaseItem& cell) {
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::New();
    // Rods and reels are shown with options drawn at random for their grade at each opening, so
    // two looks at the same item may differ. Other items show their count.
    if (IsRodOrReel(cell)) {
        popup->Init(cell.m_strPropID, cell.m_nNaiJiu, -1, PropCommon::GetRandomRodOption(cell.m_nGrade),
                    ItemShow::Shop, true);
    } else {
        popup->Init(cell.m_strPropID, cell.m_nBuyAmount, -1, "", ItemShow::Gift, false);
    }
    popup->Open();
}

// ---- Opening and closing

void ViewTiny_FortuneWheel::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_FortuneWheel::OnClickClose() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

void ViewTiny_FortuneWheel::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
}

void ViewTiny_FortuneWheel::Out() {
    const bool neverFree = UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate.empty();
    // The house menu may not exist while this window closes, so it is checked first.
    if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->new_zp->SetActive(neverFree);
    TimedEvents::FortuneWheel.m_bShowInActivity = neverFree;
    IView_Tiny::Out();
}

void ViewTiny_FortuneWheel::OnGoBag() {
    PreStart::GoCoroutine([](Ref<ViewTiny_FortuneWheel> self) -> Routine {
        // The lock of 0.4 seconds outlasts the wait of 0.15, so it still holds when the bag opens.
        ViewMask::LockSecond(0.4f);
        co_await Seconds(0.15f);
        if (!self) co_return;
        const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Instance();
        // The bag takes over this window's closing action and opens a frame before this window
        // goes out. The window is tested after each wait, since it may have been destroyed
        // meanwhile.
        bag->ActOut = self->ActOut;
        bag->ShowGotoInMy(kNoItem, BagViewItemType::Rod);
        co_await NextFrame();
        if (self) self->Out();
    }(this));
}

}  // namespace nv
