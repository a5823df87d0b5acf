/*
 * Shows the sessions of a contest, the rules and reward table of one session, and the ways on into
 * fishing or a ranking. ViewTiny_GameEntryInfo builds one GameEntryInfoItem per session; the row's
 * button acts at once, while a click on the row itself opens ViewTiny_AboutGame. Both end in
 * GetInfo or GoFish, which ask the server and go on in its reply. Every decision on time rests on
 * strings kept in UserInfo: the game time, and the start and end of the player's own fishing
 * window. The circle lock is raised before a request and lowered in the reply.
 */
#include "game/activities/windows/ViewTiny_GameEntryInfo.h"

#include <array>

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/activities/windows/ViewInner_GameEntryInGame.h"
#include "game/activities/windows/ViewTiny_GameEntrySession.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"

namespace nv {
namespace {

// These are the paths that UpdateItem and BuildRewards pass to Instantiate, so a renamed template
// has to change here as well.
const NeededTemplates kTemplates({"UI/Activities/GameEntryInfoItem", "UI/Activities/GameEntryRewardRow"},
                                 "the rows of a contest's window");

// The names stand in the order of the enum's values, so value 2 gives
// "_GameEntry_Region_HuaZhong". A value past the last name makes at() throw, which is why Init
// keeps MyPlaceType::Length away from here.
std::string RegionKey(MyPlaceType region) {
    constexpr std::array kNames{"HuaDong", "HuaNan", "HuaZhong", "HuaBei", "XiBu", "DongBei"};
    return std::string("_GameEntry_Region_") + kNames.at(static_cast<size_t>(region));
}

// Reads the stored game time, not the device's clock, so what is compared with it moves only when
// m_strGameTime is written.
DateTime Clock() {
    return WexoUtil::StringToDate(UserInfo::Instance().m_strGameTime);
}

std::string Hours(const GameEntryInfo& session) {
    return LocalizationFish::Get(session.IsToday() ? "_GameEntry_Today" : "_GameEntry_YesToday") + "：" +
           session.StartTime + "-" + session.EndTime;
}

}  // namespace

// ---- What both windows do

namespace GameEntrySessions {

// The day comes from the clock and not from the session, so for a session of yesterday the result
// is not its real end. The row's finished branch therefore asks IsToday first.
DateTime SessionEnd(const GameEntryInfo& session) {
    return WexoUtil::GameTimeToDate(Clock(), session.EndTime);
}

// True while time is left, in spite of its name. At the exact end the difference is 0 and the
// answer is already false.
bool ResetGameOver() {
    const UserInfo& user = UserInfo::Instance();
    return (WexoUtil::StringToDate(user.m_strGameEndTime) - Clock()).TotalSeconds() > 0;
}

// The session is copied into the reply, so the caller may close its window right after the call.
// The failure text is kept as a bare pointer and must outlive the request; the callers here pass
// string literals.
void GetInfo(const GameEntryInfo& session, bool goScene, bool isOver, bool isReward, const char* failure) {
    ViewMask::LockCircle(true);
    // Sessions count from 1 and the enum from 0, and the sign is dropped: both 3 and -3 become 2.
    TUI_WorldSphere::m_GameEntrySessionType =
        static_cast<GameEntrySessionType>(std::abs(session.Session) - 1);
    GoUtil::TrySendGameEntryGetAll(
        [session, isOver, isReward, failure](const std::optional<DataGameEntryWithMe>& ranking) {
            ViewMask::LockCircle(false);
            if (!ranking) {
                ViewTiny_Common::InstantiateSimple(failure);
                return;
            }
            const Ref<ViewTiny_GameEntrySession> window = SingleView<ViewTiny_GameEntrySession>::New();
            window->Init(*ranking, session, isOver, isReward);
            window->Show();
        },
        0, session.IsToday(), goScene);
}

// Lowers the circle lock on each of its paths but does not raise it, so callers raise it first.
void GoFish(const GameEntryInfo& session) {
    if (session.Session < 1) {
        ViewMask::LockCircle(false);  // no such session to fish in
        return;
    }
    TUI_WorldSphere::m_GameEntrySessionType =
        static_cast<GameEntrySessionType>(std::abs(session.Session) - 1);
    GoUtil::TrySendGameEntryGetAll(
        [](const std::optional<DataGameEntryWithMe>& ranking) {
            ViewMask::LockCircle(false);
            // Without a ranking the list is emptied and the player still enters; a failed request
            // does not stop the fishing, and no rows of an earlier session stay behind.
            ViewInner_GameEntryInGame::info =
                ranking ? ranking->ResUserInfo : std::vector<DataGameEntryRes>{};
            const GameEntryType tier = TUI_WorldSphere::m_GameEntryType;
            const int index = static_cast<int>(tier);
            // High selects page 0 and location 0, Middle page 1 and location 1, and the remaining
            // tier page 2 and location 1. The two place indices below take the tier's own number
            // instead.
            ScenePlaceData::nSelMapPage = tier == GameEntryType::High     ? 0
                                          : tier == GameEntryType::Middle ? 1
                                                                          : 2;
            ScenePlaceData::nSelLocIndex = tier == GameEntryType::High ? 0 : 1;
            AllPlaceSubData::nSelGPlaceIdx = index;
            AllPlaceSubData::nSelLPlaceIdx = index;
            MapInfo::SetPlaceDataByID(AllPlaceSubData::GetGameEntryPlaceName());
            View_Loading::Instance()->PreReady();
            PreStart::GoCoroutine(TUI_WorldSphere::Instance()->_DelayToReset());
            VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoFishingScene);
            UISceneManager::Instance()->ChangeScene(SCENEType::UI_InGame);
            // Either window may be gone by the time the reply arrives, so both are checked before
            // they are closed.
            if (const Ref<ViewTiny_GameEntryInfo> list = ViewTiny_GameEntryInfo::Instance) list->Close();
            if (ViewTiny_GoFishing::Instance) ViewTiny_GoFishing::Instance->Exit();
        },
        0, true, true);
}

}  // namespace GameEntrySessions

