/*
 * Opens and closes the bag and shop window and switches its view and tab. The ways in leave the
 * view, the tab and the item to show in VIEWTYPE, ITEMTYPE and the detail target, then meet in
 * _Show, whose routine fills the list and calls In. OnTab starts a refill, and the fill itself
 * writes ITEMTYPE back. Closing runs from Exit through _WaitClose to Out. In and _WaitClose each
 * take the input lock and leave its release to _ShowPanelAnima, so those calls must stay paired.
 */
#include "game/items/windows/ViewTiny_Bag.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/tween/Tween.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/EventManager.h"
#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/AutoFit_Bag.h"
#include "game/items/windows/BagAccordion.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/BagSideBar.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

using Tab = BagViewItemType;

constexpr int kDepth = 34;
constexpr float kShowLockSeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;
// Shorter than kFadeSeconds, so Out runs about 0.1 seconds before the fade-out would end.
constexpr float kCloseSeconds = 0.3f;

constexpr const char* kStayEvent = "背包商店";
// Indexed by the tab's number in OnTab, so the order must follow BagViewItemType. A tab numbered 6
// or more makes at() throw.
constexpr std::array kTabEvents{"显示全部", "显示鱼竿", "显示卷线轮", "显示鱼饵", "显示鱼线", "显示汽水"};

}  // namespace

NV_COMPONENT(ViewTiny_Bag);

Ref<ViewTiny_Bag> ViewTiny_Bag::Instance() {
    return SingleView<ViewTiny_Bag>::Instance();
}

void ViewTiny_Bag::OnCreate() {
    IView_Tiny::OnCreate();
    for (int i = 0; i < m_tabs.Count(); ++i) {
        m_tabs[i]->onClick.Set(this, [this, i] {
            // The number is copied, as each tab needs its own. Taps are dropped while a row
            // slides, because OnTab refills the list that the row is in.
            if (!m_accordion->IsMoving()) OnTab(static_cast<Tab>(i));
        });
    }
    m_btnBag->onClick.Set(this, &ViewTiny_Bag::OnViewButton, BagViewType::Bag);
    m_btnStore->onClick.Set(this, &ViewTiny_Bag::OnViewButton, BagViewType::Shop);
    m_btnKeyToSell->onClick.Set(this, &ViewTiny_Bag::_KeyToSellClick);
    m_btnSure->onClick.Set(this, &ViewTiny_Bag::_SureClick);
    m_btnCancel->onClick.Set(this, &ViewTiny_Bag::_CancelClick);
    m_sideBar->onTap.Set(this, &ViewTiny_Bag::JudgeInGameAction);
    m_accordion->onOpen.Set(this, &ViewTiny_Bag::_InfoIt);
    m_accordion->onClosed.Set(this, &ViewTiny_Bag::_UninfoIt);
    m_BagItemDetailInfo->ActAskMark = Bind(this, [this] { m_marks._AskDetail(*m_BagItemDetailInfo); });
    m_subOnBagDeltailEvent =
        EventManager::Subscribe(kOnBagDetailEvent, Bind(this, &ViewTiny_Bag::OnBagDetailEvent));
}

// ---- Opening

void ViewTiny_Bag::Show() {
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::OnEventBegin_Time(kStayEvent);
    // Neither view nor tab is set, so the window opens on whatever the two statics hold, with no
    // row asked for.
    _Show("", kNoItem);
}

void ViewTiny_Bag::ShowGotoInMy(int64_t nItemUID, Tab viewType) {
    VIEWTYPE = BagViewType::Bag;
    ITEMTYPE = viewType;
    _Show("", nItemUID);
}

// A shop fill does not look for the item. The id stays as the target until the bag is next filled,
// for instance through the bag button.
void ViewTiny_Bag::ShowGotoInShop(int64_t nItemUID, Tab viewType) {
    VIEWTYPE = BagViewType::Shop;
    ITEMTYPE = viewType;
    _Show("", nItemUID);
}

// The tab comes from the item if it has the place Item or is kNoPotion; otherwise ITEMTYPE stays.
// onType only picks a first scroll position, and the shop fill scrolls again for the tab it shows.
void ViewTiny_Bag::ShowGotoInShop(std::string_view strItemID, Tab onType, int64_t uid) {
    const StoreBaseItem item = StoreBaseItem::CreateStoreItemData(strItemID);
    if (item.m_shopPlace == BagSlotType::Item || strItemID == UserInfo::kNoPotion)
        ITEMTYPE = item.m_viewItemType;
    _Position_Adapt_Lv(onType);
    VIEWTYPE = BagViewType::Shop;
    _Show(strItemID, uid);
}

void ViewTiny_Bag::_Show(std::string_view strDetailItem, int64_t nDetailItemUID) {
    ViewMask::LockSecond(kShowLockSeconds);
    Isplayonfisrtin = false;
    // The target must be stored before _ShowIt runs, as the bag fill looks it up and then forgets
    // it.
    BagDetailSetByFind(nDetailItemUID, strDetailItem);
    GetNode().SetActive(true);
    StartRoutine(_ShowIt());
}

