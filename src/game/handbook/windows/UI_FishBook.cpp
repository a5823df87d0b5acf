/*
 * Opens the handbook window, fills it, and runs the reveal and claiming of first-catch rewards.
 * Show builds the catalogue cells at once through _Init, then BuildFishCells adds the fish cells
 * over several frames and sets m_hasCells. RevealRewards waits for that flag, since a page can be
 * opened before its cells exist. The fish cells keep a reference to the window and report back
 * through OnRequestFishInfo and OnRewardClaimed. _iCurPage and the veil m_sprBg are shared with
 * the page-turning methods, and page p stands for book index p - 1.
 */
#include "game/handbook/windows/UI_FishBook.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/handbook/windows/Anima_BookIcon.h"
#include "game/handbook/windows/ViewItem_BookMain.h"
#include "game/handbook/windows/ViewItem_BookSub.h"
#include "game/handbook/windows/ViewTiny_HandBookFishInfo.h"
#include "game/handbook/windows/ViewTiny_PassStart.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/ITiny/UI_HandBook", "UI/Handbook/ViewItem_BookMain",
                                  "UI/Handbook/ViewItem_BookSub"},
                                 "the handbook and its cells");

constexpr float _fTimeSvFade = 0.8f;
constexpr float kVeilAlpha = 140.f / 255;
constexpr float kShortScreenScale = 0.83f;

constexpr int kColumns = 3;
constexpr Vec2 kCellSize{192, 152};
constexpr Vec2 kFirstCell{-196, 300};
// BuildFishCells pauses after cells 0, 3, 6 and so on, so a book of seven fish takes three pauses.
constexpr int kCellsPerFrame = 3;

Routine UnfoldActionBar() {
    co_await Seconds(0.2f);
    // The scene may have changed during the wait, so it is tested again here although Exit tested
    // it too.
    if (UISceneManager::IsInGame()) InGameUICtrl::InGameAction()->OpenFunc();
}

}  // namespace

NV_COMPONENT(UI_FishBook);

Ref<UI_FishBook> UI_FishBook::Instance() {
    return UI_ViewPool::GiveTinyUI(VIEWType::UI_HandBook).As<UI_FishBook>();
}

int UI_FishBook::PopBookNew() {
    return static_cast<int>(
        std::ranges::count_if(UserInfo::UserData().m_listRecord, [](const FishingRecord& record) {
            // A reward that no cell shows, of a fish whose seat another took, waits for nothing.
            return record.m_strFishID.starts_with("Fish") && !record.m_bRewardDone &&
                   HandBookInfo::IsInTheBook(record.m_strFishID);
        }));
}

void UI_FishBook::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    if (FitMode::eFitOption == FitOption::Aspect_High || FitMode::eFitOption == FitOption::Aspect_Higher) {
        FitMode::FitScale(*m_tmMain, kShortScreenScale);
    }
    // One list per page exists from the start, so WaitingCells can index a book whose cells are
    // not built yet.
    _listSubBook.resize(m_arrTmSubItems.size());
    BindPageControls();
}

void UI_FishBook::OnDestroy() {
    EventManager::Notify("bookclose");
}

void UI_FishBook::Show(bool) {
    In();
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::FishBook);
    TweenAlpha(Ref<Panel>(_panelSV), 1, _fTimeSvFade).OnComplete([] {
        ViewInner_CommonTop::SetCurrUI(CurrUIView::FishBook);
    });
    // _Init comes before m_actDefultIn, so a handler that goes straight to a page finds the
    // catalogue cells in place; the fish cells may still be on their way.
    _Init();
    m_actDefultIn();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoBook);
}

void UI_FishBook::_Init() {
    const HandBookInfo& info = HandBookInfo::Instance();
    m_AllSchedule_Book->SetText(
        fmt::format("{}/{}", info.GetPlacesTotalCompleteNum(), GameData::GetDicHandBookCount()));
    m_lblTotalPage->SetText(fmt::format("/ {}", GameData::ListHandBook.size()));
    for (const auto& book : GameData::ListHandBook) {
        const auto cell =
            Instantiate<ViewItem_BookMain>("UI/Handbook/ViewItem_BookMain", m_gridMain->GetNode());
        cell->Init(static_cast<int>(_listMainHandBook.size()), *book);
        cell->SetProgressText(info.GetPlaceDGradeComplete(book->m_strHandBookID));
        _listMainHandBook.push_back(cell);
    }
    m_gridMain->Reposition();
    StartRoutine(BuildFishCells());
}