// ---- A row of the list

NV_COMPONENT(GameEntryInfoItem);

void GameEntryInfoItem::OnCreate() {
    m_btnInfo->onClick.Set(this, &GameEntryInfoItem::_InfoClick);
}

// The sign of GameState picks the branch: negative is finished, positive not yet open, zero
// running. bFawait and canShow are only ever set here, not cleared, so a row has to be new when it
// is filled; UpdateItem sees to that by building fresh rows.
void GameEntryInfoItem::Init(const GameEntryInfo& data) {
    m_Gmdata = data;
    UserInfo& user = UserInfo::Instance();
    m_objCountDown->SetActive(false);
    m_objFaTime->SetActive(false);
    m_lblTime->GetNode().SetActive(true);
    if (data.GameState < 0) {
        m_uspIcon->SetSprite("overBg");
        m_btnInfo->Sprite()->SetSprite("buttonSmallBlue");
        m_lblState->SetText(LocalizationFish::Get("_GameEntry_GameOver"));
        m_btnLbl->SetText(LocalizationFish::Get("_GameEntry_Result"));
        if (data.IsToday()) {
            int minutes = 0;
            try {
                minutes = std::stoi(data.GetRewardTime);
            } catch (const std::exception&) {
            }
            // The session is over but its rewards are still being settled. With an end at 20:00
            // and a reward time of "30", the row waits until 20:30. Unreadable text leaves 0
            // minutes, so there is no wait after the end.
            if (Clock() < GameEntrySessions::SessionEnd(data).AddMinutes(minutes)) {
                bFawait = true;
                m_uspIcon->SetSprite("ing");
                m_lblTime->GetNode().SetActive(false);
                m_objFaTime->SetActive(true);
            }
        }
    } else if (data.GameState > 0) {
        m_uspIcon->SetSprite("noneOpen");
        m_btnInfo->Sprite()->SetSprite("buttonSmallGrey");
        m_lblState->SetText(LocalizationFish::Get("_GameEntry_NoneOpen"));
        m_btnLbl->SetText(LocalizationFish::Get("_GameEntry_NoneOpen"));
    } else {
        const DateTime end = GameEntrySessions::SessionEnd(data);
        user.m_strGameOverTime = WexoUtil::DateToStr(end);
        m_lblState->SetText(LocalizationFish::Get("_GameEntry_GameIng"));
        // Once the session has ended, the player's own window is cut to the same end. This has to
        // precede ResetGameOver below: at 20:05 with an end at 20:00 it then sees -300 seconds and
        // answers false, whatever time the player had left.
        if (Clock() > end) user.m_strGameEndTime = user.m_strGameOverTime;
        m_uspIcon->SetSprite("ing");
        m_btnInfo->Sprite()->SetSprite("buttonSmallGreen");
        m_lblTime->GetNode().SetActive(false);
        m_objCountDown->SetActive(true);
        canShow = true;
        // An empty start time means that the player has not begun, so the way in stays open.
        // _InfoClick tests the same two conditions, and both must change together or the button's
        // text and its action part.
        const bool canFish = GameEntrySessions::ResetGameOver() || user.m_strGameStartTime.empty();
        m_btnLbl->SetText(LocalizationFish::Get(canFish ? "_GameEntry_GoIt" : "_GameEntry_LookFor"));
    }
    m_lblTitle->SetText(LocalizationFish::Get(data.GameName));
    m_lblTime->SetText(Hours(data));
    // An icon other than these two falls back to the jewel, so the sprite gets a known name even
    // for unexpected data.
    m_uspPlace->SetSprite(data.GameIcon == "goldIcon" || data.GameIcon == "AllIcon" ? data.GameIcon
                                                                                    : "jewelIcon");
}

