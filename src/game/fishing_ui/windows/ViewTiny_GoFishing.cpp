#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"

#include "engine/tween/Tween.h"
#include "engine/ui/HitArea.h"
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

constexpr float kPageWidth = 640;
constexpr float kDragToTurn = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeaveLockSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.15f;

}  // namespace

NV_COMPONENT(ViewTiny_GoFishing);

void ViewTiny_GoFishing::OnCreate() {
    Instance = this;
    bDestroyOnClose = true;
    IView_Tiny::OnCreate();
    for (int index = 0; index < m_arrTmFishingParent.Count(); ++index) {
        const auto item =
            Instantiate<GoFishingBaseItem>("UI/Common/GoFishingItem", m_arrTmFishingParent[index]);
        item->GetNode().SetName(std::to_string(index));
        item->GetNode().SetSiblingIndex(0);
        item->m_iPlaceIndex = index;
        PageByDragging(*item->m_btnGoScene->GetNode().GetOrAddComponent<HitArea>());
        m_listGoFishingItem.push_back(item);
    }
    CreateAllPlace();
    for (const Ref<HitArea>& background : m_objBgList) PageByDragging(*background);
    m_btnFirstPage->onClick.Set(this, &ViewTiny_GoFishing::TurnTo, 0);
    m_btnNextPage->onClick.Set(this, &ViewTiny_GoFishing::TurnTo, 1);
}

void ViewTiny_GoFishing::OnStart() {
    if (FitMode::eFitOption == FitOption::Aspect_Higher) GetNode().SetLocalScale({1, 0.8f, 1});
    if (FitMode::eFitOption == FitOption::Aspect_High) GetNode().SetLocalScale({1, 0.85f, 1});
}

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
    PreStart::GoCoroutine(_OnBack());
}

Routine ViewTiny_GoFishing::_OnBack() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewMask::LockSecond(kLeaveLockSeconds);
    _ShowPanelInAnima(false);
    ViewInner_CommonTop::Instance()->SwitchTopBar(true, true, false);
    co_await Seconds(kLeaveSeconds);
    if (IsAlive()) Out();
}

void ViewTiny_GoFishing::_ShowPanelInAnima(bool bIn) {
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::Select);
    const Tween fade = TweenAlpha(GetPanel(), bIn ? 1 : 0, kFadeSeconds);
    if (bIn) fade.OnComplete([] { ViewInner_CommonTop::SetCurrUI(CurrUIView::Select); });
}

void ViewTiny_GoFishing::PageByDragging(HitArea& area) {
    area.onDrag.Add(this, [this](Vec2 delta) { disCnt += delta.x; });
    area.onDragEnd.Add(this, &ViewTiny_GoFishing::OnDragOver);
}

// A drag too short to turn falls back to the page that it was pulling away from.
void ViewTiny_GoFishing::OnDragOver() {
    const bool toFirst = disCnt > 0 ? disCnt > kDragToTurn : disCnt >= -kDragToTurn;
    TurnTo(toFirst ? 0 : 1);
    disCnt = 0;
}

void ViewTiny_GoFishing::TurnTo(int page) {
    TweenSpring(m_tmPages, {-kPageWidth * page, 0, 0}, Panel::kUsualSpring);
}

}  // namespace nv
