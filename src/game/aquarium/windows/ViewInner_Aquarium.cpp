/*
 * Builds the row of tank cards, snaps it after a scroll, and switches between watching and normal
 * use. UpdateItem rebuilds the cards and then refreshes the list of fish, so
 * ViewInner_InAqua::Instance must exist before Show is called. _eWatchMode says whether the bars
 * are out, and OnUpdate counts idle time only while they are in. Enter shuts a door, waits, and
 * then changes the tank and rebuilds everything.
 */
#include "game/aquarium/windows/ViewInner_Aquarium.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_AquariumItem.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewTiny_CloseDoor.h"
#include "game/foundation/tables/GameData.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/home/ViewInner_CommonTop.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Aquarium/TankCard"}, "a tank's card");

constexpr float kBottomInY = 470;
constexpr float kBottomOutY = 250;
constexpr float kTopOutY = 150;
constexpr float kIdleSeconds = 6;
constexpr float kDoorSeconds = 1;
constexpr float kSnapSeconds = 0.15f;

}  // namespace

NV_COMPONENT(ViewInner_Aquarium);

void ViewInner_Aquarium::OnCreate() {
    IViewInner::OnCreate();
    Instance = this;
    m_btnFullScreen->onClick.Set(this, [this] {
        DD::Old("水族箱--点击全屏按钮");
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
        _FullScreenIn();
    });
    m_btnBlank->onClick.Set(this, &ViewInner_Aquarium::_ClickBlankPos);
    m_scrollView->onDragStart.Set(this, [this] {
        KillTweens(m_scrollView);  // a snap still under way gives way to the finger
        ScaningOtherItemsBtn();
    });
    m_scrollView->onStopped.Set(this, &ViewInner_Aquarium::ScrollEnd);
}

void ViewInner_Aquarium::Show() {
    In();
    UpdateItem();
    SlideBars(true);
}

// ---- Cards

void ViewInner_Aquarium::UpdateItem() {
    // The old cards must be gone at once, or Reposition would lay them out along with the new
    // ones.
    m_grid->GetNode().DestroyChildrenNow();
    for (const FishingAquarium& tank : UserInfo::AquaData().m_ListData) {
        // A tank without a row in the table gets no card, even if the player's data lists it.
        if (!GameData::GetAquarium(tank.m_strAquaID)) continue;
        Instantiate<ViewInner_AquariumItem>("UI/Aquarium/TankCard", m_grid->GetNode())
            ->Init(tank.m_strAquaID);
    }
    m_grid->Reposition();
    ViewInner_InAqua::Instance->UpdateItem();
    ViewInner_InAqua::Instance->OpenButtonClick();
}

void ViewInner_Aquarium::ScaningOtherItemsBtn() {
    for (const auto& card : m_grid->GetNode().GetComponentsInChildren<ViewInner_AquariumItem>())
        card->PutButtonsBack();
}

// The row comes to rest with a card in each slot: on the nearer slot, and from exactly halfway on the one
// nearer the start. The slots lie a card's pitch apart from where the row starts.
void ViewInner_Aquarium::ScrollEnd() {
    const float pitch = m_grid->CellSize().x;
    const Vec3 from = m_scrollView->GetNode().LocalPosition();
    const float d = from.x;
    // The rounding works on the distance without its sign, so that both directions behave alike;
    // the sign comes back in `to`.
    const float a = std::abs(d);
    const float c = std::floor(a / pitch);
    const float r = a - c * pitch;
    // With a pitch of 200, a row at -330 has c = 1 and r = 130, which is over 100, so it goes to
    // -400. At -300, r is exactly 100 and it goes back to -200.
    const float onSlot = (r > pitch / 2 ? c + 1 : c) * pitch;
    const float to = d < 0 ? -onSlot : onSlot;
    // Owned by the scroll view, so that the KillTweens at the start of a drag finds it.
    TweenValue(from.x, to, kSnapSeconds,
               Bind(this, [this, from](float x) { m_scrollView->SlideTo({x, from.y, from.z}); }))
        .SetOwner(m_scrollView);
}

