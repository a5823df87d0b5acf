/*
 * Runs the contest panel shown at the water: it paints the time left and the ranking, fetches
 * further pages as the list is pulled, and ends the trip when the time is over. Show puts up the
 * list received earlier, and OnUpdate then drives the clock and the paging each frame. New lists
 * go through SetRankList, whose MeasureBar routine lets paging start again once the scroll bar has
 * been measured. The flags bNeedToGetInfo and CnagO keep a second page from being asked while one
 * is under way. The clock depends on the times in UserInfo, which a return from the background can
 * replace or clear.
 */
#include "game/activities/windows/ViewInner_GameEntryInGame.h"

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/activities/competition/CompetitionRecords.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Activities/GameEntryInGameRow"}, "a row of a contest in play");

// Rows in one page of the ranking. SetRankList fills a shorter list up to this count, and Paging
// steps back by it.
constexpr int kPage = 20;
constexpr float kRowHeight = 83;
// Five rows of 83 units, so MeasureBar's scroll offset starts to grow only from the sixth row.
constexpr float kGridTop = 415;

std::string OwnId() {
    return std::to_string(GoUtil::UID());
}

}  // namespace

// ---- A row

NV_COMPONENT(InGameItem);

// A null row makes a filler line of dashes without icon or head. SetRankList uses it to pad a
// short page.
void InGameItem::Init(const DataGameEntryRes* row) {
    if (!row) {
        m_iconRankScore->GetNode().SetActive(false);
        m_lblRankScore->GetNode().SetActive(true);
        m_lblRankScore->SetText("---");
        m_lblName->SetText("---");
        m_lblScore->SetText("---");
        m_iconHead->GetNode().SetActive(false);
        return;
    }
    const int place = row->UserRankScore;
    m_iconRankScore->GetNode().SetActive(place < 4);
    m_lblRankScore->GetNode().SetActive(place >= 4);
    // Places 1 to 3 get a medal sprite and a place below 1 gets "rankNone". From 4 on the number
    // is written instead, so exactly one of icon and label is visible.
    if (place < 4) {
        m_iconRankScore->SetSprite(place >= 1 ? std::string(place == 1   ? "golden"
                                                            : place == 2 ? "siliver"
                                                                         : "copper")
                                              : std::string("rankNone"));
    } else {
        m_lblRankScore->SetText(std::to_string(place));
    }
    m_lblName->SetText(row->UserName);
    float score = 0;
    // The score arrives as text, and std::stof throws when it holds no number or one out of range.
    // Such a row then shows a score of 0 and the rest of the list is still built.
    try {
        score = std::stof(row->UserScore);
    } catch (const std::exception&) {
    }
    m_lblScore->SetText(LocalizationFish::GetFishWeight(score, true));
    m_iconHead->SetSprite("MainUI_" + row->UserHead);
    // Only the player's own row changes its background. The others need no reset, because
    // SetRankList builds new cells for every list.
    if (row->UserID == OwnId()) m_spBg->SetSprite("mineInfoBg");
}

// ---- The panel

NV_COMPONENT(ViewInner_GameEntryInGame);

void ViewInner_GameEntryInGame::OnCreate() {
    IViewInner::OnCreate();
    // OnUpdate does nothing until bGameEntry is set, and Tick ends no trip while bFirst is true,
    // so both must be set here before the clock can act.
    bGameEntry = true;
    bFirst = false;
    IsBreaking = false;
    m_btnSwitchState->onClick.Set(this, &ViewInner_GameEntryInGame::ClickGetAll);
    m_lblChange->SetText(LocalizationFish::Get("_GameEntry_SeeMine"));
}

void ViewInner_GameEntryInGame::Show() {
    UserInfo& user = UserInfo::Instance();
    // The end of the window is worked out only when no start time is set; otherwise the end time
    // already in UserInfo stands.
    if (user.m_strGameStartTime.empty())
        user.m_strGameEndTime = Competition::WindowEnd(user.m_strGameTime, user.m_strGameOverTime);
    GameEntryAnchorIn();
    AllList = info;
    SetRankList(info, -1);
}

