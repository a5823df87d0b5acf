/*
 * Carries out the shortcuts from the fishing scene to the bag, shop, chest, achievements, handbook
 * and aquarium, and offers repairs. JudgeInGameAction picks the way. Those to the windows are
 * mostly coroutines that give up while the bag is open, call Leave, wait for the slide and open
 * the window with a return callback set. That callback leads to _OnShopOut, which refreshes the
 * fail screen or else reloads changed tackle and brings the reel back. The reload depends on the
 * snapshot taken in Leave.
 */
#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Achievement.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv {

namespace {

// Outlasts kLeaveSeconds by 0.45 s, so taps are still locked while the next window opens.
constexpr float kShortcutLockSeconds = 0.8f;
constexpr float kLeaveSeconds = 0.35f;  // the reel and the action bar slide away meanwhile
constexpr float kReturnSeconds = 0.3f;
constexpr float kPageTurnDelay = 0.1f;
constexpr float kSecondOfferDelay = 1;

constexpr std::string_view kStarterLure = "Bait_0001_01";
constexpr std::string_view kStarterLine = "Line_0001_01";
// When one of these is worn out, TryOfferRepair answers false and the shortcut goes on to the bag.
constexpr std::array<std::string_view, 6> kNeverOfferedRepair{"Rod_0016_01", "Rod_0017_01", "Rod_0018_01",
                                                              "Sr_0016_01",  "Sr_0017_01",  "Sr_0018_01"};

const SaveData_EquipOnEquip& Equipment() {
    return UserInfo::UserData().m_EquipOnEquip;
}

// An empty cell and an item with a sell price of 0 both count as not worn out, so neither leads to
// an offer.
bool IsWornOut(const std::optional<StoreBaseItem>& cell) {
    return cell && cell->m_nNaiJiu == 0 && cell->m_nPriceGoldSell != 0;
}

bool IsBagOpen() {
    return SingleView<ViewTiny_Bag>::IsLifeOn(true);
}

// Skips Leave, the wait and the return callback, unlike the ways that start over the water.
void OpenRodTabAtOnce() {
    ViewTiny_Bag::Instance()->ShowGotoInMy(ViewTiny_Bag::kNoItem, BagViewItemType::Rod);
}

void OnRepairAnswer(const StoreBaseItem& cell, const ResData_TradeIn& answer) {
    if (answer.IsCodeEqual(TradeResultState::Code_TradeEnoughJewel)) {
        // Reports the shortfall, not the price: an answer of 50 with 30 jewels held gives 20.
        ViewTiny_Common::FastType_NotEnoughCash(answer.m_iJewel - UserInfo::UserData().Jewel());
    } else if (answer.IsCodeEqual(TradeResultState::Code_TradeEnoughGold)) {
        ViewTiny_Common::FastType_NotEnoughGold();
    } else if (!answer.IsCodeFail()) {
        UmengSDK::UseVirtualMoney(UmengSDK::JudgeEquipment(cell.m_strPropID, EquipOpraType::repair, true),
                                  cell.m_nMaxNaiJiu - cell.m_nHaveAmount, cell.m_nAllPriceGoldFix);
    }
}

// The answer comes later, so the lambda holds its own copy of the cell, and the dialog is tested
// in case it has gone by then. It is closed before the answer is judged, ahead of a message about
// missing money.
void Repair(const StoreBaseItem& cell, Ref<ViewTiny_ShopBuy> dialog) {
    StandardTrade::Instance()->Judge_BuyItem(ItemWindows::RepairRequest(cell), false,
                                             [cell, dialog](ResData_TradeIn answer) {
                                                 if (dialog) dialog->CloseAct();
                                                 OnRepairAnswer(cell, answer);
                                             });
}

}  // namespace

