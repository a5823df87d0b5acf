/*
 * Drives the shared top bar: its layouts, its slides, the player's head and name, and the record
 * of which full-screen view is current. SetCurrToLock starts a change of window by taking an input
 * hold and setting the view to Transition; SetCurrUI ends it by releasing a hold and naming the
 * new view. Layout changes run as routines that can outlast the bar, so they check IsAlive after
 * waiting. The back action reads m_eCurrUI, so a window that does not settle its view leaves the
 * back key without effect.
 */
#include "game/shell/home/ViewInner_CommonTop.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/timers/TimeAnimation.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/FishingRecord.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/settings/ViewTiny_Setting.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float kSlideSeconds = 0.335f;
constexpr float kHeadChangeDelay = 0.1f;
constexpr float kHeadTapLockSeconds = 0.3f;
// Used to hide currEnergy by position, because its active flag belongs to ShowTitle.
constexpr Vec3 kOutOfSight{8888, 8888, 8888};
constexpr std::string_view kLinkedAvatar = "thirdIcon";
constexpr std::string_view kFirstHeadFish = "Fish_01_01_12";

}  // namespace

NV_COMPONENT(ViewInner_CommonTop);

Ref<ViewInner_CommonTop> ViewInner_CommonTop::Instance() {
    return SingleView<ViewInner_CommonTop>::Instance();
}

void ViewInner_CommonTop::OnCreate() {
    IViewInner::OnCreate();
    // Must be read before the first INCtrlBySceneType, which may move the counter away; Main and
    // InGame put it back here.
    _currEnergyOriginal = currEnergy->LocalPosition();
    m_btnBack->onClick.Set(this, &ViewInner_CommonTop::_Exit);
    m_btnAvatar->onClick.Set(this, &ViewInner_CommonTop::OpenSettings);

    SettingData& settings = UserInfo::SetData();
    // These handlers cover later changes only. The first head and name come from RefreshRoleInfo,
    // by way of TryIn.
    settings.OnAvatarChange.Add(this, [this] { StartRoutine(ChangeHead(kHeadChangeDelay)); });
    settings.OnNameChange.Add(this, [this](const std::string& name) { m_lblName->SetText(name); });
}

// The lock and m_iHolds go up together and come down together in ReleaseHold, so holds nest: two
// calls need two releases. Transition makes the back action do nothing meanwhile.
void ViewInner_CommonTop::SetCurrToLock() {
    const Ref<ViewInner_CommonTop> bar = SingleView<ViewInner_CommonTop>::Existing();
    if (!bar) return;
    ViewMask::Lock(true);
    ++bar->m_iHolds;
    bar->m_eCurrUI = CurrUIView::Transition;
}

void ViewInner_CommonTop::SetCurrUI(CurrUIView eUi) {
    const Ref<ViewInner_CommonTop> bar = SingleView<ViewInner_CommonTop>::Existing();
    if (!bar) {
        if (DebugSwitch::GameLog) Log::Error("CommonTop 未初始化,却调用了SetCurrUI.");
        return;
    }
    // Home settles the view on every arrival, and some windows also where nothing took a hold for them: the
    // lock they would release is another owner's, such as the changing scene's.
    ReleaseHold();
    bar->m_eCurrUI = eUi;
    // Counted even if no hold was released, because a waiting return home must notice any
    // settling.
    ++s_settles;
}

void ViewInner_CommonTop::ReleaseHold() {
    const Ref<ViewInner_CommonTop> bar = SingleView<ViewInner_CommonTop>::Existing();
    if (!bar || bar->m_iHolds == 0) return;
    --bar->m_iHolds;
    ViewMask::Lock(false);
}

bool ViewInner_CommonTop::IsCurrent(CurrUIView view) {
    const Ref<ViewInner_CommonTop> bar = SingleView<ViewInner_CommonTop>::Existing();
    return bar && bar->m_eCurrUI == view;
}

// The contents and layout are set before the node becomes active, so the bar does not appear with
// its former state.
void ViewInner_CommonTop::TryIn(int panelDepth, TopInMode eInMode) {
    SetPanelDepth(false, panelDepth);
    const bool withHead = eInMode == TopInMode::With_Head;
    if (withHead) RefreshRoleInfo();
    ResetTopBar(withHead);
    GetNode().SetLocalPosition(kZero);
    GetNode().SetActive(true);
}

void ViewInner_CommonTop::SetPanelDepth(bool bInit, int depthBase) {
    // The bar sits one above its base: a view at depth 20 puts it at 21, and the initial depth
    // gives 6.
    mPanel->SetDepth((bInit ? DEPTH_INIT : depthBase) + 1);
}

// ---- Layouts

void ViewInner_CommonTop::INCtrlBySceneType(CurrUIView type) {
    // Main does what InGame does and also takes down the two titles, which brings the counters
    // back. Views not listed leave the bar's contents as they are.
    switch (type) {
        case CurrUIView::Main:
            ShowTitle(m_goAchv, false);
            ShowTitle(m_goFishBook, false);
            [[fallthrough]];
        case CurrUIView::InGame:
            currEnergy->SetLocalPosition(_currEnergyOriginal);
            m_BagAndStoreParent->SetActive(false);
            m_goFishAndAquaParent->SetActive(false);
            break;
        case CurrUIView::Aqua:
            currEnergy->SetLocalPosition(kOutOfSight);
            m_goFishAndAquaParent->SetActive(true);
            m_goAqua->SetActive(true);
            m_goFish->SetActive(false);
            break;
        case CurrUIView::Bag:
            currEnergy->SetLocalPosition(kOutOfSight);
            m_BagAndStoreParent->SetActive(true);
            // The bag and the store share one window, so VIEWTYPE must be set before this is
            // called.
            m_goBag->SetActive(ViewTiny_Bag::VIEWTYPE == BagViewType::Bag);
            m_goStore->SetActive(ViewTiny_Bag::VIEWTYPE != BagViewType::Bag);
            break;
        case CurrUIView::FishBook: ShowTitle(m_goFishBook, true); break;
        case CurrUIView::Achv: ShowTitle(m_goAchv, true); break;
        default: break;
    }
}