void ViewInner_GameEntryInGame::GameEntryAnchorIn() {
    SetTimeObjState(true);
}

void ViewInner_GameEntryInGame::SetTimeObjState(bool show) {
    m_objNomalTime->SetActive(show);
    m_objFightTime->SetActive(!show);
}

// Reads the time back from the digit sprites, so it gives what is on screen. With clock0, clock4,
// clock3 and clock7 the result is "04:37". Each sprite name must be at least as long as "clock",
// or substr throws.
std::string ViewInner_GameEntryInGame::ClockText() const {
    std::string text;
    for (int digit = 0; digit < m_ListNum.Count(); ++digit) {
        if (digit == 2) text += ':';
        text += m_ListNum[digit]->SpriteName().substr(std::string("clock").size());
    }
    return text;
}

void ViewInner_GameEntryInGame::SetRankList(const std::vector<DataGameEntryRes>& rows, int index) {
    // The old cells must be gone at once, not at the end of the frame, or Reposition below would
    // still lay them out among the new ones.
    m_listGrid->GetNode().DestroyChildrenNow();
    int shown = 0;
    for (const DataGameEntryRes& row : rows) {
        const Ref<InGameItem> cell =
            Instantiate<InGameItem>("UI/Activities/GameEntryInGameRow", m_listGrid->GetNode());
        cell->GetNode().SetName(Format("{0:000}", shown++));
        cell->Init(&row);
    }
    // Carries on the numbering of the real rows: with 7 rows, fillers 007 to 019 follow. A list of
    // 20 or more gets none, and a longer one is not cut.
    for (; shown < kPage; ++shown) {
        const Ref<InGameItem> cell =
            Instantiate<InGameItem>("UI/Activities/GameEntryInGameRow", m_listGrid->GetNode());
        cell->GetNode().SetName(Format("{0:000}", shown));
        cell->Init(nullptr);
    }
    m_listGrid->Reposition();
    m_usrAllScroll->ResetPosition();
    // The index is the row to bring into view, or -1 to stay at the top. The routine also clears
    // bNeedToGetInfo, so paging stays closed until it has run to its end.
    StartRoutine(MeasureBar(index));
}

Routine ViewInner_GameEntryInGame::MeasureBar(int index) {
    // Rows up to index 5 need no scrolling. Index 10 gives (830 - 415) / 1660 = 0.25 of the list,
    // and the cap at 15 gives at most 0.5.
    if (index > 5) {
        index = std::min(15, index);
        m_usrAllScroll->ScrollTo(
            std::clamp((index * kRowHeight - kGridTop) / (kPage * kRowHeight), 0.f, 1.f));
    }
    // The bar is measured only after the list has had time to settle, since Paging takes this
    // length as the one at rest and compares every later size with it.
    co_await Seconds(0.5f);
    m_fScrollBarLength = m_uscScrollBar->BarSize();
    co_await Seconds(0.1f);
    bNeedToGetInfo = false;
}

