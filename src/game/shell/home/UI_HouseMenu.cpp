/*
 * Takes the taps on the home screen's buttons and leads them to windows or other scenes. OnCreate
 * wires the buttons, and OnEnable brings the challenge button, the notice banner and the folding
 * buttons up to date when the menu is shown. Bag, shop, book and aquarium share one path: IsBusy
 * turns the tap away while input is locked or another view is up, the top bar switches, and a
 * routine run by PreStart holds the input lock for a short wait before the window or scene opens.
 * Popups such as help and feedback open at once.
 */
#include "game/shell/home/UI_HouseMenu.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/io/KeyValueStore.h"
#include "engine/ui/Sprite.h"
#include "game/activities/windows/ViewTiny_Activity.h"
#include "game/activities/windows/ViewTiny_Challenge.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/activities/windows/ViewTiny_GoldDouble.h"
#include "game/activities/windows/ViewTiny_XinChunActivity.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/foundation/WexoUtil.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/items/BagViewItemType.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_BuyBag.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/quests/windows/ViewTiny_Achievement.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"
#include "game/rewards/windows/ViewTiny_SignJewel7.h"
#include "game/rewards/windows/ViewTiny_signIn.h"
#include "game/rewards/windows/ViewTiny_signJewel.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/UIBuyManager.h"
#include "game/shop/windows/ViewTiny_Coupon.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/windows/ViewTiny_CommentItem.h"
#include "game/social/windows/ViewTiny_ScrollNotice.h"
#include "game/tutorial/UICameraTriggerBlack.h"
#include "game/tutorial/WeXo_LeadTutorial.h"
#include "game/tutorial/windows/ViewTiny_Help.h"