// Both count-downs are worked out anew from the clock and the session's end rather than counted
// down, so they come right by themselves when the stored game time is replaced.
void GameEntryInfoItem::OnUpdate() {
    if (canShow) {
        timer -= Time::RealDelta();
        if (timer < 0)
            m_lblTimer->SetText(WexoUtil::TimeLock(GameEntrySessions::SessionEnd(m_Gmdata), Clock()));
    }
    if (bFawait) {
        int minutes = 0;
        try {
            minutes = std::stoi(m_Gmdata.GetRewardTime);
        } catch (const std::exception&) {
        }
        m_lblFaTimer->SetText(
            WexoUtil::TimeLock(GameEntrySessions::SessionEnd(m_Gmdata).AddMinutes(minutes), Clock()));
    }
}

void GameEntryInfoItem::_InfoClick() {
    const Ref<ViewTiny_GameEntryInfo> list = ViewTiny_GameEntryInfo::Instance;
    // While the list is still moving, a press is taken as part of the scrolling and dropped.
    // Without a list there is nothing to scroll, and the press counts.
    if (list && !list->bCanPress) return;
    if (m_Gmdata.GameState < 0)
        return GameEntrySessions::GetInfo(m_Gmdata, false, true, !bFawait, "_GameEntry_NetErro");
    if (m_Gmdata.GameState > 0) return;
    // The session runs, but the player has begun and the time is used up, so the button leads to
    // the ranking instead of a second round.
    if (!GameEntrySessions::ResetGameOver() && !UserInfo::Instance().m_strGameStartTime.empty())
        return GameEntrySessions::GetInfo(m_Gmdata, false, false, !bFawait, "_GameEntry_NetErro");
    ViewMask::LockCircle(true);
    GameEntrySessions::GoFish(m_Gmdata);
}

// ---- The list

NV_COMPONENT(ViewTiny_GameEntryInfo);

void ViewTiny_GameEntryInfo::OnCreate() {
    IView_Tiny::OnCreate();
    // The rows and GoFish reach the list through this static reference, the rows for bCanPress and
    // GoFish to close it.
    Instance = this;
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_GameEntryInfo::Close);
}

const char* ViewTiny_GameEntryInfo::SetSpTopName(int tier) {
    switch (tier) {
        case 0: return "copperLbl";
        case 1: return "sliverLbl";
        case 2: return "goldenLbl";
        default: return "";
    }
}

void ViewTiny_GameEntryInfo::Init(const std::string& title, MyPlaceType type,
                                  std::vector<GameEntryInfo> info) {
    m_ListGameInfo = std::move(info);
    UpdateItem();
    GamePlaceType = type;
    // The service names the place in Chinese; in other languages the title is the region that it lies in.
    const Language language = LocalizationFish::ELan();
    const bool chinese = language == Language::Lan_Chinese || language == Language::Lan_ChineseTrandition;
    // Length stands for no region at all, so the title from the service is shown then in every
    // language.
    m_lblGameTitle->SetText(chinese || type == MyPlaceType::Length ? title
                                                                   : LocalizationFish::Get(RegionKey(type)));
    m_spTop->SetSprite(SetSpTopName(static_cast<int>(TUI_WorldSphere::m_GameEntryType)));
}

// Finds the first session that is running or in state 1. The 7 means none, and UpdateItem tests
// for it, so the two numbers belong together.
int ViewTiny_GameEntryInfo::NowOpenGameIdx() const {
    for (size_t i = 0; i < m_ListGameInfo.size(); ++i) {
        if (m_ListGameInfo[i].GameState == 0 || m_ListGameInfo[i].GameState == 1) return static_cast<int>(i);
    }
    return 7;
}

