/*
 * Shows the fishing places as cards on two pages that slide sideways. OnCreate makes one card for
 * each parent node, and buttons and drags both end in TurnTo, which springs the page node to its
 * new place. OnUpdate reads that node's position in each frame and shows or hides each page by it,
 * so a turn sets no visibility itself. Exit fades the window and takes it out a moment later, in a
 * routine that can outlast the window.
 */
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HitArea.h"
#include "game/activities/GameEntry.h"
#include "game/fishing_ui/places/GoFishingBaseItem.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/GoFishingItem", "UI/Activities/GameEntryMarker"},
                                 "the places and the contest of the fishing window");

// The first page rests at x = 0, the second at x = -640.
constexpr float kPageWidth = 640;
constexpr float kDragToTurn = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeaveLockSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.15f;
// Cards 0 to 4 are on the first page, the others on the second.
constexpr int kPlacesOnFirstPage = 5;
// The distance within which the pages count as having arrived, as a spring may stop a little
// short.
constexpr float kAtRest = 1;

}  // namespace

constexpr float kContestGap = 80;

NV_COMPONENT(ViewTiny_GoFishing);

void ViewTiny_GoFishing::OnCreate() {
    // The cards and the start of a trip reach the window through this pointer.
    Instance = this;
    bDestroyOnClose = true;
    IView_Tiny::OnCreate();
    for (int index = 0; index < m_arrTmFishingParent.Count(); ++index) {
        const auto item =
            Instantiate<GoFishingBaseItem>("UI/Common/GoFishingItem", m_arrTmFishingParent[index]);
        item->GetNode().SetName(std::to_string(index));
        item->GetNode().SetSiblingIndex(0);
        // Needed before CreateAllPlace below, which makes each card look its place up by this
        // index.
        item->m_iPlaceIndex = index;
        // A drag that begins on a card must turn the page too, so the card's button reports drags
        // just as the backgrounds do.
        PageByDragging(*item->m_btnGoScene->GetNode().GetOrAddComponent<HitArea>());
        m_listGoFishingItem.push_back(item);
    }
    CreateAllPlace();
    for (const Ref<HitArea>& background : m_objBgList) PageByDragging(*background);
    m_btnFirstPage->onClick.Set(this, &ViewTiny_GoFishing::TurnTo, 0);
    m_btnNextPage->onClick.Set(this, &ViewTiny_GoFishing::TurnTo, 1);
    // The globe's competition, for a developer who has switched it on.
    m_contest->SetActive(kCompetitionSwitch.IsOn());
    if (!kCompetitionSwitch.IsOn()) return;
    for (int tier = 0; tier < 3; ++tier) {
        const Ref<GameEntry> marker = Instantiate<GameEntry>("UI/Activities/GameEntryMarker", m_contest);
        marker->GetNode().SetName(GameEntry::m_gameName[tier]);
        // The three markers stand at x = -80, 0 and 80.
        marker->GetNode().SetLocalPosition({(tier - 1) * kContestGap, 0, 0});
        marker->SetBg(tier);
    }
}

void ViewTiny_GoFishing::OnStart() {
    if (FitMode::eFitOption == FitOption::Aspect_Higher) GetNode().SetLocalScale({1, 0.8f, 1});
    if (FitMode::eFitOption == FitOption::Aspect_High) GetNode().SetLocalScale({1, 0.85f, 1});
}

// A screen wider than a page would show the edge of the other page beside the one at rest.
void ViewTiny_GoFishing::OnUpdate() {
    const float x = m_tmPages->LocalPosition().x;
    // At x = 0 only the first page shows, at -320 both do, and at -640 only the second does.
    ShowPage(0, x > kAtRest - kPageWidth);
    ShowPage(1, x < -kAtRest);
}

void ViewTiny_GoFishing::ShowPage(int page, bool shown) {
    for (int index = 0; index < m_arrTmFishingParent.Count(); ++index) {
        if ((index >= kPlacesOnFirstPage) == (page == 1)) m_arrTmFishingParent[index]->SetActive(shown);
    }
    (page == 0 ? m_btnNextPage : m_btnFirstPage)->GetNode().SetActive(shown);
    // Page 0 has dot0 and dot1, page 1 has dot2 and dot3. A dot that is not found is passed over.
    for (int dot = 2 * page; dot < 2 * page + 2; ++dot) {
        if (const Ref<Node> node = m_tmPages->Find("dot" + std::to_string(dot))) node->SetActive(shown);
    }
}

// Makes no cards but refreshes those from OnCreate, so it can run again whenever a place has
// opened.
void ViewTiny_GoFishing::CreateAllPlace() {
    for (const Ref<GoFishingBaseItem>& item : m_listGoFishingItem) item->Refresh();
}

void ViewTiny_GoFishing::In() {
    IView_Tiny::In();
    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    bar->SetPanelDepth(false, mPanel->Depth());
    bar->ResetTopBar(false);
    _ShowPanelInAnima(true);
    bar->SwitchTopBar(true, true, false);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_GoFishing::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewInner_CommonTop::TryExit();
}

void ViewTiny_GoFishing::Exit() {
    // The routine is handed to PreStart and not started on this window, so it does not rely on the
    // window to keep running.
    PreStart::GoCoroutine(_OnBack());
}

Routine ViewTiny_GoFishing::_OnBack() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewMask::LockSecond(kLeaveLockSeconds);
    _ShowPanelInAnima(false);
    ViewInner_CommonTop::Instance()->SwitchTopBar(true, true, false);
    // The window goes out after 0.15 s, without waiting for the whole 0.5 s of the fade.
    co_await Seconds(kLeaveSeconds);
    // The window may be destroyed during the wait, for instance by the change of scene when a trip
    // starts.
    if (IsAlive()) Out();
}

void ViewTiny_GoFishing::_ShowPanelInAnima(bool bIn) {
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::Select);
    const Tween fade = TweenAlpha(GetPanel(), bIn ? 1 : 0, kFadeSeconds);
    // The view counts as current only when it has fully faded in. Fading out leaves that record as
    // it is.
    if (bIn) fade.OnComplete([] { ViewInner_CommonTop::SetCurrUI(CurrUIView::Select); });
}

void ViewTiny_GoFishing::PageByDragging(HitArea& area) {
    // Movements add up with their signs: 150 to the right and then 80 back leaves 70.
    area.onDrag.Add(this, [this](Vec2 delta) { disCnt += delta.x; });
    area.onDragEnd.Add(this, &ViewTiny_GoFishing::OnDragOver);
}

// A drag too short to turn falls back to the page that it was pulling away from.
void ViewTiny_GoFishing::OnDragOver() {
    // A sum of 120, a pull to the right, gives the first page, and -120 gives the second. At
    // exactly -100 the first page stays.
    const bool toFirst = disCnt > 0 ? disCnt > kDragToTurn : disCnt >= -kDragToTurn;
    TurnTo(toFirst ? 0 : 1);
    // Cleared so that the next drag is measured from its own start.
    disCnt = 0;
}

void ViewTiny_GoFishing::TurnTo(int page) {
    TweenSpring(m_tmPages, {-kPageWidth * page, 0, 0}, Panel::kUsualSpring);
}

}  // namespace nv