namespace nv {
namespace {

constexpr int kPlaceListLevel = 6;  // below it there is only one place to go to
constexpr int kChallengeLevel = 7;
constexpr int kGuidedLogin = 2;
constexpr float kGuideMaskDelay = 0.2f;
constexpr float kAquariumDelay = 0.1f;
constexpr int64_t kNoItem = -9999;
constexpr Vec3 kNoticePosition{0, -140, 0};
constexpr int kHomeReachedStep = 10;

// Sends nothing unless the OldDataEyes switch is on, so handlers can call it without a test of
// their own.
void ReportEntry(std::string_view label) {
    if (OldDataEyesCtrl::OldDataEyes) DD::L("主界面触发事件", label);
}

// A click handler that opens a window through one of its entry points.
template <class Window>
Action Opens(void (Window::*entry)()) {
    // Only the entry point is captured. The window's instance is asked for at the tap, so wiring
    // the buttons does not touch the windows themselves.
    return [entry] { (*SingleView<Window>::Instance().*entry)(); };
}

// The bar is given the depth of the window's own panel. A window without a panel leaves the bar's
// depth as it was.
void PutTopBarAbove(const IView& window) {
    if (window.GetPanel()) ViewInner_CommonTop::Instance()->SetPanelDepth(false, window.GetPanel()->Depth());
}

void OpenChestWindow() {
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Instance();
    // The panel starts out transparent, and an ActOut left from an earlier opening is dropped
    // before In runs.
    chest->GetPanel()->SetAlpha(0);
    chest->ActOut = nullptr;
    chest->In();
}

// Bag and shop are the same window, and the entry point passed in decides how it opens. Both begin
// with the rods.
void OpenBagWindow(void (ViewTiny_Bag::*show)(int64_t, BagViewItemType)) {
    const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Instance();
    bag->ActOut = nullptr;
    (*bag.*show)(kNoItem, BagViewItemType::Rod);
}

// A window is opening or open: a second one would take the back key and the bar's view from it.
bool IsBusy() {
    return ViewMask::IsLock() || !ViewInner_CommonTop::IsInMain();
}

// The fishing scene opens the chests its own way.
bool OpenedChestInGame() {
    // True tells the caller that the request is dealt with and nothing more should open.
    if (UISceneManager::Instance()->m_CurrSceneType != SCENEType::UI_InGame) return false;
    SingleView<UI_InGame>::Instance()->GoChestInGame();
    return true;
}

}  // namespace

NV_COMPONENT(UI_HouseMenu);

void UI_HouseMenu::OnCreate() {
    // Raised before CountLogin, the last call here, which lowers it again on the guided login.
    CanOpenGiftShow = true;
    Instance = this;
    // Starting from the present count keeps items already owned from lighting the bag's badge on
    // the first update.
    m_itemsSeen = UserInfo::UserData().m_listProp.size();
    m_delChest = Bind(this, &UI_HouseMenu::OpenChests);

    // This call goes before SignJewelsa because both write the flag of the SignJewel event. It
    // sets the flag from today's badge, and SignJewelsa may then raise it; in the other order the
    // raised flag would be overwritten.
    BtnLuckyWheelRegist();
    SignJewelsa();
    DailyVitRewardBtnAppearOrNot();
    WireButtons();
    if (KeyValueStore::GetInt("StartRecord") == 1) GoUtil::RecordStepByStep("googleplay", kHomeReachedStep);
    // eFunctionType starts as Open, so this call is what makes the menu begin folded.
    CloseFunc();
    CountLogin();
}

// The table is the one place where taps meet handlers in this class, so a new button needs a row
// here. The chest button gets EnterChest, which tests for an open window, while m_delChest gets
// OpenChests, which does not.
void UI_HouseMenu::WireButtons() {
    const std::pair<Ref<ClickDad>, Action> handlers[] = {
        {m_btnGoFishing, Bind(this, &UI_HouseMenu::_GoFishing)},
        {m_btnBag, Bind(this, &UI_HouseMenu::_Bag)},
        {m_btnStore, Bind(this, &UI_HouseMenu::_Shop)},
        {m_btnBook, Bind(this, &UI_HouseMenu::_Book)},
        {m_btnAchv, Bind(this, &UI_HouseMenu::_Achv)},
        {m_btnAqua, Bind(this, &UI_HouseMenu::_Aqua)},
        {m_btnChest, Bind(this, &UI_HouseMenu::EnterChest)},
        {m_btnHelp, Bind(this, &UI_HouseMenu::_Help)},
        {m_zqwbtn, Bind(this, &UI_HouseMenu::Roast)},
        {m_btnRecharge, Bind(this, &UI_HouseMenu::_ReCharge)},
        {m_btnCtrlBottom, Bind(this, &UI_HouseMenu::_BtnBottomCtrl)},
        {m_btnDailyVitReward, Bind(this, &UI_HouseMenu::DailyVitRewardOnClick)},
        {m_btnGiftTengLong, Bind(this, &UI_HouseMenu::_OpenGiftTengLong)},
        {m_btnGiftTuHao, Bind(this, &UI_HouseMenu::_OpenGiftTuHao)},
        {m_btnGiftChaojidalibao, Bind(this, &UI_HouseMenu::_OpenGiftChaojidalibao)},
        {m_btnActivity, [] { SingleView<ViewTiny_Activity>::Instance()->Show(false); }},
        {m_btnCoupon, Opens(&ViewTiny_Coupon::Show)},
        {m_BtnXinChun, Bind(this, &UI_HouseMenu::OpenNewYear)},
        {m_signjewel, Opens(&ViewTiny_signJewel::In)},
        {m_signjewel7, Opens(&ViewTiny_SignJewel7::In)},
        {btn_goldDouble, [] { SingleView<ViewTiny_GoldDouble>::Instance()->In(); }},
        {btn_Energy, [] { SingleView<ViewTiny_Energy>::Instance()->In(); }},
        {m_btnLuckyWheel, Opens(&ViewTiny_FortuneWheel::In)},
        {btnC, Opens(&ViewTiny_BuyBag::OnShow)},
        {m_btnChallenge, Bind(this, &UI_HouseMenu::GoChanllenge)},
    };
    // Each slot in the table is dereferenced here, so all of these buttons must exist by the time
    // OnCreate runs.
    for (const auto& [button, handler] : handlers) button->onClick.Set(handler);
}

// The second run of the game begins with a guide to the fishing button.
void UI_HouseMenu::CountLogin() {
    // The count goes up whether or not the guide follows: 0 to 1 and 2 to 3 return here, and only
    // 1 to 2 goes on. The guide is kept in m_guide because _GoFishing has to call it when the
    // button is tapped.
    if (++UserInfo::UserData().m_LoginDay != kGuidedLogin) return;
    CanOpenGiftShow = false;
    m_guide = GetNode().AddComponent<WeXo_LeadTutorial>();
    m_guide->PreInit6();
    After(kGuideMaskDelay, Bind(this, [this] {
              UICameraTriggerBlack::Instance()->WeXo_InitMainSprite(m_btnGoFishing->Sprite());
          }));
}

void UI_HouseMenu::OnEnable() {
    m_btnChallenge->GetNode().SetActive(UserInfo::IsOpenChallenge);
    // The same flag is read again in _GoFishing, which moves this guide on once the fishing button
    // is tapped.
    if (ViewTiny_LevelUp::qiangzhiyindao6) {
        CanOpenGiftShow = false;
        WeXo_LeadTutorial::Instance()->PreInit6();
    }
    if (const Ref<ViewTiny_ScrollNotice> banner = GoNoticeHttp::ScrollNotice()) {
        banner->GetNode().SetActive(true);
        banner->GetNode().SetLocalPosition(kNoticePosition);
    }
    // Hiding the menu has ended the routine that settles the folding buttons.
    if (m_folding.IsDone()) m_folding = StartRoutine(SetAct(eFunctionType == FunctionType::Open));
}

void UI_HouseMenu::OnUpdate() {
    const std::size_t items = UserInfo::UserData().m_listProp.size();
    // The exchange stores the new count as it compares, so a change lights the badge once. A drop
    // lights it too: 12 to 13 and 13 to 12 both count. _Bag puts it out.
    if (std::exchange(m_itemsSeen, items) != items) m_sprBagNew->SetActive(true);
}

// ---- Full-screen windows

Routine UI_HouseMenu::WaitToEnter(Action enter) {
    return WaitToEnter_A(std::move(enter), 0.2f);
}

// The action is taken by value so that it lives in the routine across the wait. Callers start this
// through PreStart and not with the menu's own StartRoutine, whose routines end when the menu is
// hidden.
Routine UI_HouseMenu::WaitToEnter_A(Action enter, float fTime) {
    ViewInner_CommonTop::SetCurrToLock();
    co_await Seconds(fTime);
    enter();
}

void UI_HouseMenu::_Bag() {
    if (IsBusy()) return;
    ReportEntry("点击进入背包");
    ViewInner_CommonTop::Instance()->SwitchTopBar(false);
    // Cleared only after the IsBusy test, so a tap that is turned away leaves the badge lit.
    m_sprBagNew->SetActive(false);
    PreStart::GoCoroutine(WaitToEnter_A([] { OpenBagWindow(&ViewTiny_Bag::ShowGotoInMy); }));
}

// The badge for new items stays as it is here, although the same window opens as for _Bag.
void UI_HouseMenu::_Shop() {
    if (IsBusy()) return;
    ReportEntry("点击进入商店");
    ViewInner_CommonTop::Instance()->SwitchTopBar(false);
    PreStart::GoCoroutine(WaitToEnter_A([] { OpenBagWindow(&ViewTiny_Bag::ShowGotoInShop); }));
}

void UI_HouseMenu::_Book() {
    if (IsBusy()) return;
    ReportEntry("点击进入图鉴");
    ViewInner_CommonTop::Instance()->SwitchTopBar(false);
    PreStart::GoCoroutine(WaitToEnter_A([] {
        const Ref<UI_FishBook> book = UI_FishBook::Instance();
        book->Show(false);
        // Done after Show, inside the delayed action, so the bar takes its depth from the book as
        // it has been opened.
        PutTopBarAbove(*book);
    }));
}

void UI_HouseMenu::_Achv() {
    if (IsBusy()) return;
    ReportEntry("点击进入成就");
    // This window opens without a wait, so the hold that WaitToEnter_A takes for the others is
    // taken here by hand.
    ViewInner_CommonTop::SetCurrToLock();
    ViewInner_CommonTop::Instance()->SwitchTopBar(false);
    const Ref<ViewTiny_Achievement> window = SingleView<ViewTiny_Achievement>::Instance();
    window->GetPanel()->SetAlpha(0);
    window->InitUI();
    PutTopBarAbove(*window);
}

void UI_HouseMenu::EnterChest() {
    // The busy test is left out in the fishing scene, where OpenChests hands the request to that
    // scene's own view.
    if (UISceneManager::Instance()->m_CurrSceneType != SCENEType::UI_InGame && IsBusy()) return;
    OpenChests();
}

void UI_HouseMenu::OpenChests() {
    if (OpenedChestInGame()) return;
    ReportEntry("点击进入宝箱");
    PreStart::GoCoroutine(WaitToEnter(OpenChestWindow));
}

// The fishing scene is asked first: with the tests the other way round, a busy screen would refuse
// the chests there. Otherwise this differs from OpenChests in its busy test, its change of the top
// bar and its wait of zero.
void UI_HouseMenu::_Chest() {
    if (OpenedChestInGame() || IsBusy()) return;
    ReportEntry("点击进入宝箱");
    ViewInner_CommonTop::Instance()->SwitchTopBar(false);
    const auto enter = [] {
        PutTopBarAbove(*SingleView<ViewTiny_Chest>::Instance());
        OpenChestWindow();
    };
    PreStart::GoCoroutine(WaitToEnter_A(enter, 0));
}

void UI_HouseMenu::GoChanllenge() {
    // A player of level 7 goes in, while one of level 6 gets a reminder that carries the number 7.
    if (UserInfo::UserData().Level() >= kChallengeLevel) return _Challenge();
    CommonUIReminder::ShowCommonMark("_Level_Open", "", {}, kChallengeLevel);
}

// The level is not tested here, so a caller that must respect it has to come through GoChanllenge.
void UI_HouseMenu::_Challenge() {
    constexpr int kVisitedSwitch = 2;
    ReportEntry("主界面-点击进入挑战");
    const Ref<ViewTiny_Challenge> window = SingleView<ViewTiny_Challenge>::Instance();
    PreStart::GoCoroutine(window->_InChallengeBtnCtrl());
    // Set before In, so the globe is already marked for the challenge when the window opens.
    TUI_WorldSphere::sm_bChallenge = true;
    window->In();
    window->InitTopInfo();
    if (!UserInfo::InFirstChallenge) UserInfo::Instance().ChallengeOpenSave(kVisitedSwitch, 1);
}

// ---- Other scenes

bool UI_HouseMenu::HasPlaceList() {
    return UserInfo::UserData().Level() >= kPlaceListLevel;
}

void UI_HouseMenu::_GoFishing() {
    // m_guide is filled only in the run where CountLogin reached 2, so in other runs this is
    // skipped.
    if (UserInfo::UserData().m_LoginDay == kGuidedLogin && m_guide) m_guide->WeXo_Original();
    // At level 5 the tap goes straight to place 0; from level 6 the window with the list opens
    // instead.
    if (!HasPlaceList()) {
        WexoUtil::GoPlaceByIdx(0);
    } else {
        SingleView<ViewTiny_GoFishing>::Instance()->In();
    }
    if (ViewTiny_LevelUp::qiangzhiyindao6) WeXo_LeadTutorial::Instance()->PreInit6jihou();
}

void UI_HouseMenu::_Aqua() {
    if (IsBusy()) return;
    ReportEntry("点击进入水族箱");
    // Both values are written before the wait, so they are in place when the aquarium scene
    // starts: where the player came from, and the main aquarium as the one to show.
    Data_AquaCur::m_eLastType = SCENEType::UI_Main;
    Data_AquaCur::SetCurAquaID(UserInfo::AquaData().m_strMainAquaID);
    ViewInner_CommonTop::Instance()->SwitchTopBar(false, true);
    // A change of scene opens no window that would release the input lock, so the action must
    // release it itself.
    const auto enter = [] {
        UISceneManager::Instance()->ChangeScene(SCENEType::View_AquariumTop);
        ViewInner_CommonTop::ReleaseHold();  // the one taken for this entry
    };
    PreStart::GoCoroutine(WaitToEnter_A(enter, kAquariumDelay));
    MarkMgr::Instance()->ShowMarkNew_No(NumMarkType::Aquarium);
    MarkMgr::Instance()->m_bShowAquaNew = false;
}

void UI_HouseMenu::SetShpereActive(bool bActive) {
    TUI_WorldSphere::Instance()->SetSphereActive(bActive);
}

// ---- Popups

void UI_HouseMenu::_Sign() {
    // Only the lock is tested, not the top bar's view as in IsBusy.
    if (ViewMask::IsLock()) return;
    DD::L("签到功能", "点击签到ICON");
    SingleView<ViewTiny_signIn>::Instance()->Open();
}

void UI_HouseMenu::_Help() {
    SingleView<ViewTiny_Help>::Instance()->In();
}

void UI_HouseMenu::Roast() {
    SingleView<ViewTiny_CommentItem>::Instance()->In();
}

void UI_HouseMenu::_ReCharge() {
    ReportEntry("顶部信息栏-手动触发钻石");
    // With the treasure chest on show, its 3D camera is hidden before the charge window is asked
    // for.
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Hide3DCamera();
    UIBuyManager::ShowChargeUI(BuyType::Jewel);
}

}  // namespace nv