void ViewTiny_GameEntryInfo::UpdateItem() {
    // The old rows have to go before new ones are added, or the grid would hold both sets.
    m_ugGird->GetNode().DestroyChildrenNow();
    for (const GameEntryInfo& session : m_ListGameInfo) {
        const Ref<GameEntryInfoItem> row =
            Instantiate<GameEntryInfoItem>("UI/Activities/GameEntryInfoItem", m_ugGird->GetNode());
        row->Init(session);
        // The prefix tells the days apart, as the same session number can occur on both: today's
        // session 3 is "1_3".
        row->GetNode().SetName((session.IsToday() ? "1_" : "0_") + std::to_string(session.Session));
        // The session is captured by copy, so the click does not depend on m_ListGameInfo staying
        // as it is.
        OnclickOriginal::Get(row->GetNode())->onClick.Set(this, [this, session] {
            StartRoutine(OpenRules(session));
        });
    }
    m_ugGird->Reposition();
    // The open session in view.
    const int open = NowOpenGameIdx();
    // The index becomes a share of 7: session index 3 scrolls to 3 / 7, about 0.43. With none
    // open, or an index of 7 and above, the list goes to 0.
    m_scrollView->ScrollTo(open >= 7 ? 0.f : std::clamp(open / 7.f, 0.f, 1.f));
}

// The session is taken by value because the coroutine suspends, and a reference could dangle by
// the time it resumes. After the frame's wait bCanPress is read, so a click during scrolling opens
// nothing.
Routine ViewTiny_GameEntryInfo::OpenRules(GameEntryInfo session) {
    co_await NextFrame();
    if (!bCanPress) co_return;
    SingleView<ViewTiny_AboutGame>::New()->Show(session);
}

void ViewTiny_GameEntryInfo::OnUpdate() {
    bCanPress = !m_scrollView->IsMoving();
}

// Acts on the return to the app, when the stored game time may be far behind. The new time goes
// into m_strGameTime, which Clock reads; with no answer the states shown cannot be relied on, and
// the window closes.
void ViewTiny_GameEntryInfo::OnAppPause(bool paused) {
    if (paused) return;
    ViewMask::LockCircle(true);
    GoUtil::TryServerTime(Bind(this, [this](const std::string& time) {
        ViewMask::LockCircle(false);
        if (time.empty()) return Close();
        UserInfo::Instance().m_strGameTime = time;
    }));
}

std::vector<Ref<GameEntryInfoItem>> ViewTiny_GameEntryInfo::Rows() const {
    return m_ugGird->GetNode().GetComponentsInChildren<GameEntryInfoItem>();
}

void ViewTiny_GameEntryInfo::Show(Action act) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    ViewEffectCtrl::Show_TinyA1(this, std::move(act), 0.2f);
}

void ViewTiny_GameEntryInfo::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_GameEntryInfo::Out() {
    // Lowers the lock that OnAppPause may have raised, in case the window goes before the server's
    // time arrives.
    ViewMask::LockCircle(false);
    IView_Tiny::Out();
}

// ---- The reward table

NV_COMPONENT(ItemReward);

// Band 0 has a heading node of its own and the others share the label. Bands 1 to 4 name a range
// by two neighbouring bounds, so band 2 uses bounds[1] and bounds[2]; band 5 has no upper bound
// and names bounds[4] alone.
void ItemReward::Init(int band, const GameEntryInfo& info) {
    m_FirstReward->SetActive(band == 0);
    m_OtherReward->GetNode().SetActive(band != 0);
    const auto& bounds = Competition::kRankBounds;
    if (band >= 1 && band <= 4)
        m_OtherReward->SetText(LocalizationFish::Get("_Rank_Num", bounds[band - 1], bounds[band]));
    if (band == 5) m_OtherReward->SetText(LocalizationFish::Get("_Rank_ForWard", bounds[4]));
    const std::string text = Competition::RewardText(info.GameRewardList, band);
    if (info.GameIcon == "AllIcon") {
        const size_t split = text.find('_');
        m_lblRewardCnt[0]->SetText(text.substr(0, split));
        // A text without a separator goes whole into the first label, so a band without a prize
        // reads "---" in both.
        m_lblRewardCnt[1]->SetText(split == std::string::npos ? "---" : text.substr(split + 1));
        m_IconReward[0]->SetSpriteName("Ie_jewel_01");
        m_IconReward[1]->SetSpriteName("Ie_gold_01");
        return;
    }
    // With one kind of prize the second pair is hidden and the first moves to the row's middle
    // line.
    m_lblRewardCnt[1]->GetNode().SetActive(false);
    m_IconReward[1]->GetNode().SetActive(false);
    m_lblRewardCnt[0]->GetNode().SetLocalY(0);
    m_IconReward[0]->GetNode().SetLocalY(0);
    m_lblRewardCnt[0]->SetText(text);
    m_IconReward[0]->SetSpriteName(info.GameIcon == "jewelIcon" ? "Ie_jewel_01" : "Ie_gold_01");
}

