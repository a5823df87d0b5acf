/*
 * Walks through CanUseBoardDatas with the shared CurrentBoardQueueIndex. Act_QueueIn waits for its
 * turn and starts the walk, and OpenUIByIndex shows one entry or skips ahead to one that suits the
 * player. Closing callbacks and page buttons then advance the index and call it again. The popup
 * queue stays held through s_queueOut until ReleaseQueue runs it, so a path that ends the walk has
 * to release it and a path that continues must not. The walk's state is static because the window
 * can be destroyed and made again on the way.
 */
#include "game/social/windows/Viewtiny_CallBoard.h"

#include <utility>

#include "engine/io/Bridge.h"
#include "game/activities/Commondata_Activitys.h"
#include "game/activities/windows/ViewTiny_Activity.h"
#include "game/items/windows/ViewTiny_BuyBag.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"
#include "game/rewards/windows/ViewTiny_SignJewel7.h"
#include "game/rewards/windows/ViewTiny_signJewel.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/GiftPurchase.h"
#include "game/shop/GiftStatisPlace.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"
#include "game/social/windows/CallBoardItem.h"

namespace nv {
namespace {

using Code = CallBoardCSProtocal;
using CallBorad_QueueAndData::CanUseBoardDatas;
using CallBorad_QueueAndData::CurrentBoardQueueIndex;

constexpr float kQueueSettle = 0.25f;
constexpr float kTurnDelay = 0.5f;
constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.1f;
constexpr int kChallengeLevel = 7;
constexpr int kExperienceGiftLevel = 20;  // the highest that is offered it
constexpr int kTengLongLevel = 16;        // the first pack below, the second from here
constexpr int kTengLongTwoLevel = 30;

// Entries and button calls carry their codes as plain ints, so they are compared through this
// cast.
bool Is(int code, Code name) {
    return code == static_cast<int>(name);
}

void CloseActivityList() {
    if (SingleView<ViewTiny_Activity>::IsLifeOn()) SingleView<ViewTiny_Activity>::Instance()->Close();
}

void OpenJewelShop(Action onClose) {
    const Ref<ViewTiny_BuyJewel> shop = SingleView<ViewTiny_BuyJewel>::Instance();
    shop->m_actFromBoardClose = std::move(onClose);
    shop->Show(true);
}

// A gift pack that the board offers by itself. Closed unbought, it goes on with the walk.
template <class Pack>
void OfferPack(bool SaveData_UserInfo::* bought) {
    const Ref<Pack> pack = SingleView<Pack>::Instance();
    // The flag is read when the pack closes, not when it opens, so a purchase made inside the pack
    // counts. The index was already advanced before the offer, so it is used as it stands, unlike
    // in MoveOnAndOpen.
    pack->actOut = [bought] {
        if (!(UserInfo::UserData().*bought)) Viewtiny_CallBoard::OpenUIByIndex(CurrentBoardQueueIndex);
    };
    pack->Show(GiftStatisPlace::CallBoradAutoShow, true);
}

}  // namespace

NV_COMPONENT(Viewtiny_CallBoard);

Ref<Viewtiny_CallBoard> Viewtiny_CallBoard::Instance() {
    return SingleView<Viewtiny_CallBoard>::Instance();
}

void Viewtiny_CallBoard::OnCreate() {
    IView_Tiny::OnCreate();
    Bg->SetActive(false);
    TopAndBottomBorder->SetActive(false);
    item->GetNode().SetActive(false);
}

void Viewtiny_CallBoard::SpecialIn() {
    const Ref<Viewtiny_CallBoard> board = Instance();
    // The board waits in the queue switched off; Act_QueueIn switches it on when its turn comes.
    board->GetNode().SetActive(false);
    ViewQueue::Add(board);
}

Routine Viewtiny_CallBoard::Act_QueueIn() {
    // Stored before the first wait, since each way out of this routine ends in ReleaseQueue sooner
    // or later and needs the continuation there.
    s_queueOut = Act_QueueOut;
    if (GetPanel()) GetNode().SetActive(true);
    co_await Seconds(kQueueSettle);
    while (IsAlive() && TinyPanelMgr::QueueSize() >= 1) co_await NextFrame();
    // The window may have been destroyed during the waits. The queue is still released, through
    // static state alone, or the popups behind the board would not get their turn.
    if (!IsAlive()) co_return ReleaseQueue();

    if (PreStart::FirstGuide) co_return OpenUIByIndex(99);  // the list is not made: this ends the walk
    // A board that was shown before, or is to be ignored, closes at once; CloseUI releases the
    // queue through Out_.
    if (!UserInfo::isfirstshowcallboard || CallBorad_QueueAndData::isignore) co_return CloseUI({}, true);
    ViewMask::Lock(false);
    Show();
    UserInfo::isfirstshowcallboard = false;
}

void Viewtiny_CallBoard::Show() {
    CallBorad_QueueAndData::CreatNewListData();
    if (!CanUseBoardDatas.empty()) return OpenUIByIndex(0);

    // Two cases arrive here: no entries at all, which is reported as a failed connection, and
    // entries of which none suits the player, which closes the board without a message.
    if (CallBorad_QueueAndData::CallBoardDatas.empty())
        CommonUIReminder::ShowCommonMark("_Server_ConnectFailed");
    CloseUI({}, true);
    if (UserInfo::Instance().firstInGame) OfferSpecialGift();
}

// ---- The walk

void Viewtiny_CallBoard::OpenUIByIndex(int order) {
    // The next entry is about to open, so presses count again from here.
    s_bTurning = false;
    const int level = UserInfo::UserData().Level();
    const SaveData_UserInfo& save = UserInfo::UserData();
    for (;;) {
        // With 3 entries the valid orders are 0 to 2: order 3 gives 3 < 4 and ends the walk. An
        // empty list ends it at once.
        if (static_cast<int>(CanUseBoardDatas.size()) < order + 1) return EndTheWalk();
        CallBoardItemData& entry = CanUseBoardDatas[order];
        const int code = entry.CurrentUIEnum;

        bool skip = false;
        if (Is(code, Code::ExperienceGift)) {
            skip = save.m_GiftBuy_ExperienceGift || level > kExperienceGiftLevel ||
                   !GiftPurchase::Sells(GiftPurchase::Pack::Trial);
            if (!skip) {
                // The index moves before the pack opens, because the pack's actOut reopens the
                // walk at the index without adding to it. Advancing in both places would pass over
                // an entry.
                ++CurrentBoardQueueIndex;
                return OfferPack<ViewTiny_ExperienceGift>(&SaveData_UserInfo::m_GiftBuy_ExperienceGift);
            }
        } else if (Is(code, Code::TengLongGift)) {
            // The two packs share the levels between them: 15 gets the first, 16 to 30 the second,
            // and 31 neither. One already bought is skipped at any level.
            skip = save.m_bTengLongGift || level >= kTengLongLevel;
            if (!skip) {
                ++CurrentBoardQueueIndex;
                return OfferPack<ViewTiny_TengLongGift>(&SaveData_UserInfo::m_bTengLongGift);
            }
        } else if (Is(code, Code::TengLongTwoGift)) {
            skip = save.m_bTengLongTwoGift || level < kTengLongLevel || level > kTengLongTwoLevel;
            if (!skip) {
                ++CurrentBoardQueueIndex;
                return OfferPack<ViewTiny_TengLongGift>(&SaveData_UserInfo::m_bTengLongTwoGift);
            }
        } else if (!OpenEntry(entry)) {
            // A code without a rule ends the whole walk instead of being skipped, and closing the
            // board releases the queue.
            return Instance()->CloseUI({}, true);
        } else {
            // The index still points at the entry now showing; whatever closes it has to advance
            // the index first.
            return;
        }
        ++CurrentBoardQueueIndex;
        // After a skip the loop follows the shared index and not order + 1, so a caller that
        // starts on a real entry must pass an order equal to the index.
        order = CurrentBoardQueueIndex;
    }
}

bool Viewtiny_CallBoard::OpenEntry(CallBoardItemData& entry) {
    const int code = entry.CurrentUIEnum;
    // This is a range test on the enum's values: the page kinds must stay together between these
    // two, and a code placed among them is shown as a page.
    if (code >= static_cast<int>(Code::TextBtn_One) && code <= static_cast<int>(Code::ImageAndTextBtn_Two)) {
        const Ref<Viewtiny_CallBoard> board = Instance();
        board->Bg->SetActive(true);
        board->TopAndBottomBorder->SetActive(true);
        board->item->Init(entry, Is(code, Code::ImageBtn_One) || Is(code, Code::ImageBtn_Two),
                          Is(entry.NexUIEnum, Code::WeixinNumber));
        board->In_({});
    } else if (Is(code, Code::JewelStore)) {
        OpenJewelShop(&MoveOnAndOpen);
    } else if (Is(code, Code::ActivityList)) {
        const Ref<ViewTiny_Activity> list = SingleView<ViewTiny_Activity>::Instance();
        // Set before the list is shown, so that closing it leads back into the walk.
        list->m_actFromBoardClose = &MoveOnAndOpen;
        list->Show(true);
    } else if (Is(code, Code::DailyReward30)) {
        SingleView<ViewTiny_signJewel>::Instance()->In();
        CloseActivityList();
    } else if (Is(code, Code::BuyBagHalfPrice)) {
        SingleView<ViewTiny_BuyBag>::Instance()->OnShow();
        CloseActivityList();
    } else if (Is(code, Code::DailyReward7)) {
        SingleView<ViewTiny_SignJewel7>::Instance()->In();
        CloseActivityList();
    } else {
        return false;
    }
    return true;
}

// The closing callback of windows opened from the board. The index still names the entry that was
// left, so it is advanced before the next one opens.
void Viewtiny_CallBoard::MoveOnAndOpen() {
    ++CurrentBoardQueueIndex;
    OpenUIByIndex(CurrentBoardQueueIndex);
}

Routine Viewtiny_CallBoard::OpenLater(int order) {
    // The half second lets the 0.1 second closing effect finish before the next page opens. The
    // routine is static and takes the order by value, so it does not depend on the window during
    // the wait.
    co_await Seconds(kTurnDelay);
    OpenUIByIndex(order);
}

// The entries have run out: the queue of popups moves on, and the board goes.
void Viewtiny_CallBoard::EndTheWalk() {
    s_bTurning = false;
    ReleaseQueue();
    if (UserInfo::Instance().firstInGame) OfferSpecialGift();
    // Only a board that still exists is closed; the walk can end after its window has gone.
    if (const Ref<Viewtiny_CallBoard> board = SingleView<Viewtiny_CallBoard>::Existing())
        board->CloseUI({}, true);
}

void Viewtiny_CallBoard::OfferSpecialGift() {
    if (!PreStart::FirstGuide && !ViewTiny_LevelUp::qiangzhiyindao6 && UI_HouseMenu::Instance)
        UI_HouseMenu::Instance->SpecliGiftShow(true);
    // Cleared even when the conditions above held the gift back, so the offer gets a single
    // chance.
    UserInfo::Instance().firstInGame = false;
}

void Viewtiny_CallBoard::ReleaseQueue() {
    // The slot is emptied before the continuation runs, so the continuation runs once at most.
    // EndTheWalk releases and then closes the board, which releases again; that second call finds
    // an empty Action, so an empty one has to stay callable.
    std::exchange(s_queueOut, nullptr)();
}

// Claims the turn for one press. A second press during the delay or the closing effect gets false
// and must do nothing, or the index would advance twice and an entry would be lost.
bool Viewtiny_CallBoard::BeginTurn() {
    if (s_bTurning) return false;
    s_bTurning = true;
    return true;
}

// ---- Opening and closing

void Viewtiny_CallBoard::In_(Action act) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    b_in = true;
    GetNode().Find("Panel/veil")->SetActive(true);
    if (Running()) return act();  // the next page of the same showing
    ViewEffectCtrl::Show_TinyA1(this, std::move(act), kInSeconds);
}