void UI_InGame::JudgeInGameAction(InGameActionEntry entry, std::string_view strAddArg) {
    // Taken before the entry is looked at, so even EntryQuest, which opens nothing here, locks
    // taps for 0.8 s.
    ViewMask::LockSecond(kShortcutLockSeconds);
    UserInfo& user = UserInfo::Instance();
    const SaveData_EquipOnEquip& equipped = Equipment();

    switch (entry) {
        using enum InGameActionEntry;
        case EntryQuest: break;
        case EntryBox:
            DD::L("宝箱—小钓场进入");
            StartRoutine(GoBox());
            break;
        case EntryAqua: GoAqua(); break;
        case EntryShop: StartRoutine(_GoShop(true)); break;
        case EntryBag: StartRoutine(_GoShop(false)); break;
        case EntryAch: StartRoutine(GoAch()); break;
        case EntryHandBook: StartRoutine(GoHandBook()); break;
        case OpenByRod: OpenRod(); break;
        case OpenReel:
            if (TryOfferRepair(PropType::PT_Reel)) break;
            StartRoutine(_GoShopWithMyBag(equipped.m_nReelUID, BagViewItemType::Reel));
            break;
        case OpenByLure: {
            const std::string last = EquipInfo::m_strLastLureID();
            // The starter lure does not count as a choice. With Bait_0001_01 as the last one and
            // HaveMoreUserLure false, the shop opens at that lure. The same happens when the
            // equipped uid is no longer owned, so a lure that has run out can be bought again.
            const bool isInUse = user.IsExistsProp(equipped.m_nBaitUID) && last != kStarterLure;
            OpenTackle(BagViewItemType::Lure, isInUse || user.HaveMoreUserLure(), last);
            break;
        }
        case OpenByLine: {
            const std::string last = EquipInfo::m_strLastLineID();
            const bool isInUse = user.IsExistsProp(equipped.m_nLineUID) && last != kStarterLine;
            OpenTackle(BagViewItemType::Line, isInUse || user.HaveMoreUserLine(), last);
            break;
        }
        case OpenBySoda1:
            if (strAddArg.empty()) return OpenDrink(equipped.m_nDrugUID_Place1);
            // Text that is not a number becomes uid 0, and the bag is opened all the same.
            StartRoutine(_GoShopWithMyBag(ParseLong(strAddArg).value_or(0), BagViewItemType::Etc));
            break;
        case OpenBySoda2: OpenDrink(equipped.m_nDrugUID_Place2); break;
        case OpenBySoda3: OpenDrink(equipped.m_nDrugUID_Place3); break;
        case FailChestOpenRod:
            if (!TryOfferRepair(PropType::PT_Rod)) OpenRodTabAtOnce();
            break;
    }
}

// A worn-out rod is offered for repair in either scene. After that, the fishing scene takes the
// way with the slide, the main scene opens the tab directly, and anywhere else nothing happens.
void UI_InGame::OpenRod() {
    if (TryOfferRepair(PropType::PT_Rod)) return;
    if (UISceneManager::IsInGame()) {
        StartRoutine(_GoShopWithMyBag(Equipment().m_nRodUID, BagViewItemType::Rod));
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::ShopEquipChance);
    } else if (UISceneManager::IsInMain()) {
        OpenRodTabAtOnce();
    }
}

// The bag for a player who has something to choose from, else the shop.
void UI_InGame::OpenTackle(BagViewItemType tab, bool hasChoice, const std::string& lastId) {
    StartRoutine(hasChoice ? _GoShopWithMyBag(kNoItem, tab) : _GoShopWithBuyDetail(lastId, tab, kNoItem));
}

// A uid of 0 means that the place holds no drink, so the shop is opened in place of the bag.
void UI_InGame::OpenDrink(int64_t uid) {
    StartRoutine(uid != 0 ? _GoShopWithMyBag(uid, BagViewItemType::Etc)
                          : _GoShopWithBuyDetail(UserInfo::kNoPotion, BagViewItemType::Null, kNoItem));
}

void UI_InGame::GoAqua() {
    Data_AquaCur::SetCurAquaID(UserInfo::AquaData().m_strMainAquaID);
    UISceneManager::Instance()->ChangeScene(SCENEType::View_AquariumTop);
    // The view is hidden when the loading screen makes this call, not at once. The call then
    // clears itself, so that a later loading does not hide the view again. Clearing has to stay
    // last, as it may destroy the captured `view`.
    View_Loading::Instance()->m_BeforeCall = [view = Ref<UI_InGame>(this)] {
        if (view) view->GetNode().SetActive(false);
        View_Loading::Instance()->m_BeforeCall = nullptr;
    };
    Data_AquaCur::m_eLastType = SCENEType::UI_InGame;
}

// Some ways out start here without the shortcuts' lock (the fail screen's links, the purchase dialog): it is
// taken for them too, or a second tap in the wait would open another window over the first, and closing the
// upper one would take away the top bar whose back button closes the lower.
void UI_InGame::Leave() {
    ViewMask::LockSecond(kShortcutLockSeconds);
    FindCameraIfMissing();
    ReelActive(false);
    // Has to be taken before the window opens, while the equipment is still what the scene has
    // loaded.
    _LogEquipInfo();
    m_actionCtrl->ActiveOnReady(false);
}

Routine UI_InGame::_GoShop(bool isShop) {
    // Asked before Leave: otherwise the reel and the action bar would slide away with no new
    // window whose closing brings them back.
    if (IsBagOpen()) co_return;
    Leave();
    co_await Seconds(kLeaveSeconds);
    ViewTiny_Bag::VIEWTYPE = isShop ? BagViewType::Shop : BagViewType::Bag;
    ViewTiny_Bag::ITEMTYPE = BagViewItemType::Rod;
    BagThatReturns()->Show();
}