void ViewInner_Aquarium::Enter(std::string tank) {
    // The id is passed by value because the routine outlives this call, and its UpdateItem
    // destroys the card whose string was handed in.
    StartRoutine(EnterIn(std::move(tank)));
}

// The hold lets go also when the view goes while the doors are shut.
Routine ViewInner_Aquarium::EnterIn(std::string tank) {
    const Ref<ViewTiny_CloseDoor> door = SingleView<ViewTiny_CloseDoor>::Instance();
    {
        // Lives only in this block, so input is free again before the door opens.
        const InputHold hold;
        door->Close();
        ViewInner_InAqua::Instance->CloseButtonClick();
        co_await Seconds(kDoorSeconds);
    }
    door->Open();
    // The new id is set before the scene and the cards are renewed, since the cards mark the tank
    // being viewed.
    Data_AquaCur::SetCurAquaID(std::move(tank));
    AquaCoreCtrl::Instance->ChangeAquarium();
    // Also opens the list of fish again, which was closed along with the door.
    UpdateItem();
}

// ---- Watching

bool ViewInner_Aquarium::IsInUse() const {
    return ViewInner_InAqua::Instance->IsOpen() || m_scrollView->IsMoving() ||
           TinyPanelMgr::QueueSize() > 0 ||
           std::ranges::any_of(m_grid->GetNode().GetComponentsInChildren<ViewInner_AquariumItem>(),
                               [](const auto& card) { return card->HasButtonsOut(); });
}

void ViewInner_Aquarium::OnUpdate() {
    // Full screen and leaving count as not idle, so the time stays at 0 in both.
    const bool idle = _eWatchMode == WatchMode::WM2_NotFull && !IsInUse();
    // Use at any moment starts the count over: 5 idle seconds and then a scroll mean another full
    // 6 to wait.
    _fTimeAutoFullCur = idle ? _fTimeAutoFullCur + Time::Delta() : 0;
    if (_fTimeAutoFullCur < kIdleSeconds) return;
    DD::Old("水族箱--自动全屏");
    // Changes the mode, so the next update resets the time and this doesn't run again each frame.
    _FullScreenIn();
}

void ViewInner_Aquarium::_ClickBlankPos() {
    ScaningOtherItemsBtn();
    // Tested for full screen alone, so a tap while leaving doesn't bring the bars back.
    if (_eWatchMode == WatchMode::WM1_FullScreen) _FullScreenOut();
}

void ViewInner_Aquarium::_FullScreenIn() {
    _eWatchMode = WatchMode::WM1_FullScreen;
    ScaningOtherItemsBtn();
    SlideBars(false);
    ViewInner_InAqua::Instance->FullScreenOut();
}

void ViewInner_Aquarium::_FullScreenOut() {
    _eWatchMode = WatchMode::WM2_NotFull;
    SlideBars(true);
    // Unlike UpdateItem, this doesn't open the list of fish; an open list would hold up the idle
    // count.
    ViewInner_InAqua::Instance->CloseButtonClick();
}

void ViewInner_Aquarium::PlayOutAquaAnima() {
    _FullScreenIn();
    // Set after _FullScreenIn, which writes its own mode.
    _eWatchMode = WatchMode::Leaving;
}

// All three tweens take kSlideSeconds, the time that Manager_AquaUI waits before it changes the
// scene.
void ViewInner_Aquarium::SlideBars(bool in) {
    TweenY(ViewInner_CommonTop::Instance()->m_tmTopBar, in ? 0 : kTopOutY, kSlideSeconds)
        .SetEase(Ease::InCubic);
    TweenY(m_tmBottom, in ? kBottomInY : kBottomOutY, kSlideSeconds).SetEase(Ease::InCubic);
    TweenAlpha(m_btnFullScreen->GetComponent<Widget>(), in ? 1 : 0, kSlideSeconds);
}

}  // namespace nv