// The switch takes taps again whatever the answer.
void ViewInner_GameEntryInGame::ClickGetAll() {
    // The button and the screen stay locked until the answer. Both branches call done before
    // anything else, so a failed request unlocks them too.
    m_btnSwitchState->SetIsEnabled(false);
    ViewMask::LockCircle(true);
    const auto done = [this] {
        ViewMask::LockCircle(false);
        m_btnSwitchState->SetIsEnabled(true);
    };
    // bShowAll tells what is on show now, so true means that the tap asks for the player's own
    // part. The flag and the caption change only with a good answer; after a failure the old list
    // stays and the next tap asks for the same again.
    if (bShowAll) {
        DataGameEntryZhuce ask{.GameName = TUI_WorldSphere::GameEntryName()};
        ask.GameUserInfo.UserID = OwnId();
        GoUtil::TrySendGameEntryInfo(
            Bind(this,
                 [this, done](bool ok, const GoReply& reply) {
                     done();
                     if (!ok || !reply)
                         return ViewTiny_Common::InstantiateSimple("_GameEntry_NetErro"), void();
                     std::optional<std::vector<DataGameEntryRes>> rows =
                         DataGameEntryRes::ParseRanking(*reply);
                     // The failure word can come bare or within JSON quotes, so both forms are
                     // compared, along with a reply that did not parse.
                     if (*reply == "GetInfoFail" || !rows || *reply == "\"GetInfoFail\"")
                         return ViewTiny_Common::InstantiateSimple("_GameEntry_NoneData"), void();
                     // Finds the player's row so that MeasureBar can scroll to it. It stays -1,
                     // which leaves the list at the top, when the player is not among the rows.
                     int own = -1;
                     for (size_t i = 0; i < rows->size(); ++i) {
                         if ((*rows)[i].UserID == OwnId()) own = static_cast<int>(i);
                     }
                     AllList = *rows;
                     SetRankList(AllList, own);
                     bShowAll = false;
                     m_lblChange->SetText(LocalizationFish::Get("_GameEntry_SeeAll"));
                 }),
            "getMyRank", std::move(ask));
        return;
    }
    GoUtil::TrySendGameEntryGetAll(Bind(this,
                                        [this, done](const std::optional<DataGameEntryWithMe>& page) {
                                            done();
                                            if (!page) return;
                                            AllList = page->ResUserInfo;
                                            SetRankList(AllList, -1);
                                            bShowAll = true;
                                            m_lblChange->SetText(LocalizationFish::Get("_GameEntry_SeeMine"));
                                        }),
                                   0, true, true);
}

void ViewInner_GameEntryInGame::OnUpdate() {
    if (!bGameEntry) return;
    Tick();
    Paging();
}

void ViewInner_GameEntryInGame::Tick() {
    // Counts real time and refreshes the digits about once a second. The timer starts at 0, so the
    // first update paints the clock without waiting.
    timer -= Time::RealDelta();
    if (timer < 0) {
        timer = 1;
        const UserInfo& user = UserInfo::Instance();
        const std::array<std::string, 4> digits = WexoUtil::TimeLockInChose(
            WexoUtil::StringToDate(user.m_strGameEndTime), WexoUtil::StringToDate(user.m_strGameTime));
        // OnAppPause leaves the end time empty when the server time could not be had. Setting the
        // flag after the digits are worked out gives it the last word, and the trip then ends
        // below.
        if (user.m_strGameEndTime.empty()) WexoUtil::bCanGoFish = false;
        for (int digit = 0; digit < m_ListNum.Count() && digit < 4; ++digit)
            m_ListNum[digit]->SetSprite("clock" + digits[digit]);
    }
    // The fight clock copies its sprites from the usual one in each frame, so the two agree
    // whichever is visible.
    for (int digit = 0; digit < m_FightListNum.Count() && digit < m_ListNum.Count(); ++digit)
        m_FightListNum[digit]->SetSprite(m_ListNum[digit]->SpriteName());
    if (WexoUtil::bCanGoFish || bFirst) return;

    const STATE_INGAME state = InGameStateCtrl::GETCurrent();
    // With a fish on the line the time does not end the trip directly. The line is broken once,
    // guarded by IsBreaking, and later frames wait here until the state has come back to Ready.
    if (state == STATE_INGAME::Hooking || state == STATE_INGAME::Braking || state == STATE_INGAME::Fighting) {
        if (!IsBreaking) {
            IsBreaking = true;
            InGameStateCtrl::SETCurrent(STATE_INGAME::LineBreaking);
        }
        return;
    }
    if (state != STATE_INGAME::Ready || !ViewInner_CommonTop::IsInGame()) return;
    // Set before the dialog opens, so the frames that follow do not open another one.
    bFirst = true;
    ViewTiny_Common::InstantiateSimple(ReturnTimeErro ? "_GameEntry_TimeErro" : "_GameEntry_TimeOver",
                                       Bind(this, &ViewInner_GameEntryInGame::EndTrip));
}