Routine UI_InGame::_GoShopWithMyBag(int64_t nItemUID, BagViewItemType itemType) {
    if (IsBagOpen()) co_return;
    Leave();
    co_await Seconds(kLeaveSeconds);
    BagThatReturns()->ShowGotoInMy(nItemUID, itemType);
}

// The id is taken by value because the coroutine goes on after its caller has returned; a
// reference to `last` in JudgeInGameAction would dangle after the wait.
Routine UI_InGame::_GoShopWithBuyDetail(std::string strItemID, BagViewItemType onType, int64_t uid) {
    if (IsBagOpen()) co_return;
    Leave();
    co_await Seconds(kLeaveSeconds);
    BagThatReturns()->ShowGotoInShop(strItemID, onType, uid);
}

// The bag is shared, and OpenRodTabAtOnce opens it without setting a callback, so each way out
// from the water sets its own just before showing it.
Ref<ViewTiny_Bag> UI_InGame::BagThatReturns() {
    const Ref<ViewTiny_Bag> bag = ViewTiny_Bag::Instance();
    bag->ActOut = Bind(this, &UI_InGame::_OnShopOut);
    return bag;
}

// The chest, the achievements and the handbook return to this view as they close. The bag may stand over the
// water (a purchase delivered mid-fight opens it, and the fail screen comes up over it): opened over the bag,
// they would bring the view back under it, and the back key would then take the open bag home. So they do
// nothing while the bag is open, as the bag's own ways in.
Routine UI_InGame::GoBox() {
    if (IsBagOpen()) co_return;
    Leave();
    co_await Seconds(kLeaveSeconds);
    GoChestInGame();
}

void UI_InGame::GoChestInGame() {
    const Ref<ViewTiny_Chest> chests = SingleView<ViewTiny_Chest>::Instance();
    // Clears itself so that a chest window opened later from elsewhere does not run this view's
    // return. That comes after _OnShopOut, since it may destroy the captures.
    chests->ActOut = Bind(this, [this, chests] {
        _OnShopOut();
        chests->ActOut = nullptr;
    });
    chests->In();
}

Routine UI_InGame::GoAch() {
    if (IsBagOpen()) co_return;
    Leave();
    co_await Seconds(kLeaveSeconds);
    const Ref<ViewTiny_Achievement> window = SingleView<ViewTiny_Achievement>::Instance();
    SetTopBarPanel(window->GetPanel()->Depth(), true, true);
    window->InitUI();
    co_await NextFrame();
    // The window may go during the frame waited. Its closing callback is not set yet at that
    // point, so the return is run by hand, or the top bar would stay up and the reel away.
    if (!window) {
        OnFullScreenOut();
        co_return;
    }
    window->bFromGameComeIn = false;
    window->m_actDefultOut = Bind(this, &UI_InGame::OnFullScreenOut);
}

Routine UI_InGame::GoHandBook() {
    if (IsBagOpen()) co_return;
    Leave();
    const Ref<UI_FishBook> book = UI_FishBook::Instance();
    // The book keeps this action after it closes, hence the test: when the book is opened while
    // this view is not running, the top bar is left alone.
    book->m_actDefultIn = Bind(this, [this, book] {
        if (RunningByActive()) SetTopBarPanel(book->GetPanel()->Depth(), true, true);
    });
    co_await Seconds(kLeaveSeconds);
    book->Show(false);
    book->m_actDefultOut = Bind(this, &UI_InGame::OnFullScreenOut);
    co_await Seconds(kPageTurnDelay);
    // Asked again after the waits, as the book may have gone or the scene changed meanwhile.
    // During a challenge the book stays on the page it opened with.
    if (book && UISceneManager::IsInGame() && !TUI_WorldSphere::sm_bChallenge)
        book->OnViewToSub(UserInfo::Instance().m_iMapIdx, false, true);
}

// The view outlives its scene, and so may a window's hold on this: a closing at home is none of its business.
void UI_InGame::_OnShopOut() {
    if (!RunningByActive()) return;
    // Both branches must undo this lock. The first does so itself, the second hands it to
    // _OnShopHideAfter, which releases it 0.3 s later. A new branch or an early return has to do
    // the same, or input stays blocked.
    ViewMask::Lock(true);
    FindCameraIfMissing();
    m_actionCtrl->ReEnter();
    // With the line broken the fail screen is still up: it gets the new figures, while the tackle
    // is not reloaded and the reel not brought back on this path.
    if (InGameStateCtrl::GETCurrent() == STATE_INGAME::LineBreaking) {
        m_fail->JudgeRefreshEquipInfo();
        m_fail->RefreshItemInfo();
        m_fail->TryEnableFish(true);
        ViewMask::Lock(false);
    } else {
        _ReCheckEquipInfo();
        m_actionCtrl->ActiveOnReady(true);
        m_actionCtrl->UpdateEquipItem();
        PreStart::GoCoroutine(_OnShopHideAfter(kReturnSeconds));
    }
    RenwuSystemManager::TryMark();
}

