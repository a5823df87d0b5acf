#include "game/payment/FaHuoXiTong.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/activities/AutumnActivityData.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PropData.h"
#include "game/items/BagViewItemType.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/net/GoUtil.h"
#include "game/payment/DeliveredOrders.h"
#include "game/payment/ProductCollection.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/rewards/S_Reward.h"
#include "game/rewards/windows/GetRewardAnimation.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/CouponQuanData.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_GiftStore.h"
#include "game/shop/windows/ViewTiny_NewHandGift.h"
#include "game/shop/windows/ViewTiny_NotEnoughJewel.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"
#include "game/social/CallBoardItemData.h"
#include "game/social/windows/Viewtiny_CallBoard.h"

namespace nv {

NV_COMPONENT(FaHuoXiTong);

namespace {

constexpr int kNoItem = -9999;
constexpr float kCouponFlight = 2.5f;
constexpr float kServiceWait = 5;
constexpr int kPercent = 100;
constexpr const char* kFirstCoupon = "Coupon_box_0001";
constexpr const char* kSecondCoupon = "Coupon_box_0002";

using Lines = std::vector<ViewTiny_CDKShow::exchangeitem>;

bool IsOneOf(const std::string& id, std::initializer_list<const std::string*> products) {
    return std::ranges::any_of(
        products, [&](const std::string* product) { return !product->empty() && id == *product; });
}

// "test_gift_Tenglong_ol" is "gift_Tenglong_ol".
std::string WithoutTestPrefix(std::string id) {
    if (!id.starts_with("test")) return id;
    const std::size_t underscore = id.find('_');
    return underscore == std::string::npos ? id : id.substr(underscore + 1);
}

bool IsDelivered(const std::string& orderId) {
    return DeliveredOrders::Holds(orderId);
}

// The fishing scene's view, while the player is at the water: the view itself outlives the scene.
Ref<UI_InGame> ViewAtTheWater() {
    return UISceneManager::IsInGame() ? UI_InGame::Existing() : nullptr;
}

// Away from the water, the bag opens only where it can close again: at home when no other window holds the
// top bar (home opens one window at a time). Over the handbook, the chest or the place list, the bag's
// closing would hand the bar back to home and leave that window with no way out; in the aquarium, it would
// leave the bar on the closed bag. There the dialog closes without the bag; the items are in it.
bool MayOpenTheBagHere() {
    return SingleView<ViewTiny_Bag>::IsLifeOn(true) ||
           (UISceneManager::IsInMain() && ViewInner_CommonTop::IsInMain());
}

void RefreshFishingGifts() {
    if (UISceneManager::IsInGame()) ViewInner_InGameAction::Instance()->UpdateGiftState();
}

void ShowJewels(const Lines& lines, const std::string& id) {
    if (id == ProductCollection::Product_Jewel(0)) SingleView<ViewTiny_NotEnoughJewel>::TryKill();
    if (const Ref<ViewTiny_BuyJewel> shop = SingleView<ViewTiny_BuyJewel>::Existing())
        shop->CtrlEffObj(false);
    const Ref<ViewTiny_CDKShow> received = SingleView<ViewTiny_CDKShow>::New();
    received->SetTitleOnPayment(true);
    received->Show(lines, [] {}, id, [] {});
}

// The gift windows mark what was bought, refresh and close; the flags set here are saved with the grant.
// Tells whether the call board opened the window.
bool EndGiftWindow(const std::string& id) {
    SaveData_UserInfo& data = UserInfo::UserData();
    bool fromCallBoard = false;
    if (id == ProductCollection::Product_NewHandGift()) {
        ViewTiny_TyrantGift::End(fromCallBoard);
        RefreshFishingGifts();
    } else if (id == ProductCollection::Product_Gift_TengLong() ||
               id == ProductCollection::Product_Gift_TengLongTwo()) {
        (id == ProductCollection::Product_Gift_TengLong() ? data.m_bTengLongGift : data.m_bTengLongTwoGift) =
            true;
        ViewTiny_TengLongGift::End(fromCallBoard, "");
    } else {
        ViewTiny_FailedChest::End(fromCallBoard);
    }
    return fromCallBoard;
}

void TakeTheTryGiftOffTheGlobe() {
    if (!UISceneManager::IsInMain()) return;
    const Ref<TUI_WorldSphere> globe = TUI_WorldSphere::Instance();
    std::erase(globe->m_TmGiftArr, Ref<Node>(&globe->m_btnTryGift->GetNode()));
}

bool IsFailGift(const std::string& id) {
    return IsOneOf(id,
                   {&ProductCollection::Product_Jewel_Shibai1(), &ProductCollection::Product_Jewel_Shibai16(),
                    &ProductCollection::Product_Jewel_Shibai31()});
}

void ShowGift(const std::string& id, const std::vector<RewardItem>& rewards, bool fromCallBoard) {
    SaveData_UserInfo& data = UserInfo::UserData();
    if (id == ProductCollection::Product_Jewel_Shibai1()) {
        data.m_bGiftBuy_GameFail_1 = true;
        if (AutumnActivityData::AO("AutumnDrop")) {
            FaHuoXiTong::FailChestCouponReward(rewards, fromCallBoard);
        } else {
            FaHuoXiTong::SetCommonText(rewards, fromCallBoard);
        }
        if (TUI_WorldSphere::sm_bChallenge) {
            const Ref<UI_InGame> game = UI_InGame::Existing();
            if (!game || !game->m_fail->RunningByActive())
                SingleView<ViewTiny_TiggerStartFishShow>::TryKill();
        }
    } else if (IsFailGift(id)) {
        FaHuoXiTong::SetCommonText(rewards, fromCallBoard);
        (id == ProductCollection::Product_Jewel_Shibai16() ? data.m_bGiftBuy_GameFail_16
                                                           : data.m_bGiftBuy_GameFail_31) = true;
        TakeTheTryGiftOffTheGlobe();
    } else {
        FaHuoXiTong::SetCommonText(rewards, fromCallBoard);
    }
    if (IsFailGift(id)) RefreshFishingGifts();
}

// Shows the product; false for one that grants nothing, which is then not delivered.
bool Show(const std::string& id, const Lines& lines, const std::vector<RewardItem>& rewards) {
    if (IsOneOf(
            id,
            {&ProductCollection::Product_NewHandGift(), &ProductCollection::Product_Jewel_Shibai1(),
             &ProductCollection::Product_Jewel_Shibai16(), &ProductCollection::Product_Jewel_Shibai31(),
             &ProductCollection::Product_Gift_TengLong(), &ProductCollection::Product_Gift_TengLongTwo()})) {
        if (rewards.empty()) return false;
        ShowGift(id, rewards, EndGiftWindow(id));
        if (DebugSwitch::PayLog) Log::Info("发货. productId:{}", id);
        return true;
    }
    if (id.find(ProductCollection::Product_Net_Config) != std::string::npos) {
        if (rewards.empty()) return false;  // the pack is not in the feed yet, or no more
        SingleView<ViewTiny_GiftStore>::TryKill();
        FaHuoXiTong::SetCommonText(rewards, false);
        return true;
    }
    if (ProductCollection::CheckProductId(id)) {
        if (rewards.empty()) return false;
        ShowJewels(lines, id);
        if (DebugSwitch::PayLog) Log::Info("发货. productId:{}", id);
        return true;
    }
    // The fireworks have been counted on by the product rules; they are saved with the order below.
    if (ProductCollection::FireWorksIn(id) > 0) return true;
    if (DebugSwitch::PayLog) Log::Warning("发货 . productId wei kong{}", id);
    return false;
}

// The goods of an order and the lines that show them: those that the order server kept of its sale, where it
// did, else the product's of now. The product's rules are read either way, for the marks that a purchase of
// it sets (a pack's first double): an offer or a pack may have changed or ended since the sale.
void ReadSale(const std::string& id, const SoldOrder& sold, Lines& lines, std::vector<RewardItem>& rewards) {
    ProductCollection::ParsePaymentInfo(id, lines, rewards);
    if (!sold.goods) return;
    rewards = *sold.goods;
    if (lines.empty()) return;  // a gift's window shows its goods from the rewards
    lines.clear();
    for (const RewardItem& reward : rewards) lines.push_back({reward.m_strItemId, reward.m_iCount});
}

// What the order counts toward the totals that a purchase feeds: its price paid, where the server told it.
int YuanPaid(const std::string& id, const SoldOrder& sold) {
    return sold.yuan > 0 ? sold.yuan : static_cast<int>(ProductCollection::PriceOf(id));
}

void RecordDelivery(const std::string& orderId, const std::string& product) {
    SaveData_UserInfo& data = UserInfo::UserData();
    data.m_listDeliveredOrders.push_back(orderId);
    data.m_listDeliveredProducts.emplace_back(orderId, product);
}

// The marks of a gift that is sold once, as its window sets them when it is bought.
void MarkBought(const std::string& id) {
    SaveData_UserInfo& data = UserInfo::UserData();
    if (id == ProductCollection::Product_NewHandGift()) data.m_GiftBuy_FristGift = true;
    if (id == ProductCollection::Product_Gift_TengLong()) data.m_bTengLongGift = true;
    if (id == ProductCollection::Product_Gift_TengLongTwo()) data.m_bTengLongTwoGift = true;
    if (IsFailGift(id)) data.m_bGiftBuy_GameFail_1 = true;
    if (id == ProductCollection::Product_Jewel_Shibai16()) data.m_bGiftBuy_GameFail_16 = true;
    if (id == ProductCollection::Product_Jewel_Shibai31()) data.m_bGiftBuy_GameFail_31 = true;
}

// A pack that another copy of the player bought is offered here no more: the window that still offers it
// closes, and the gift buttons follow the marks.
template <class Window>
void CloseOffer() {
    if (SingleView<Window>::IsLifeOn(true)) SingleView<Window>::Instance()->Close();
}

// As the window's own end after a purchase: the first day's offer is made no more, and the globe's try-gift
// button goes with the later fail gifts.
void OfferNoMore(const std::string& id) {
    if (!ProductCollection::SoldOnce(id)) return;
    if (id == ProductCollection::Product_NewHandGift()) {
        CloseOffer<ViewTiny_TyrantGift>();
        CloseOffer<ViewTiny_NewHandGift>();
    } else if (IsFailGift(id)) {
        CloseOffer<ViewTiny_FailedChest>();
    } else {
        CloseOffer<ViewTiny_TengLongGift>();
    }
    UserInfo::Instance().firstInGame = false;
    if (id != ProductCollection::Product_Jewel_Shibai1() && IsFailGift(id)) TakeTheTryGiftOffTheGlobe();
    GiftPackWindow::RefreshGiftButtons();
}

void ReportMoney(const std::vector<RewardItem>& rewards) {
    int gold = 0;
    int jewels = 0;
    for (const RewardItem& reward : rewards) {
        if (reward.m_strItemId == ProductCollection::kGoldItem) gold += reward.m_iCount;
        if (reward.m_strItemId == ProductCollection::kJewelItem) jewels += reward.m_iCount;
    }
    GoUtil::Money(gold, jewels, rewards.size() >= 2 ? "RmbBuyGift" : "RmbBuyJewel");
}

// A bought item's place in the bag, to scroll to.
void ScrollToFirst(const std::vector<RewardItem>& rewards) {
    if (rewards.empty()) return;
    SingleView<ViewTiny_Bag>::Instance()->MoveItemGo(
        FaHuoXiTong::GetBuyFirstItemIdx(rewards.front().m_strItemId) - 1);
}

// The walk through the board goes on where the gift interrupted it.
void ReopenCallBoard() {
    Viewtiny_CallBoard::OpenUIByIndex(CallBorad_QueueAndData::CurrentBoardQueueIndex);
}

void AfterBag(const std::vector<RewardItem>& rewards, bool yes, bool fromCallBoard,
              Ref<ViewTiny_Common> dialog) {
    dialog->Hide();
    const Ref<UI_InGame> game = ViewAtTheWater();
    const bool failShowing = game && game->m_fail->RunningByActive();
    if (yes) {
        const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Instance();
        if (game) {
            PreStart::GoCoroutine(game->_GoShopWithMyBag(kNoItem, BagViewItemType::All));
        } else if (MayOpenTheBagHere()) {
            bag->ShowGotoInMy(kNoItem, BagViewItemType::All);
        }
        bag->m_actInEnter = [rewards] { ScrollToFirst(rewards); };
        // The call board walks at home. At the water the bag is the fishing view's, whose own close action
        // brings back the reel and the bar; the packs that the action bar offers count as the board's too.
        if (fromCallBoard && !game) bag->ActOut = [] { ReopenCallBoard(); };
        if (UserInfo::Instance().m_bGiftOut && failShowing)
            bag->m_actGiftOut = [fail = Ref<ViewInGame_FailV2>(game->m_fail.Get())] {
                if (fail) fail->_GiftOut();
            };
        return;
    }
    if (failShowing) game->m_fail->UpdateFishObj(true);
    if (UserInfo::Instance().m_bGiftOut && failShowing) game->m_fail->_GiftOut();
    if (fromCallBoard) ReopenCallBoard();
}

void Equip(const std::vector<RewardItem>& rewards, Ref<ViewTiny_Common> dialog, bool fromCallBoard) {
    SingleView<ViewTiny_Bag>::Instance()->m_actInEnter = [rewards] { ScrollToFirst(rewards); };
    dialog->Hide();
    for (const RewardItem& reward : rewards) {
        const bool other = PropCommon::IsExistProp(PropType::PT_Other, reward.m_strItemId);
        const bool drink = PropCommon::IsExistProp(PropType::PT_Drug, reward.m_strItemId);
        if (other && !drink) continue;
        const int64_t uid = FaHuoXiTong::GetBuyItemUidSp(reward.m_strItemId);
        if (uid == kNoItem) continue;
        // Equipping a drink that is on takes it off: a second pack's drink joins the stack that is on
        // already, and stays on.
        if (drink && UserInfo::Instance().IsEquipOn(BagViewItemType::Etc, uid)) continue;
        UserInfo::Instance().EquipItem(uid);
    }
    // The totals follow the new set at once, and tell the panels that show them: home's stat bar stands
    // open beneath, where nothing else would ask for them before the bag opens.
    EquipInfo::GetCurEquip();
    if (const Ref<UI_InGame> game = ViewAtTheWater()) {
        ViewInner_InGameAction::Instance()->UpdateGiftState();
        ViewInner_InGameAction::Refresh(true);
        if (game->m_fail->RunningByActive()) {
            game->m_fail->UpdateFishObj(true);
            game->m_fail->_GiftOut();
        }
    } else if (UISceneManager::IsInMain() && !fromCallBoard) {
        TUI_WorldSphere::Instance()->BuyGoFishing();
    }
    if (fromCallBoard) ReopenCallBoard();
}

}  // namespace

void FaHuoXiTong::LoadPayData() {
    std::vector<std::string> ids;
    for (const auto& [index, pack] : GameData::GetPayDataOnline()) ids.push_back(pack->m_strId);
    ids.insert(ids.end(), {"gift_NewHandGift_ol", "gift_failed_1_ol", "gift_failed_16_ol",
                           "gift_failed_31_ol", "gift_Tenglong_ol", "gift_TenglongTwo_ol"});
    ProductCollection::InitOnline(ids);
}

FaHuoXiTong::Outcome FaHuoXiTong::GivePayResultNow(std::string strProductId, const std::string& orderid,
                                                   const SoldOrder& sold) {
    const std::string id = WithoutTestPrefix(std::move(strProductId));
    ViewMask::Lock(false);
    if (_instance) _instance->CloseWaitService();
    if (IsDelivered(orderid)) {
        Log::Info("order {} was delivered before", orderid);
        return Outcome::AlreadyGranted;
    }

    {
        // What the grant changes on the way (a gift's rod evolved in place, a gift window's end) reaches the
        // disk only in the one save below, with the order's record.
        const UserInfo::SavesHeld oneSave;
        Lines lines;
        std::vector<RewardItem> rewards;
        ReadSale(id, sold, lines, rewards);
        if (!Show(id, lines, rewards)) return Outcome::Nothing;

        // The recharge gift's count is the purchase's too, so it goes into the same save as the grant.
        GoUtil::Pay(sold.yuan > 0 ? static_cast<float>(sold.yuan) : ProductCollection::PriceOf(id), id);
        S_Reward::Judge(rewards);
        UserInfo::Instance().FullGive(YuanPaid(id, sold), sold.gift);
        if (!orderid.empty()) RecordDelivery(orderid, id);
        ReportMoney(rewards);
    }
    const bool saved = UserInfo::SaveNow("FaHuo");
    AchievementInfo::RefreshAchvPayMoney();
    return saved ? Outcome::Granted : Outcome::NotSaved;
}

bool FaHuoXiTong::Restore(const std::string& strProductId, const std::string& orderId,
                          const SoldOrder& sold) {
    const std::string id = WithoutTestPrefix(strProductId);
    if (IsDelivered(orderId)) return false;
    const UserInfo::SavesHeld intoTheCallersSave;
    Lines lines;
    std::vector<RewardItem> rewards;
    ReadSale(id, sold, lines, rewards);
    if (rewards.empty() && ProductCollection::FireWorksIn(id) <= 0) {
        Log::Warning("order {} of {} grants nothing now, and is not restored", orderId, id);
        return false;
    }
    MarkBought(id);
    OfferNoMore(id);
    S_Reward::Judge(rewards);
    UserInfo::Instance().FullGive(YuanPaid(id, sold), sold.gift);
    AchievementInfo::RefreshAchvPayMoney();
    RecordDelivery(orderId, id);
    Log::Info("order {} of {}, delivered in the copy not kept, is restored in the one kept", orderId, id);
    return true;
}

bool FaHuoXiTong::IsBought(const std::string& strProductId) {
    const std::string id = WithoutTestPrefix(strProductId);
    const SaveData_UserInfo& data = UserInfo::UserData();
    if (id == ProductCollection::Product_NewHandGift()) return data.m_GiftBuy_FristGift;
    if (id == ProductCollection::Product_Gift_TengLong()) return data.m_bTengLongGift;
    if (id == ProductCollection::Product_Gift_TengLongTwo()) return data.m_bTengLongTwoGift;
    if (id == ProductCollection::Product_Jewel_Shibai1()) return data.m_bGiftBuy_GameFail_1;
    if (id == ProductCollection::Product_Jewel_Shibai16()) return data.m_bGiftBuy_GameFail_16;
    if (id == ProductCollection::Product_Jewel_Shibai31()) return data.m_bGiftBuy_GameFail_31;
    return false;
}

Routine FaHuoXiTong::GivePayResult(std::string strProductId, std::string orderid) {
    GivePayResultNow(std::move(strProductId), orderid);
    co_await NextFrame();
}

void FaHuoXiTong::DanjiFahuo(std::string strProductId) {
    StartRoutine(GivePayResult(std::move(strProductId), ""));
}

void FaHuoXiTong::SetCommonText(std::vector<RewardItem> listRewardItem, bool bFromCallBoard) {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->m_btnA->GetNode().SetActive(false);
    dialog->m_btnAquaA->GetNode().SetActive(true);
    dialog->m_btnAquaB->GetNode().SetActive(true);
    dialog->TitleText("_BuyComplete");
    dialog->ContentText("_Gift_BuySuc");
    dialog->AquaBtnLeftText("_Key_Equipment");
    dialog->AquaBtnRightText("_Bag_Goto");
    dialog->ActAquaJudge = [listRewardItem, bFromCallBoard](Ref<ViewTiny_Common> self) {
        Equip(listRewardItem, self, bFromCallBoard);
    };
    dialog->ActJudge1 = [listRewardItem, bFromCallBoard](Ref<ViewTiny_Common> self, bool yes) {
        AfterBag(listRewardItem, yes, bFromCallBoard, self);
    };
    dialog->Show();
}

void FaHuoXiTong::FailChestCouponReward(std::vector<RewardItem> listRewardItem, bool bFromCallBoard) {
    bool won = false;
    const auto award = [&](const char* coupon) {
        GetRewardAnimation::ShowRewardAnitmation(1, RewardType_::Bag, RewardSource::ChestBox, coupon);
        UserInfo::Instance().CouponBoxSaveAndCtrl(UserInfo::Instance().MakeCoupon(coupon));
        won = true;
    };
    if (Random::Range(0, kPercent) < GiftPriceData::FGC100()) award(kFirstCoupon);
    const int second = Random::Range(0, kPercent);
    if (!won && second < GiftPriceData::FGC200()) award(kSecondCoupon);
    if (!won) return SetCommonText(std::move(listRewardItem), bFromCallBoard);
    if (_instance) _instance->StartRoutine(_instance->showAnim(std::move(listRewardItem), bFromCallBoard));
}

Routine FaHuoXiTong::showAnim(std::vector<RewardItem> listRewardItem, bool bFromCallBoard) {
    co_await Seconds(kCouponFlight);
    SetCommonText(std::move(listRewardItem), bFromCallBoard);
}

Routine FaHuoXiTong::_WaitService(float /*waitTime*/) {
    ViewMask::LockCircle(true);
    co_await Seconds(kServiceWait);
    ViewMask::LockCircle(false);
    _viewWaitService = ViewTiny_Common::InstantiateSimple(LocalizationFish::Get("_Pay_SucWaitGive"),
                                                          Bind(this, [this] { _viewWaitService = nullptr; }));
    _viewWaitService->Btn1Text("_IGotIt");
}

void FaHuoXiTong::CloseWaitService() {
    if (m_waitService.IsDone()) return;
    m_waitService.Stop();
    ViewMask::LockCircle(false);
    if (_viewWaitService) _viewWaitService->Hide();
}

void FaHuoXiTong::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void FaHuoXiTong::SaveUnionGift() {
    GoUtil::TryServerTime([](const std::string& text) {
        UserInfo::Instance().SaveUnionGift(0, WexoUtil::StringToDate(text).Month());
    });
}

int64_t FaHuoXiTong::GetBuyItemUidSp(const std::string& itemId) {
    int64_t uid = kNoItem;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == itemId) uid = item.m_nPropUID;
    }
    return uid;
}

int FaHuoXiTong::GetBuyFirstItemIdx(const std::string& itemId) {
    const bool listed = PropCommon::TryType(itemId) != PropType::PT_Other;
    int counter = 0;
    int found = 0;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (listed) ++counter;
        if (item.m_strPropID == itemId) found = counter;
    }
    return found;
}

}  // namespace nv