// Closing this way gives the queue up. Handlers that continue the walk call Close_TinyA1
// themselves to keep it.
void Viewtiny_CallBoard::Out_(Action act) {
    ReleaseQueue();
    b_in = false;
    ViewEffectCtrl::Close_TinyA1(this, std::move(act), kOutSeconds);
}

void Viewtiny_CallBoard::CloseUI(Action act, bool destroy) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    bDestroyOnClose = destroy;
    Out_(std::move(act));
}

void Viewtiny_CallBoard::OnTinyEscape() {
    if (!BeginTurn()) return;
    // Turns the page as OnPageClose does, but starts no closing effect here.
    ++CurrentBoardQueueIndex;
    PreStart::GoCoroutine(OpenLater(CurrentBoardQueueIndex));
}

// ---- The page buttons. A window that the board hands over to keeps the queue until the walk goes on; a
// button that leads away from it ends the walk.

void Viewtiny_CallBoard::OnPageClose() {
    if (!BeginTurn()) return;
    ++CurrentBoardQueueIndex;
    PreStart::GoCoroutine(OpenLater(CurrentBoardQueueIndex));
    // The window is kept because the next entry may be another page of the board.
    bDestroyOnClose = false;
    b_in = false;
    ViewEffectCtrl::Close_TinyA1(this, {}, kOutSeconds);
}