// These titles stand in the place of two counters.
void ViewInner_CommonTop::ShowTitle(Ref<Node> title, bool shown) {
    currEnergy->SetActive(!shown);
    m_ExpValue->SetActive(!shown);
    title->SetActive(shown);
}

void ViewInner_CommonTop::ResetTopBar(bool bMain) {
    m_tmWithHead->SetActive(bMain);
    m_tmWithBack->SetActive(!bMain);
}

// ---- Slides

Tween ViewInner_CommonTop::Slide(bool in) {
    return TweenY(m_tmTopBar, (in ? m_tmTopBarIn : m_tmTopBarOut)->LocalPosition().y, kSlideSeconds);
}

// A running layout change is stopped first; otherwise two routines would move the bar against each
// other and the older could set its layout last.
void ViewInner_CommonTop::SwitchTopBar(bool bShow, bool bAtOnce, bool bGap) {
    if (bAtOnce) return SwitchTopBar_AtOnce(bShow);
    m_layoutChange.Stop();
    m_layoutChange = PreStart::GoCoroutine(_SwitchTopBar(bShow, bGap));
}

// The layout is swapped while the bar is out of view. Without a gap the whole change takes about
// 0.67 seconds, two slides of 0.335.
Routine ViewInner_CommonTop::_SwitchTopBar(bool bShow, bool bGap) {
    co_await Slide(false);
    if (!IsAlive()) co_return;
    ResetTopBar(bShow);
    // The bar may have been destroyed during the wait, so it is checked again before the slide.
    if (bGap) co_await Seconds(TimeAnimaCtrl::m_fTimeTopBtmGap);
    if (IsAlive()) Slide(true);
}

void ViewInner_CommonTop::SwitchTopBar_AtOnce(bool bIn, bool bMain) {
    GetNode().SetActive(true);
    // A slide begun here is allowed to finish, and the new request then starts from its end
    // position.
    if (_cacheTweener.IsPlaying()) {
        StartRoutine(_WaitToNext(bIn, bMain));
        return;
    }
    // Without bMain the present layout stays, which is what SwitchTopBar gets with bAtOnce.
    if (bMain) ResetTopBar(!bIn);
    _cacheTweener = Slide(bIn);
}

Routine ViewInner_CommonTop::_WaitToNext(bool bIn, bool bMain) {
    co_await Until([this] { return !_cacheTweener.IsPlaying(); });
    SwitchTopBar_AtOnce(bIn, bMain);
    _cacheTweener = {};
}

// ---- The player's head and name

void ViewInner_CommonTop::OpenSettings() {
    // The lock is tested before it is taken, as this tap would otherwise refuse itself. A second
    // tap within 0.3 seconds is then dropped.
    if (ViewMask::IsLock()) return;
    ViewMask::LockSecond(kHeadTapLockSeconds);
    SingleView<ViewTiny_Setting>::Instance()->Show();
}

void ViewInner_CommonTop::RefreshRoleInfo() {
    SetHead();
    m_lblName->SetText(UserInfo::SetData().Name());
}

// The avatar Fish_01_01_12 becomes the sprite MainUI_Fish_01_01_12, while thirdIcon shows the
// TexHead picture instead.
void ViewInner_CommonTop::UpdateFishMode(std::string_view fishid) {
    const bool linked = fishid == kLinkedAvatar;
    TexHead->GetNode().SetActive(linked);
    m_btnAvatar->Sprite()->SetSprite(linked ? "" : fmt::format("{}{}", HEAD_NAME_PREFIX, fishid));
}

// Without a texture, the stored avatar decides between picture and sprite. A given texture is
// shown whatever avatar is stored.
void ViewInner_CommonTop::SetHead(std::shared_ptr<Texture> tex) {
    if (!tex) return UpdateFishMode(UserInfo::SetData().Avatar());
    TexHead->SetTexture(std::move(tex));
    TexHead->GetNode().SetActive(true);
}

// The avatar is read after the delay, so several quick changes all end on the latest choice.
Routine ViewInner_CommonTop::ChangeHead(float time) {
    co_await Seconds(time);
    SetHead();
}

void ViewInner_CommonTop::GetFishList() {
    SaveData_UserInfo& data = UserInfo::UserData();
    // With no records the old count keeps its former value.
    if (!data.m_listRecord.empty()) ViewTiny_Setting::oldCount = static_cast<int>(data.m_listRecord.size());
    // The first fish is put in by hand, so the list has at least one entry. It is skipped in the
    // loop, or a player who has caught it would see it twice.
    data.m_ListFishRecord = {std::string(kFirstHeadFish)};
    for (const FishingRecord& record : data.m_listRecord) {
        const std::string& id = record.m_strFishID;
        if (id.starts_with('F') && id != kFirstHeadFish) data.m_ListFishRecord.push_back(id);
    }
}

}  // namespace nv
