// Moving between the catalogue and the books' pages.

#include "engine/render/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/handbook/windows/Anima_BookIcon.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/handbook/windows/ViewTiny_PassStart.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr int _iMinPage = 0;
// The table may list fewer books, and OnViewToSub then stops at the last one.
constexpr int _iMaxPage = 9;
constexpr float m_fIntervalFilp = 20;  // a drag must be this fast to turn the page
// Longer than a whole page turn, 0.02 + 0.3 + 0.22 = 0.54 s, so the new page has faded in before
// the next drag counts.
constexpr float _fTimeLockScreen = 0.75f;
constexpr float _fTimeFadeOut = 0.2f;
constexpr float m_fAlphaInTime = 0.22f;
constexpr float m_fAlphaOutTime = 0.22f;
constexpr float kLeafSeconds = 0.3f;
constexpr const char* PAGE_ANIMA_LEFT = "BookPage";
constexpr const char* PAGE_ANIMA_RIGHT = "BookPageR";
constexpr int kNoSlot = -1;

void PlayPageSound() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::BookPageUp);
}

}  // namespace

void UI_FishBook::BindPageControls() {
    m_btnBackCateLog->onClick.Set(this, &UI_FishBook::_OnBack_Inner);
    // Each arrow's click holds two handlers, hence Set for the sound and Add for the turn. A drag
    // calls Turn directly and is silent.
    for (const auto& [arrow, bDir] :
         {std::pair<Ref<OnclickEnhance>, bool>(m_btnLeftArrow, true), {m_btnRightArrow, false}}) {
        arrow->onClick.Set(PlayPageSound);
        arrow->onClick.Add(this, &UI_FishBook::Turn, bDir);
    }
    m_btnDownArrow->onClick.Set(this, [this] {
        PlayPageSound();
        const float from = m_tmScrollViewBar->Value();
        TweenValue(from, from + 0.2f, 0.5f, Bind(Ref<ScrollBar>(m_tmScrollViewBar), &ScrollBar::SetValue));
    });
    for (const Ref<Widget>& page : m_arrTmSubItems)
        page->GetComponent<HitArea>()->onDrag.Add(this, &UI_FishBook::OnPageDrag);
    _ShowArrowActive();
}

void UI_FishBook::ForBiddenDrag() {
    _bTempTime = _fTimeLockScreen;
}

void UI_FishBook::OnPageDrag(Vec2 delta) {
    // A swipe can send several deltas; the lock taken below keeps it from turning several pages.
    // On page 3 a delta of 25 leads to page 2, -25 to page 4, and 20 does nothing.
    if (_bTempTime > 0 || std::abs(delta.x) <= m_fIntervalFilp) return;
    ForBiddenDrag();
    Turn(delta.x > 0);
}

void UI_FishBook::Turn(bool bDir) {
    // From page 1 a step down gives 0, the catalogue; from there another step down gives -1 and is
    // refused.
    const int page = _iCurPage + (bDir ? -1 : 1);
    if (page < _iMinPage || page > _iMaxPage) return;
    if (page == _iMinPage) {
        _ShowCatalogPage();
    } else {
        OnViewToSub(page, bDir, IsOnCatalogue());
    }
}

void UI_FishBook::OnViewToSub(int iMainIndex, bool bDir, bool bComeFromCatalog) {
    if (iMainIndex <= _iMinPage || iMainIndex > std::min<int>(_iMaxPage, GameData::ListHandBook.size()))
        return;
    // Set before the routines start: RevealRewards compares it with its own book and gives up if
    // the page has changed.
    _iCurPage = iMainIndex;
    m_sprBg->SetAlpha(0);
    // The catalogue can open any book, so the deck is set by page number; between pages it moves a
    // single step.
    if (bComeFromCatalog) {
        SetChangeBetweenMainAndSub(false);
        m_strip->InitBookIcon(iMainIndex);
    } else {
        m_strip->PlayPlaceIconAnima(bDir);
    }

    const HandBookMainData& book = *GameData::ListHandBook[iMainIndex - 1];
    m_lblTopPlace->SetKey(book.m_strHandBookID);
    m_lblNum->SetText(fmt::format(
        "{}/{}", HandBookInfo::Instance().GetPlaceDGradeComplete(book.m_strHandBookID), book.m_iFishCount));
    m_lblLevel->SetText("D");  // books are counted at the lowest grade only
    m_lblCurPage->SetText(std::to_string(iMainIndex));

    // The page being left is taken to be the neighbour, so calls between pages must move by
    // exactly one. Coming from the catalogue, the value only decides the short wait: page 6 gives
    // 5, and no page is faded out.
    StartRoutine(_ShowPageAnima(iMainIndex + (bDir ? 1 : -1), bDir, iMainIndex, bComeFromCatalog));
    _ShowArrowActive();
    // Opened straight onto a page, the window is still arriving.
    const bool arriving = UISceneManager::IsInGame() || ViewTiny_PassStart::Instance;
    StartRoutine(RevealRewards(iMainIndex - 1, arriving ? 1 : 0));
}