// ---- The rules

NV_COMPONENT(ViewTiny_AboutGame);

void ViewTiny_AboutGame::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_AboutGame::Close);
    m_btnGoIt->onClick.Set(this, &ViewTiny_AboutGame::ShowInfo);
    // The rewards tab builds its rows anew at each press; BuildRewards clears the old ones, so
    // they do not pile up.
    m_btnShowInfo->onClick.Set(this, [this] {
        SetShowState(true);
        BuildRewards();
    });
    m_btnShowNomal->onClick.Set(this, [this] { SetShowState(false); });
}

void ViewTiny_AboutGame::Show(const GameEntryInfo& data) {
    // Stored before the effect starts, because the callback's BuildRewards and later ShowInfo read
    // it.
    NomalData = data;
    const char* state = data.GameState < 0   ? "_GameEntry_Result"
                        : data.GameState > 0 ? "_GameEntry_NoneOpen"
                                             : "_GameEntry_NowGoIt";
    if (data.GameState == 0 && data.IsToday()) {
        int hours = 0;
        try {
            hours = std::stoi(data.GetRewardTime);
        } catch (const std::exception&) {
        }
        const DateTime windowEnd = WexoUtil::StringToDate(UserInfo::Instance().m_strGameEndTime);
        // Measured from the end of the player's own window, not the session's: the time is used up
        // while the contest still runs, so the button offers the ranking.
        if (Clock() > windowEnd && Clock() < windowEnd.AddHours(hours)) {
            state = "_GameEntry_LookRank";
            bFawait = true;
        }
    }
    m_lblGameState->SetText(LocalizationFish::Get(state));
    m_lblTitle->SetText(LocalizationFish::Get(data.GameName));
    ViewEffectCtrl::Show_TinyA1(this,
                                Bind(this,
                                     [this] {
                                         SetShowState(true);
                                         BuildRewards();
                                     }),
                                0.2f);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_AboutGame::In() {
    IView_Tiny::In();
}

// The two panels exclude each other, and the tab sprites follow the same flag so that they cannot
// disagree with the panel shown.
void ViewTiny_AboutGame::SetShowState(bool rewards) {
    m_objInfo->SetActive(rewards);
    m_objNomal->SetActive(!rewards);
    m_btnShowInfo->Sprite()->SetSprite(rewards ? "tabOn" : "tabOff");
    m_btnShowNomal->Sprite()->SetSprite(rewards ? "tabOff" : "tabOn");
}

void ViewTiny_AboutGame::BuildRewards() {
    m_listGrid->GetNode().DestroyChildrenNow();
    // The number of rows follows kRankBounds, while ItemReward::Init has wording for bands 0 to 5;
    // a longer table needs more cases there.
    for (int band = 0; band < static_cast<int>(Competition::kRankBounds.size()); ++band) {
        const Ref<ItemReward> row =
            Instantiate<ItemReward>("UI/Activities/GameEntryRewardRow", m_listGrid->GetNode());
        row->GetNode().SetName(std::to_string(band));
        row->Init(band, NomalData);
    }
    m_listGrid->Reposition();
}

// Chooses as the row's _InfoClick does, from NomalData. A finished session opens its ranking and
// closes this window, and one not yet open just closes it.
void ViewTiny_AboutGame::ShowInfo() {
    if (NomalData.GameState < 0) {
        GameEntrySessions::GetInfo(NomalData, false, true, !bFawait, "_GameEntry_NoneData");
        return Close();
    }
    if (NomalData.GameState > 0) return Close();
    // The time is used up in a running session: the ranking opens and this window stays beneath
    // it.
    if (!GameEntrySessions::ResetGameOver() && !UserInfo::Instance().m_strGameStartTime.empty())
        return GameEntrySessions::GetInfo(NomalData, false, false, !bFawait, "_GameEntry_NoneData");
    // Raised here because GoFish only lowers it. The reply does not use this window, so it can
    // close at once.
    ViewMask::LockCircle(true);
    GameEntrySessions::GoFish(NomalData);
    Close();
}

void ViewTiny_AboutGame::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

}  // namespace nv