void UI_InGame::OnFullScreenOut() {
    // Repeats the test in _OnShopOut, whose early return would not keep the next call from
    // changing the top bar.
    if (!RunningByActive()) return;
    _OnShopOut();
    SetTopBarPanel(kPanelDepth, false, false);
}

// Hosted elsewhere, so that the lock is released also when the view goes meanwhile. In real time, as a lesson
// may have stopped the clock.
Routine UI_InGame::_OnShopHideAfter(float fTime) {
    co_await RealSeconds(fTime);
    if (IsAlive()) ReelActive(true);
    ViewMask::Lock(false);
}

// Empty for other types, for a uid the player does not own and for an id without a table row. The
// cell starts from the table row and is then refreshed from the owned piece.
std::optional<StoreBaseItem> UI_InGame::GetIItem(PropType type) {
    if (type != PropType::PT_Rod && type != PropType::PT_Reel) return std::nullopt;
    const int64_t uid = type == PropType::PT_Rod ? Equipment().m_nRodUID : Equipment().m_nReelUID;
    const GeneralProp* owned = UserInfo::Instance().GetProp(uid);
    const PropData* row = owned ? PropCommon::GetPropItem(type, owned->m_strPropID) : nullptr;
    if (!row) return std::nullopt;
    StoreBaseItem cell(type, row);
    cell.RefreshMyBagItem(*owned);
    return cell;
}

// True means that a dialog is now open and the caller must go no further. IsWornOut has to be
// asked first: it rules out the empty cell that the next test would dereference. Only a rod asks
// for the reel to follow, so the chain ends after the second offer.
bool UI_InGame::TryOfferRepair(PropType type) {
    const std::optional<StoreBaseItem> cell = GetIItem(type);
    if (!IsWornOut(cell) || std::ranges::count(kNeverOfferedRepair, cell->m_strPropID) > 0) return false;
    SetRepIt(*cell, type == PropType::PT_Rod);
    return true;
}

void UI_InGame::SetRepIt(const StoreBaseItem& data, bool bShowReel) {
    const Ref<ViewTiny_ShopBuy> dialog = ViewTiny_ShopBuy::Instantiate();
    dialog->SetIcon(data.m_strTuBiao);
    dialog->SetGrade(data.m_nGrade);
    dialog->SetTitleName("_Shop_Repair");
    dialog->SetGoldPrice(data.m_nAllPriceGoldFix);
    dialog->BtnGroupType(ViewTiny_ShopBuy::BtnTypeWithGroup::OnlyGold);
    // A rod at 3 of 20 reads "3 → 20" in two colours; at 0 the first text changes to the one for
    // no durability.
    dialog->WeXo_RepairContentsText(StoreInfo::GradeColorStr(data.m_nGrade) + data.m_strQuanCheng,
                                    data.m_nNaiJiu == 0 ? "_NaiJiuNotEnough" : "_NaiJiuForCast",
                                    "_NaiJiuWeiXiu",
                                    Format(" [FF0000]{0} [00FFFF]→ {1}", data.m_nNaiJiu, data.m_nMaxNaiJiu));

    // The reel's offer hangs on the dialog being hidden, not on the outcome of the trade.
    dialog->ActHide = Bind(this, [this, bShowReel](Ref<ViewTiny_ShopBuy>) {
        m_actionCtrl->UpdateEquipItem();
        if (bShowReel) StartRoutine(_ShowReel());
    });
    // The item is copied, as the cell in TryOfferRepair is a local that ends long before a button
    // is pressed. Paying leaves the dialog open until the trade answers; another button closes it
    // at once.
    dialog->ActJudge = [data, dialog](ViewTiny_ShopBuy::ButtonType button) {
        if (button == ViewTiny_ShopBuy::ButtonType::UseGold) return Repair(data, dialog);
        dialog->CloseAct();
    };
    dialog->Show();
}

// The reel is looked up afresh after the wait. Going through JudgeInGameAction gives it the lock
// and the tests of a tap, so a worn-out reel in kNeverOfferedRepair leads to the bag and not to an
// offer.
Routine UI_InGame::_ShowReel() {
    co_await Seconds(kSecondOfferDelay);
    if (IsWornOut(GetIItem(PropType::PT_Reel))) JudgeInGameAction(InGameActionEntry::OpenReel);
}

}  // namespace nv
