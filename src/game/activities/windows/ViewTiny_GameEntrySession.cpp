/*
 * Shows the ranking of one session as a scrolling list that loads further pages at either end.
 * Init takes the first rows and the player's own result, and Rebuild turns AllList into cells.
 * OnUpdate watches the scroll bar and asks for a page through AskPage; the reply goes through
 * TakePage and AddRows, which rebuild the list and end in MeasureBar. bNeedToGetInfo and CnagO
 * keep a second request from starting meanwhile, and MeasureBar frees both.
 */
#include "game/activities/windows/ViewTiny_GameEntrySession.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Activities/GameEntryScoreRow"}, "a row of a contest's scores");

constexpr int kPage = 20;
// Three pages of kPage. AddRows drops one page before it adds another to a full list, so the
// number of cells stays bounded.
constexpr int kMostRows = 60;
constexpr int kFirstUnnamedPlace = 100000;

// Unreadable or empty text counts as 0, so a bad score still gives a row.
double Score(const std::string& text) {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// ---- A row

NV_COMPONENT(ItemScore);

std::string ItemScore::RankSpName(int place) {
    switch (place) {
        case 1: return "golden";
        case 2: return "siliver";
        case 3: return "copper";
        default: return "";
    }
}

// A null row makes a filler with dashes and no head. The icons are set before that test because
// fillers show them too. The row is read only during the call, so the caller may pass a local.
void ItemScore::Init(const DataGameEntryRes* row, const GameEntryInfo& session) {
    const bool both = session.GameIcon == "AllIcon";
    if (both) {
        m_itReward[0]->SetSpriteName("Ie_jewel_01");
        m_itReward[1]->SetSpriteName("Ie_gold_01");
    } else {
        m_itReward[1]->GetNode().SetActive(false);
        m_lblRewardCount[1]->GetNode().SetActive(false);
        m_itReward[0]->SetSpriteName(session.GameIcon == "goldIcon" ? "Ie_gold_01" : "Ie_jewel_01");
        m_itReward[0]->GetNode().SetLocalY(0);
        m_lblRewardCount[0]->GetNode().SetLocalY(0);
    }
    if (!row) {
        m_lblUserName->SetText("---");
        m_lblUserScore->SetText("---");
        m_lblMyRankScore->GetNode().SetActive(true);
        m_lblMyRankScore->SetText("---");
        m_spRankScore->GetNode().SetActive(false);
        m_lblRewardCount[0]->SetText("---");
        if (both) m_lblRewardCount[1]->SetText("---");
        m_spUserHead->GetNode().SetActive(false);
        return;
    }
    m_lblUserName->SetText(row->UserName);
    m_lblUserScore->SetText(LocalizationFish::GetFishWeight(static_cast<float>(Score(row->UserScore)), true));
    const int place = row->UserRankScore;
    // Places 1 to 3 get a medal in place of the number. Place 0 or below also lands here and shows
    // neither, since the sprite is switched off and RankSpName has no name for it.
    if (place < 4) {
        m_spRankScore->SetSprite(RankSpName(place));
        m_lblMyRankScore->GetNode().SetActive(false);
        m_spRankScore->GetNode().SetActive(place > 0);
    } else {
        m_lblMyRankScore->GetNode().SetActive(true);
        m_lblMyRankScore->SetText(std::to_string(place));
        m_spRankScore->GetNode().SetActive(false);
    }
    m_spUserHead->SetSprite("MainUI_" + row->UserHead);
    // A player without a place has no band and gets "---". ReturnIdx is not asked then.
    const int band = place < 1 ? -1 : ReturnIdx(place);
    const std::string text = band < 0 ? "---" : Competition::RewardText(session.GameRewardList, band);
    if (both) {
        const size_t split = text.find('_');
        m_lblRewardCount[0]->SetText(text.substr(0, split));
        // With no separator in the text, as in "---", the second label shows dashes too.
        m_lblRewardCount[1]->SetText(split == std::string::npos ? "---" : text.substr(split + 1));
    } else {
        m_lblRewardCount[0]->SetText(text);
    }
}

// ---- The window

NV_COMPONENT(ViewTiny_GameEntrySession);

void ViewTiny_GameEntrySession::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_GameEntrySession::Close);
    m_btnGo->onClick.Set(this, &ViewTiny_GameEntrySession::Close);
}