void Viewtiny_CallBoard::OnSpecial(int buttonCode) {
    if (!BeginTurn()) return;
    if (Is(buttonCode, Code::GoStore)) buttonCode = static_cast<int>(Code::JewelStore);
    // Below level 7 the challenge only shows a message and the walk goes on, so it counts as a
    // hand-over: level 6 keeps the queue, level 7 releases it and leaves the board.
    const bool handsOver =
        Is(buttonCode, Code::JewelStore) || Is(buttonCode, Code::GoChest) ||
        (Is(buttonCode, Code::GoChallenge) && UserInfo::UserData().Level() < kChallengeLevel);
    // Runs as the closing effect's callback, so the code is captured by value.
    const auto then = [buttonCode] {
        if (Is(buttonCode, Code::JewelStore)) return OpenJewelShop(&MoveOnAndOpen);
        if (Is(buttonCode, Code::GoChallenge)) {
            if (UserInfo::UserData().Level() >= kChallengeLevel) return UI_HouseMenu::Instance->_Challenge();
            CommonUIReminder::ShowCommonMark("_Level_Open", "", {}, kChallengeLevel);
            // No window opens in this case and so none will call back; the walk has to be
            // continued here.
            return MoveOnAndOpen();
        }
        if (Is(buttonCode, Code::GoFishing)) return UI_HouseMenu::Instance->_GoFishing();
        if (Is(buttonCode, Code::GoChest)) {
            // The callback has to be in place before m_delChest is called on the next line.
            SingleView<ViewTiny_Chest>::Instance()->m_actFromBoardClose = &MoveOnAndOpen;
            UI_HouseMenu::Instance->m_delChest();
        }
    };
    if (!handsOver) ReleaseQueue();
    bDestroyOnClose = !handsOver;
    b_in = false;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this, then, kOutSeconds);
}