Routine ViewTiny_Bag::_ShowIt() {
    // The bag fill hands this count to BagItems. While it is still 0 the fill is put off, by one
    // frame and no more.
    if (m_fit->m_iShowItemNum == 0) co_await NextFrame();
    RefreshViewChange();
    In();
}

void ViewTiny_Bag::In() {
    IView_Tiny::In();
    SetPanelDepth(kDepth);
    ItemWindows::Play(UI_SOUND::GoShop);
    ViewMask::Lock(true);
    // TryMark returns early during these activities, so marks kept from before have to be cleared
    // here.
    if (TUI_WorldSphere::sm_bChristmasActivities) m_marks._ClearMarkCache();

    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    bar->SetPanelDepth(false, kDepth);
    bar->ResetTopBar(false);
    bar->SwitchTopBar(true, true);

    // The fade starts a frame later, so the panel has to be transparent already or it would show
    // in full first.
    mPanel->SetAlpha(0);
    PreStart::GoCoroutine(_ShowPanelAnima(true));
    DD::Old("背包-进入背包");
    EquipInitialize();
}

// Releases the hold of the input lock that the opening or the closing took. In real time, as the bag can open
// at the water while a lesson has stopped the clock.
Routine ViewTiny_Bag::_ShowPanelAnima(bool bIn) {
    if (bIn) ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::Bag);
    co_await NextFrame();
    // The window may be gone after the wait. The fade is then skipped, but the lock is still
    // released below.
    if (IsAlive()) co_await TweenAlpha(mPanel, bIn ? 1 : 0, kFadeSeconds).InRealTime();
    ViewMask::Lock(false);
    if (bIn) ViewInner_CommonTop::SetCurrUI(CurrUIView::Bag);
}

// ---- Closing

void ViewTiny_Bag::OnTinyEscape() {
    ViewInner_CommonTop::TryExit();
}

void ViewTiny_Bag::Exit() {
    // In a challenge at the water, this view comes up as the bag closes, unless the fail screen is
    // in sight.
    if (TUI_WorldSphere::sm_bChallenge && UISceneManager::IsInGame() &&
        !InGameUICtrl::GetCtrl_Fail()->GetNode().IsActiveInTree()) {
        SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
    }
    PreStart::GoCoroutine(_WaitClose());
}

Routine ViewTiny_Bag::_WaitClose() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewMask::Lock(true);
    if (UISceneManager::IsInGame()) ViewInner_CommonTop::Instance()->SwitchTopBar(false, true);
    PreStart::GoCoroutine(_ShowPanelAnima(false));
    co_await RealSeconds(kCloseSeconds);
    if (IsAlive()) Out();
}

void ViewTiny_Bag::Out() {
    IView_Tiny::Out();
    ActOut();
    SpecialAct_Out();
    m_actGiftOut();
    // Emptied before the call, so that the next OpenUpgrade fetches the window anew.
    if (m_viewUpgrade) std::exchange(m_viewUpgrade, nullptr)->Suicide();
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::OnEventEnd_Time(kStayEvent);
    DD::Old("背包-退出背包");
}

// ---- Views and tabs

void ViewTiny_Bag::OnViewButton(BagViewType view) {
    if (m_accordion->IsMoving()) return;
    VIEWTYPE = view;
    ItemWindows::Play(UI_SOUND::GoUI);
    RefreshViewChange();
    DD::Old(view == BagViewType::Bag ? "商城进入背包界面" : "背包进入商城界面");
}

void ViewTiny_Bag::OnTab(Tab tab) {
    // The window opens on the rods with a sound of its own.
    if (tab != Tab::Rod || std::exchange(Isplayonfisrtin, true)) ItemWindows::Play(UI_SOUND::ShopEquipChance);
    RefreshItems(tab);
    // Must follow RefreshItems and read ITEMTYPE, not tab: the shop turns All into Rod, so asking
    // for All there lights the rod tab. This relies on the fill running up to its first wait at
    // once.
    TogIconChange(ITEMTYPE);
    DD::Old(m_lastViewType == BagViewType::Bag ? "背包" : "商店", kTabEvents.at(static_cast<int>(tab)));
}

void ViewTiny_Bag::TogIconChange(Tab tab) {
    for (int i = 0; i < m_tabs.Count(); ++i) {
        const bool lit = i == static_cast<int>(tab);
        m_tabs[i]->GetNode().Find("Background")->SetActive(!lit);
        m_tabs[i]->GetNode().Find("Checkmark")->SetActive(lit);
    }
}

void ViewTiny_Bag::VisualChange() {
    // Stores the new view and compares the old one. The first opening finds Nil, so the titles are
    // set; a further refresh of the same view ends here.
    if (std::exchange(m_lastViewType, VIEWTYPE) == VIEWTYPE) return;
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::Bag);
    m_goTitleBag->SetActive(VIEWTYPE == BagViewType::Bag);
    m_goTitleShop->SetActive(VIEWTYPE != BagViewType::Bag);
}

}  // namespace nv