void UI_FishBook::_OnBack_Inner() {
    PlayPageSound();
    _ShowCatalogPage();
}

void UI_FishBook::_ShowCatalogPage() {
    // Without this return the fade would be asked for slot 0 - 1 = -1.
    if (IsOnCatalogue()) return;
    // The fade needs the old _iCurPage, so it comes before the reset; kNoSlot lets it hide every
    // page.
    _PlayFadeOutAnima(_iCurPage - 1, kNoSlot);
    m_animPage->Play(PAGE_ANIMA_RIGHT);
    _iCurPage = _iMinPage;
    m_sprBg->SetAlpha(0);
    m_strip->ResetPos();
    SetChangeBetweenMainAndSub(true);
    _ShowArrowActive();
}

void UI_FishBook::_ShowArrowActive() {
    m_btnLeftArrow->GetNode().SetActive(_iCurPage > _iMinPage);
    m_btnRightArrow->GetNode().SetActive(_iCurPage < _iMaxPage);
    m_btnDownArrow->GetNode().SetActive(IsOnCatalogue());
}

void UI_FishBook::SetChangeBetweenMainAndSub(bool bShow) {
    StartRoutine(_ShowGridAnima(bShow));
    m_tmTopSub->SetActive(!bShow);
    m_tmPercentTotal->SetActive(bShow);
}

Routine UI_FishBook::_ShowGridAnima(bool bIn) {
    // The list holds the grid and its scroll bar.
    const Ref<Widget> list = m_tmScrollViewBar->GetNode().Parent()->GetOrAddComponent<Widget>();
    // An earlier fade-out would otherwise go on and hide the list when it completes, even after a
    // return to the catalogue.
    KillTweens(list);
    list->SetAlpha(bIn ? 0 : 1);
    if (bIn) {
        co_await Seconds(kLeafSeconds);
        list->GetNode().SetActive(true);
        TweenAlpha(list, 1, m_fAlphaInTime);
    } else {
        TweenAlpha(list, 0, m_fAlphaOutTime).OnComplete([list] { list->GetNode().SetActive(false); });
    }
}

Routine UI_FishBook::_ShowPageAnima(int out, bool bDir, int in, bool bComeFromCatalog) {
    ViewMask::LockSecond(_fTimeLockScreen);
    if (!bComeFromCatalog) _PlayFadeOutAnima(out - 1, in - 1);
    // Waits 0.02 s; the old page's 0.2 s fade ends during the leaf animation, before the new page
    // is switched on at about 0.32 s.
    if (out != _iMinPage) co_await Seconds(m_fAlphaOutTime - _fTimeFadeOut);
    m_animPage->Play(bDir ? PAGE_ANIMA_RIGHT : PAGE_ANIMA_LEFT);
    co_await Seconds(kLeafSeconds);
    const Ref<Widget> page = m_arrTmSubItems[in - 1];
    page->SetAlpha(0);
    page->GetNode().SetActive(true);
    TweenAlpha(page, 1, m_fAlphaInTime);
}

void UI_FishBook::_PlayFadeOutAnima(int slot, int kept) {
    ViewMask::LockSecond(_fTimeLockScreen);
    m_arrTmSubItems[slot]->SetAlpha(1);
    TweenAlpha(m_arrTmSubItems[slot], 0, _fTimeFadeOut).OnComplete(Bind(this, [this, kept] {
        for (int other = 0; other < m_arrTmSubItems.Count(); ++other) {
            // The page coming in is spared; the others are switched off, including one left over
            // from an earlier turn.
            if (other == kept) continue;
            KillTweens(m_arrTmSubItems[other]);
            m_arrTmSubItems[other]->GetNode().SetActive(false);
        }
    }));
}

}  // namespace nv