// Handles a page's return button in the same pattern as OnSpecial: claim the turn, decide whether
// the walk keeps the queue, then close and act in the callback. A special return counts as a
// hand-over whatever its code.
void Viewtiny_CallBoard::OnReturn(int buttonCode, bool isspecialreturn) {
    if (!BeginTurn()) return;
    if (Is(buttonCode, Code::GoStore)) buttonCode = static_cast<int>(Code::JewelStore);
    const bool handsOver = Is(buttonCode, Code::JewelStore) || Is(buttonCode, Code::ActivityList) ||
                           Is(buttonCode, Code::Null) || isspecialreturn;
    // The address is taken from the item now, so the callback need not reach into a board that may
    // be on its way out.
    const auto then = [buttonCode, url = item->Mydata.WebUrl] {
        if (Is(buttonCode, Code::FirstPayGift))
            return SingleView<ViewTiny_TyrantGift>::Instance()->Show(GiftStatisPlace::CallBoradAutoShow,
                                                                     true);
        if (Is(buttonCode, Code::JewelStore)) return OpenJewelShop(&MoveOnAndOpen);
        if (Is(buttonCode, Code::ActivityList)) {
            const Ref<ViewTiny_Activity> list = SingleView<ViewTiny_Activity>::Instance();
            list->m_actFromBoardClose = &MoveOnAndOpen;
            return list->Show(true);
        }
        if (Is(buttonCode, Code::WeixinNumber)) return Instance()->specialIn();
        if (Is(buttonCode, Code::GoUrl)) {
            if (url && !url->empty()) Device::OpenUrl(*url);
            return;
        }
        if (Is(buttonCode, Code::LuckyWheel)) {
            SingleView<ViewTiny_FortuneWheel>::Instance()->In();
            return CloseActivityList();
        }
        // A button without a destination simply turns to the next entry.
        if (Is(buttonCode, Code::Null)) return MoveOnAndOpen();
    };
    if (!handsOver) ReleaseQueue();
    bDestroyOnClose = !isspecialreturn && !handsOver;
    b_in = false;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this, then, kOutSeconds);
}

// ---- The public account's page

void Viewtiny_CallBoard::specialIn() {
    In_({});
    CallBoardItemData page;
    page.Picture_Name = Commondata_Activitys::JewelActivityName;
    page.CurrentUIEnum = static_cast<int>(Code::ImageBtn_One);
    page.Button_Name_1 = LocalizationFish::Get("_Copy_PublicNum");
    item->Init(page, true, false);
}

}  // namespace nv