void ViewInner_GameEntryInGame::EndTrip() {
    SetTimeObjState(false);
    ViewInner_CommonTop::Instance()->SwitchTopBar(false, true);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
    if (const Ref<ViewInner_InGameAction> bar = ViewInner_InGameAction::Instance())
        bar->m_tmGameEntryParent->DestroyChildren();
}

void ViewInner_GameEntryInGame::Paging() {
    const float value = m_uscScrollBar->Value();
    // Only the bar is put back to 0. The local value keeps the number out of range, so neither end
    // matches below and no page is asked in this frame.
    if (value > 1 || value < 0) m_uscScrollBar->SetValue(0);
    // The bar grows shorter while the list is pulled past an end. At a resting size of 0.40 a page
    // is asked only below 0.38. Before the first measurement the length is 0, which no size can
    // undercut.
    if (m_uscScrollBar->BarSize() >= m_fScrollBarLength - 0.02f || bNeedToGetInfo || AllList.empty()) return;
    if (!bShowAll || !GoUtil::bCanTyrSend || !CnagO) return;
    if (value == 1) {
        // Remembers the first place on show, from which AskPage works out where the next page must
        // begin.
        m_upper = AllList.front().UserRankScore;
        AskPage(AllList.back().UserRankScore, true);
    } else if (value == 0 && AllList.front().UserRankScore > 1) {
        const int first = AllList.front().UserRankScore;
        // The request names the place after which the page starts. With 41 as the first place
        // shown it asks after 20, which gives 21 onward; with 15 it asks after 0, the top.
        AskPage(first - 1 < kPage ? 0 : first - 1 - kPage, false);
    }
}

void ViewInner_GameEntryInGame::AskPage(int after, bool bottom) {
    bNeedToGetInfo = true;
    // Only ShowPage sets CnagO again. On an empty, repeated or failed page it stays false, and
    // that is what stops the paging.
    CnagO = false;
    ViewMask::LockCircle(true);
    GoUtil::TrySendGameEntryGetAll(
        Bind(this,
             [this, bottom](const std::optional<DataGameEntryWithMe>& page) {
                 ViewMask::LockCircle(false);
                 if (!page) return;  // paging stays blocked for this trip
                 // An empty page, or one of rows already shown, ends the paging.
                 const auto& rows = page->ResUserInfo;
                 // With places 21 to 40 on show, m_upper is 21 and the list holds 20, so a page
                 // below must begin at 41 or later to count as new.
                 if (rows.empty() ||
                     (bottom && rows.front().UserRankScore < m_upper + static_cast<int>(AllList.size()))) {
                     bNeedToGetInfo = false;
                     return;
                 }
                 StartRoutine(ShowPage(rows));
             }),
        after, true, true);
}

// Takes the rows by value, because the routine sleeps for over a second and the reply it was
// started from may be gone by then.
Routine ViewInner_GameEntryInGame::ShowPage(std::vector<DataGameEntryRes> rows) {
    co_await NextFrame();
    co_await Seconds(1);
    AllList = std::move(rows);
    SetRankList(AllList, -1);
    CnagO = true;
}

void ViewInner_GameEntryInGame::OnAppPause(bool paused) {
    // Acts only on the return to the app. The server's time replaces the stored one, and a failure
    // clears both times, so that Tick closes the trip with the time error message.
    if (paused) return;
    ViewMask::LockCircle(true);
    ReturnTimeErro = false;
    GoUtil::TryServerTime(Bind(this, [this](const std::string& time) {
        ViewMask::LockCircle(false);
        UserInfo& user = UserInfo::Instance();
        if (time.empty()) {
            user.m_strGameEndTime.clear();
            user.m_strGameTime.clear();
            ReturnTimeErro = true;
            return;
        }
        user.m_strGameTime = time;
    }));
}

}  // namespace nv