// Makes names whose text order is the order of the places: 123 becomes "0_0_0_1_12_3" and 1000
// "0_0_1_10_100_0". From kFirstUnnamedPlace on, all places share one name that sorts behind these.
std::string ViewTiny_GameEntrySession::GetIdx(int place) {
    if (place >= kFirstUnnamedPlace) return "9999999";
    return Format("{0}_{1}_{2}_{3}_{4}_{5}", place / 100000, place / 10000, place / 1000, place / 100,
                  place / 10, place % 10);
}

void ViewTiny_GameEntrySession::Init(const DataGameEntryWithMe& info, const GameEntryInfo& data, bool isOver,
                                     bool isReward) {
    // Rebuild reads both members, so they are set first.
    GameInfoData = data;
    AllList = info.ResUserInfo;
    Rebuild();
    const SettingData& me = UserInfo::SetData();
    // The player's own row is put together from the local name and avatar and the score and place
    // in the reply, since the player may not be among the rows listed.
    const DataGameEntryRes own{.UserID = std::to_string(GoUtil::UID()),
                               .UserHead = me.Avatar(),
                               .UserScore = Format("{0}", Score(info.MyScore)),
                               .UserRankScore = info.MyRankScore,
                               .UserName = me.Name()};
    item->Init(&own, data);
    m_lblTitle->SetText(LocalizationFish::Get(data.GameName));
    // isOver outranks isReward, which matters only while the session is still running.
    m_lblDesc->SetText(LocalizationFish::Get(isOver     ? "_GameEntry_GameOverWithNone"
                                             : isReward ? "_GameEntry_GamePauseWithMe"
                                                        : "_GameEntry_GameOverWithMe"));
}

void ViewTiny_GameEntrySession::Rebuild() {
    m_ugrAllGrid->GetNode().DestroyChildrenNow();
    int shown = 0;
    for (const DataGameEntryRes& row : AllList) {
        const Ref<ItemScore> cell =
            Instantiate<ItemScore>("UI/Activities/GameEntryScoreRow", m_ugrAllGrid->GetNode());
        cell->GetNode().SetName(GetIdx(row.UserRankScore));
        cell->Init(&row, GameInfoData);
        ++shown;
    }
    // Fillers bring a short list up to one page: 7 rows get 13 more, named "z7" to "z19", which
    // sort behind the digits of the real ones.
    for (; shown < kPage; ++shown) {
        const Ref<ItemScore> cell =
            Instantiate<ItemScore>("UI/Activities/GameEntryScoreRow", m_ugrAllGrid->GetNode());
        cell->GetNode().SetName("z" + std::to_string(shown));
        cell->Init(nullptr, GameInfoData);
    }
    m_ugrAllGrid->Reposition();
    m_srcBvIEW->ResetPosition();
}

void ViewTiny_GameEntrySession::Show() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
    StartRoutine(MeasureBar());
}

// Takes the bar's size as the measure that OnUpdate compares with, after half a second for the
// layout to settle. Show and AddRows both end here, and only here is CnagO set again, so no page
// can be asked for before the measure is done.
Routine ViewTiny_GameEntrySession::MeasureBar() {
    co_await Seconds(0.5f);
    m_fScrollBarLength = m_uscScrollBar->BarSize();
    co_await Seconds(0.1f);
    bNeedToGetInfo = false;
    ViewMask::LockCircle(false);
    CnagO = true;
}

std::optional<int> ViewTiny_GameEntrySession::PageAfter(bool bottom) {
    if (bNeedToGetInfo || AllList.empty()) return std::nullopt;
    if (bottom) {
        // The first place shown is kept for TakePage, which uses it to tell whether the reply
        // holds anything new.
        m_upper = AllList.front().UserRankScore;
        return AllList.back().UserRankScore;
    }
    const int first = AllList.front().UserRankScore;
    if (first <= 1) return std::nullopt;
    // The server is given the place after which the page starts. With 41 on top that is 41 - 1 -
    // 20 = 20, so the page begins at 21; with 15 on top less than a page is left, and it starts
    // from 0.
    return first - 1 < kPage ? 0 : first - 1 - kPage;
}