Routine UI_FishBook::BuildFishCells() {
    const int books = std::min<int>(m_arrTmSubItems.Count(), GameData::ListHandBook.size());
    for (int book = 0; book < books; ++book) {
        const auto& entries = GameData::ListHandBook[book]->m_subDataList;
        for (int k = 0; k < std::ssize(entries); ++k) {
            const auto cell = Instantiate<ViewItem_BookSub>("UI/Handbook/ViewItem_BookSub",
                                                            m_arrTmSubItems[book]->GetNode());
            // Cells fill rows of three from the top left. Cell 4 is column 1, row 1: x = -196 +
            // 192 = -4 and y = 300 - 152 = 148.
            cell->GetNode().SetLocalPosition(
                Vec3(kFirstCell + kCellSize * Vec2(k % kColumns, -(k / kColumns)), 0));
            cell->Init(this, book, *entries[k]);
            _listSubBook[book].push_back(cell);
            if (k % kCellsPerFrame == 0) co_await NextFrame();
        }
    }
    // The new marks wait for the last cell, because it is the cells that know whether a reward is
    // waiting.
    m_hasCells = true;
    for (int book = 0; book < books; ++book)
        _listMainHandBook[book]->SetNewActive(!WaitingCells(book).empty());
}

std::vector<Ref<ViewItem_BookSub>> UI_FishBook::WaitingCells(int book) const {
    std::vector<Ref<ViewItem_BookSub>> cells = _listSubBook.at(book);
    // A claim still under way counts as waiting, so the veil and the book's new mark stay until
    // OnClaimed makes the cell plain.
    std::erase_if(cells, [](const Ref<ViewItem_BookSub>& cell) { return !cell->IsRewardWaiting(); });
    return cells;
}

Routine UI_FishBook::RevealRewards(int book, float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await Until([this] { return m_hasCells; });
    const std::vector<Ref<ViewItem_BookSub>> cells = WaitingCells(book);
    // The page may have been left during the waits; without this test the veil would fall over
    // another page.
    if (cells.empty() || _iCurPage != book + 1) co_return;

    // Being a local of the coroutine, the hold lasts through the waits below and ends on return.
    const InputHold hold;
    m_sprBg->SetAlpha(kVeilAlpha);
    // Fish k appears at about 0.25 * (k + 1) s and its stars 0.25 s later, while the second loop
    // shows its reward at about 0.8 + 0.2 * k s. For the third fish that is 0.75, 1.0 and 1.2 s.
    for (int k = 0; k < std::ssize(cells); ++k) {
        After(0.25f * (k + 1), Bind(cells[k], &ViewItem_BookSub::RevealFish));
        After(0.5f + 0.25f * k, Bind(cells[k], &ViewItem_BookSub::PlayStarAnima));
    }
    co_await Seconds(0.6f);
    for (const Ref<ViewItem_BookSub>& cell : cells) {
        co_await Seconds(0.2f);
        cell->RevealReward();
    }
}

void UI_FishBook::OnRewardClaimed(int book) {
    // The claiming cell must already be plain when it calls this, or it would count itself and the
    // veil would stay.
    if (!WaitingCells(book).empty()) return;
    m_sprBg->SetAlpha(0);
    _listMainHandBook.at(book)->SetNewActive(false);
}

void UI_FishBook::OnRequestFishInfo(const std::string& strFishId, bool bGotFish) {
    if (m_viewInfo) return;
    m_viewInfo = SingleView<ViewTiny_HandBookFishInfo>::Instance();
    const FishGrade grade =
        bGotFish ? GameData::GetFishGrade(UserInfo::GetMyBestRecord(strFishId)) : FishGrade::FishGrade_D;
    if (bGotFish) {
        m_viewInfo->m_lblTitle->SetKey(strFishId);
        m_viewInfo->m_lblTitle->SetColor(TargetFishInfo::FishNameColor(static_cast<int>(grade)));
    } else {
        m_viewInfo->m_lblTitle->SetText("???");
    }
    m_viewInfo->Show(strFishId, bGotFish);
    m_viewInfo->SetGrade(grade);
}

void UI_FishBook::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewInner_CommonTop::TryExit();
}

void UI_FishBook::Exit() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewTiny_TiggerStartFishShow::ShowAgainInChallenge();
    m_actDefultOut();
    // PreStart runs this routine, so its wait does not hang on a window that is closing with
    // bDestroyOnClose set.
    if (UISceneManager::IsInGame()) PreStart::GoCoroutine(UnfoldActionBar());
    Out();
    if (ViewTiny_PassStart::Instance) ViewTiny_PassStart::Instance->ShowFish(true);
}

}  // namespace nv