void ViewTiny_GameEntrySession::OnUpdate() {
    const float value = m_uscScrollBar->Value();
    // Only the bar is corrected; value keeps what was read, so neither test for 1 or 0 below holds
    // in this frame.
    if (value > 1 || value < 0) m_uscScrollBar->SetValue(0);
    // A page is wanted only when the bar is clearly shorter than measured; the 0.02 keeps small
    // changes from counting.
    if (m_uscScrollBar->BarSize() >= m_fScrollBarLength - 0.02f) return;
    if (value == 1) AskPage(true);
    if (value == 0) AskPage(false);
}

void ViewTiny_GameEntrySession::AskPage(bool bottom) {
    const std::optional<int> after = PageAfter(bottom);
    if (!after) return;
    bNeedToGetInfo = true;
    if (!GoUtil::bCanTyrSend || !CnagO) return;
    CnagO = false;
    ViewMask::LockCircle(true);
    GoUtil::TrySendGameEntryGetAll(Bind(this,
                                        [this, bottom](const std::optional<DataGameEntryWithMe>& page) {
                                            if (page) return TakePage(page->ResUserInfo, bottom);
                                            // paging stays blocked until the window opens again
                                            ViewMask::LockCircle(false);
                                        }),
                                   *after, GameInfoData.IsToday(), false);
}

// A bottom page with no rows beyond those shown ends the paging, and its spinner goes a frame later; a top
// page, even an empty one, is added, and the measure after the rebuild takes the spinner down and frees the
// paging again.
void ViewTiny_GameEntrySession::TakePage(std::vector<DataGameEntryRes> rows, bool bottom) {
    // With place 1 on top, a new page has to begin at 21 or later. CnagO stays false on this path,
    // so AskPage sends no more requests.
    if (bottom && (rows.empty() || rows.front().UserRankScore < m_upper + kPage)) {
        if (bNeedToGetInfo) {
            bNeedToGetInfo = false;
            StartRoutine(HideSpinnerAfterAFrame());
        }
        return;
    }
    StartRoutine(AddRows(std::move(rows), bottom));
}

Routine ViewTiny_GameEntrySession::HideSpinnerAfterAFrame() {
    co_await NextFrame();
    ViewMask::LockCircle(false);
}

Routine ViewTiny_GameEntrySession::AddRows(std::vector<DataGameEntryRes> rows, bool bottom) {
    // A full list loses a page at the end away from the new rows: 1 to 60 with 61 to 80 added
    // becomes 21 to 80.
    if (static_cast<int>(AllList.size()) >= kMostRows) {
        if (bottom) {
            AllList.erase(AllList.begin(), AllList.begin() + kPage);
        } else {
            AllList.resize(AllList.size() - kPage);
        }
    }
    AllList.insert(bottom ? AllList.end() : AllList.begin(), rows.begin(), rows.end());
    // AllList is already ahead of the cells during this wait; bNeedToGetInfo is still set, so
    // PageAfter does not work from it.
    co_await Seconds(1);
    Rebuild();
    // Puts the bar near the seam between old and new rows: a third after a page on top, two thirds
    // for 60 rows, half for 40. It also keeps the bar off 0 and 1, which would ask for the next
    // page.
    m_uscScrollBar->SetValue(!bottom ? 0.33f : static_cast<int>(AllList.size()) >= kMostRows ? 0.66f : 0.5f);
    co_await MeasureBar();
}

void ViewTiny_GameEntrySession::Close() {
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_GameEntrySession::OnTinyEscape() {
    // A page request may still hold the circle lock, so it is lowered before the window closes.
    ViewMask::LockCircle(false);
    Close();
}

void ViewTiny_GameEntrySession::Out() {
    // The closing sound is played here and not in Close, so it is heard when the window goes out.
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

}  // namespace nv
