/*
 * Runs the jewel shop: it fills a card for each pack, lays the server's timed offers over the pay
 * table, and starts the purchase for the build's platform. OnCreate collects the card parts and
 * calls Init, which sets the first-pay panel and has BuildTiers write prices and signs. DecideSign
 * records each running offer's count-down, and OnUpdate refreshes those each second and calls Init
 * again when one runs out. The pay table's rows are shared state: BuildTiers writes offers into
 * them, and the buy methods read them at the tap.
 */
#include "game/shop/windows/ViewTiny_BuyJewel.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Time.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Atlas.h"
#include "game/activities/GameEntryTime.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PayData.h"
#include "game/items/windows/ItemWindows.h"
#include "game/net/GoUtil.h"
#include "game/payment/AppleTrade.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/ListPayActive.h"

namespace nv {
namespace {

// The ActivityType of an offer that cuts the price; DecideSign treats other values as extra
// jewels.
constexpr int kLowersThePrice = 1;
// The count-down's height under the seal: a lowered price's seal carries the old price, and its count-down
// hangs lower.
constexpr const char* kNoSignGlow = "OneOfTwo";
// Shown where the server names a sign that this build does not draw.
constexpr const char* kDefaultSign = "PayDoubleSign";
// The value stored under "FirstPay" at which FirstPayBlock shows the collected mark.
constexpr int kFirstPayCollected = 3;

// The pay type that the shop keeps in the delivery between its own calls.
std::string CurrentPaytype() {
    // Without a delivery object this is empty, which FirstPayBlock treats like a foreign pay type
    // and so leaves the panel as Init set it.
    const Ref<FaHuoXiTong> delivery = FaHuoXiTong::Instance();
    return delivery ? delivery->CurrentPaytype : std::string();
}

// The iOS table keeps no untouched copy: its values as loaded.
std::map<int, std::pair<float, int>>& IosOriginals() {
    static std::map<int, std::pair<float, int>> originals;
    if (originals.empty()) {
        for (const auto& [key, row] : GameData::GetPayDataIos())
            originals[key] = {row->m_iRMB, row->m_iJewel};
    }
    return originals;
}

// A price as a number: 6, 6.5.
std::string PriceText(float price) {
    if (std::floor(price) == price) return Format("{0}", static_cast<long long>(price));
    return Format("{0}", price);
}

bool IsIos() {
    return BetaMode::SDKMode == eSDKMode::C_IOS;
}

DateTime Now() {
    return WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
}

// An empty text from TimeLockPayATY counts as no time left. Both spans must have some: from now to
// the end, and from the start to now.
bool Holds(const ListPayActive& activity, DateTime now) {
    const DateTime start = WexoUtil::StringToDate(activity.start_time);
    const DateTime end = WexoUtil::StringToDate(activity.end_time);
    return !WexoUtil::TimeLockPayATY(end, now).empty() && !WexoUtil::TimeLockPayATY(now, start).empty();
}

}  // namespace

NV_COMPONENT(ViewTiny_BuyJewel);

// Looks an id up among the products of both builds, so one list of offers serves either. An
// unknown id gives -1, which matches no tier in DecideSign.
int ViewTiny_BuyJewel::GetPayTypeId(const std::string& productId) {
    for (int tier = 0; tier < kTiers; ++tier) {
        if (productId == ProductCollection::Product_Jewel(tier)) return tier;
        const PayData* const* ios = GameData::GetPayDataIos().Find(tier);
        if (ios && productId == (*ios)->m_strId) return tier;
    }
    return -1;
}

// Only inside its window, and only once the clock is known: an offer that has not begun, or any offer
// while the server's time is unknown, leaves the table's price and jewels.
const ListPayActive* ViewTiny_BuyJewel::SetPriceCnt(const std::string& productId) {
    if (!GameEntryTime::IsGetNowTime()) return nullptr;
    const DateTime now = Now();
    for (const ListPayActive& activity : UserInfo::Instance().m_ListPayAc) {
        // The first offer that fits wins. The pointer leads into the player's list of offers, so
        // it is for immediate use and must not be kept across a change of that list.
        if (activity.name == productId && Holds(activity, now)) return &activity;
    }
    return nullptr;
}

std::string ViewTiny_BuyJewel::GetProductDescription(const std::string& productId) {
    std::string description = LocalizationFish::Get(productId);
    if (IsIos()) return description;
    // Runs on after a match, so of several offers for one product the last non-empty description
    // stands. With none, the localized text remains.
    for (const ListPayActive& activity : UserInfo::Instance().m_ListPayAc) {
        if (activity.name == productId && !activity.productDescription.empty())
            description = activity.productDescription;
    }
    return description;
}

void ViewTiny_BuyJewel::OnCreate() {
    IView_Tiny::OnCreate();
    // Set before Init, while the window is still being put together.
    Instance = this;
    bDestroyOnClose = true;
    m_lblServerTitle->SetText(LocalizationFish::Get("_ServiceTel"));
    btnClose->onClick.Set(this, [this] { _Close({}); });
    // The template numbers its cards from 1 and the tiers count from 0: Item1 becomes m_tiers[0].
    // The nodes are dereferenced unchecked, so the template must hold every card and child named
    // here.
    for (int i = 0; i < kTiers; ++i) {
        Node& item = *m_goOnlineParent->Find(Format("Item{0}", i + 1));
        Node& button = *item.Find("bgBtn");
        Node& sign = *button.Find("FristPayDoubleSign");
        m_tiers[i] = {.button = OnclickEnhance::Get(button),
                      .glow = button.Find("EffectObj"),
                      .price = button.Find("jewelgiftdes/Price")->GetComponent<Label>(),
                      .jewels = button.Find("jewel/AddCount")->GetComponent<Label>(),
                      .sign = sign.GetComponent<Sprite>(),
                      .extra = sign.Find("ExteralAdd")->GetComponent<Label>(),
                      .timer = sign.Find("countDown/timer")->GetComponent<Label>(),
                      .discount = sign.Find("DisCount")->GetComponent<Label>(),
                      .signGlow = sign.Find("FristPayDoubleSignEff")};
    }
    // Comes last because BuildTiers writes through the parts gathered above.
    Init();
    // A wide screen moves nothing here: the close button rides the frame, which its own fit keeps on a short
    // screen whole, close button and all.
}

// Also called by OnUpdate when an offer runs out, so what it calls must be able to run repeatedly
// on the same cards.
void ViewTiny_BuyJewel::Init() {
    FirstPayBlock(IsIos() ? PayType_IosPay : PayType_Net);
    BuildTiers();
    m_lblCSPhone->SetText(UserInfo::Instance().m_strCSTelephone);
}

void ViewTiny_BuyJewel::FirstPayBlock(const std::string& payType) {
    // The gift activity takes the panel over. This path returns before the pay type is written, so
    // the delivery keeps the one it had.
    if (UserInfo::Instance().IsFullGiftActivity) {
        FirstPayGo_Net->SetActive(false);
        m_goFullGift->SetActive(true);
        return;
    }
    m_goFullGift->SetActive(false);
    // Stored so that Show can pass the same type back in through CurrentPaytype.
    if (const Ref<FaHuoXiTong> delivery = FaHuoXiTong::Instance()) delivery->CurrentPaytype = payType;
    // Any other pay type reloads the signs and leaves the first-pay panel as it is.
    if (payType != PayType_Net && payType != PayType_IosPay) {
        UserInfo::_LoadDoublePay(AllJewelSign::PaySign, true);
        return;
    }
    FirstPayGo_Net->SetActive(true);
    // Hidden while the signs load, then set from the stored state.
    m_goAlreadyCollect->SetActive(false);
    UserInfo::_LoadDoublePay(AllJewelSign::PaySign, true);
    m_goAlreadyCollect->SetActive(KeyValueStore::GetInt("FirstPay") == kFirstPayCollected);
}

// Rebuilds every card from the table. For each row it settles price and jewels first, then the
// labels, then the sign, since the later steps read what the earlier ones wrote.
void ViewTiny_BuyJewel::BuildTiers() {
    // The two lists run in parallel: DecideSign adds one entry to each, so an index means the same
    // offer in both. Clearing one alone would break that.
    m_listTimer.clear();
    m_listReInit.clear();
    const auto& table = IsIos() ? GameData::GetPayDataIos() : GameData::GetPayDataOnline();
    for (int k = 0; k < kTiers; ++k) {
        PayData* const* found = table.Find(k);
        if (!found) continue;
        PayData& row = **found;
        if (const ListPayActive* offer = SetPriceCnt(row.m_strId)) {
            // The offer is written into the table's own row, so the purchase uses it without
            // further lookup. It also means that a row without an offer has to be given its normal
            // values again, as the branches below do.
            row.m_iRMB = offer->price;
            row.m_iJewel = offer->addCount;
        } else if (IsIos()) {
            std::tie(row.m_iRMB, row.m_iJewel) = IosOriginals().at(k);
        } else {
            const PayData& original = **GameData::GetPayDataOnlineOri().Find(k);
            row.m_iRMB = original.m_iRMB;
            row.m_iJewel = original.m_iJewel;
        }
        // The index picks the card, so a row outside 0 to kTiers - 1 is not shown. This check also
        // covers the index that DecideSign uses.
        if (row.m_iIdx < 0 || row.m_iIdx >= kTiers) continue;
        TierParts& parts = m_tiers[row.m_iIdx];
        const PayData& bought = **table.Find(row.m_iIdx);
        // Captures the table's row by reference: a tap pays what the row holds at that moment, and
        // the row has to outlive the button.
        parts.button->onClick.Set(
            this, [this, &bought] { IsIos() ? _OnlineBuy_Ios(bought) : _On_OnlineBuy(bought); });
        // One layout serves both builds here, and has no texts of its own to keep: the iOS packs are written
        // too.
        parts.price->SetText(PriceText(row.m_iRMB));
        parts.jewels->SetText(std::to_string(row.m_iJewel));
        // The new text may have another width, so the table around the price is laid out again.
        if (const Ref<Table> price = parts.price->GetNode().Parent()->GetComponent<Table>())
            price->RepositionLater();
        // Hidden first because DecideSign shows the sign for a running offer but does not hide it
        // when there is none or the clock is unknown.
        parts.sign->GetNode().SetActive(false);
        DecideSign(k);
    }
}

// Expects a tier whose row exists and has a valid index; BuildTiers has checked both before
// calling.
void ViewTiny_BuyJewel::DecideSign(int tier) {
    if (!GameEntryTime::IsGetNowTime()) return;
    const DateTime now = Now();
    const ListPayActive* winner = nullptr;
    for (const ListPayActive& activity : UserInfo::Instance().m_ListPayAc) {
        if (GetPayTypeId(activity.name) != tier) continue;
        if (Holds(activity, now)) {
            winner = &activity;
            break;
        }
    }
    const PayData* row = *(IsIos() ? GameData::GetPayDataIos() : GameData::GetPayDataOnline()).Find(tier);
    TierParts& parts = m_tiers[row->m_iIdx];
    if (!winner) {
        // The sign itself was already hidden by BuildTiers, so just the count-down is left to
        // switch off.
        parts.timer->GetNode().SetActive(false);
        return;
    }
    const DateTime start = WexoUtil::StringToDate(winner->start_time);
    const DateTime end = WexoUtil::StringToDate(winner->end_time);
    parts.timer->GetNode().SetActive(true);
    parts.timer->SetText(WexoUtil::OfferTimeLeft(end, now, true));
    // Stores the card's index, not the tier, because OnUpdate uses it to reach the label in
    // m_tiers.
    m_listTimer.push_back({start, end, row->m_iIdx});
    m_listReInit.push_back(false);

    parts.sign->GetNode().SetActive(true);
    if (Atlas::Find(winner->icon)) {
        parts.sign->SetSprite(winner->icon);
    } else {
        Log::Warning("The offer on {0} names the sign {1}, which is not drawn", winner->name, winner->icon);
        parts.sign->SetSprite(kDefaultSign);
    }
    parts.signGlow->SetActive(winner->icon != kNoSignGlow);
    // The count-down stands in the card's other top corner, whatever the seal says: under the seal it would
    // cover the pack's jewels.
    if (winner->ActivityType == kLowersThePrice) {
        parts.extra->GetNode().SetActive(false);
        parts.discount->GetNode().SetActive(true);
        parts.discount->SetText(LocalizationFish::Get("_PayATY_BasePrice", winner->baseCount));
    } else {
        parts.extra->GetNode().SetActive(true);
        parts.extra->SetText(LocalizationFish::Get("_AnotherGive", winner->baseCount));
        parts.discount->GetNode().SetActive(false);
    }
}

void ViewTiny_BuyJewel::OnUpdate() {
    // The recharge gift takes the first purchase's place while it runs, and gives it back at its end.
    if (m_goFullGift->IsActive() != UserInfo::Instance().IsFullGiftActivity)
        FirstPayBlock(IsIos() ? PayType_IosPay : PayType_Net);
    // The texts count in seconds, so the work below is done about once a second rather than each
    // frame.
    timer -= Time::RealDelta();
    if (timer >= 0) return;
    timer = 1;
    const DateTime now = Now();
    for (std::size_t i = 0; i < m_listTimer.size(); ++i) {
        const std::string left = WexoUtil::OfferTimeLeft(m_listTimer[i].endTime, now, true);
        // An offer with time left gets a new text; an empty text means that it has ended.
        if (!left.empty()) {
            m_tiers[m_listTimer[i].idx].timer->SetText(left);
        } else if (!m_listReInit[i]) {
            m_listReInit[i] = true;
            Init();
            // Init has cleared and refilled the lists that this loop walks, so it must not go on.
            // The cards were all rewritten on the way.
            return;
        }
    }
}

void ViewTiny_BuyJewel::Show(bool isopenfromcallboard) {
    charging = "Jewel";
    GoUtil::ChargingTable(charging, 1);
    isopenfromcallboard_ = isopenfromcallboard;
    ViewEffectCtrl::Show_TinyA1(this);
    // Takes the pay type stored by the delivery, where Init uses the build's own.
    FirstPayBlock(CurrentPaytype());
    isShow = true;
    if (!GameEntryTime::IsGetNowTime()) {
        // The callback captures nothing of the window, so a late answer still just sets the clock.
        // An empty answer leaves the time unknown.
        GoUtil::TryServerTime([](const std::string& now) {
            if (!now.empty()) GameEntryTime::SetNowTime(now);
        });
    }
}

// The chests' ring draws over every popup: the shop hides it over the chests whichever way it came, also
// from the shortage offer, whose closing has just shown it again.
void ViewTiny_BuyJewel::In() {
    IView_Tiny::In();
    if (const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing(); chest && chest->Running())
        chest->Hide3DCamera();
    ItemWindows::Play(UI_SOUND::GoBuyJewel);
    if (FitMode::eFitOption == FitOption::Aspect_High || FitMode::eFitOption == FitOption::Aspect_Higher)
        GetNode().SetLocalY(0);
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
}

// Gives the chests their ring back, the counterpart of the hiding in In.
void ViewTiny_BuyJewel::Out() {
    IView_Tiny::Out();
    if (SingleView<ViewTiny_Chest>::IsLifeOn()) SingleView<ViewTiny_Chest>::Instance()->Show3DCamera(false);
}

void ViewTiny_BuyJewel::CtrlEffObj(bool bActive) {
    for (const TierParts& parts : m_tiers) parts.glow->SetActive(bActive);
}

void ViewTiny_BuyJewel::_Close(Action then) {
    // The exchange marks the window as closing and tells whether it already was. A second call
    // skips sound, callbacks and fade, but still runs its own follow-up.
    if (std::exchange(m_isClosing, true)) return then();
    ItemWindows::Play(UI_SOUND::PublicOut);
    CtrlEffObj(false);
    // Runs only when the daily gift is to be shown; otherwise the action stays set. The exchange
    // empties the member before the call, so the action cannot run a second time.
    if (m_actClose && bShowDailyGift) std::exchange(m_actClose, nullptr)();
    std::exchange(m_actFromBoardClose, nullptr)();
    ViewEffectCtrl::Close_TinyA1(this, std::move(then));
    isShow = false;
    if (TUI_WorldSphere::sm_bChallenge) ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
}

void ViewTiny_BuyJewel::_On_OnlineBuy(const PayData& pData) {
    // A row without an index cannot name its pay type, so the player gets an error instead of a
    // request.
    if (pData.m_iIdx < 0) {
        Log::Warning("The jewel pack {0} has no pay index", pData.m_strId);
        ViewTiny_Common::InstantiateSimple("_PayError_Request");
        return;
    }
    TPayMsg request;
    request.SetProductId(pData.m_strId);
    request.m_nPayType = pData.m_iIdx;
    // Price and jewels come from the row, so an offer that BuildTiers wrote there is what gets
    // requested.
    request.SetBuyRMB(pData.m_iRMB);
    request.m_strProductDesc = GetProductDescription(pData.m_strId);
    request.m_nAddCash = pData.m_iJewel;
    HttpPaymentCtrl::Pay(std::move(request), "");
}

void ViewTiny_BuyJewel::_OnlineBuy_Ios(const PayData& pData) {
    // Ordered by the pack's index and not by price: index 2 is "Jewel_6". The table needs an entry
    // for each index below kTiers.
    static constexpr const char* kIosPayTypes[] = {"Jewel_30", "Jewel_128", "Jewel_6",
                                                   "Jewel_60", "Jewel_328", "Jewel_648"};
    if (pData.m_iIdx < 0 || pData.m_iIdx >= kTiers) return;
    charging = kIosPayTypes[pData.m_iIdx];
    GoUtil::ChargingTable(charging, 2);
    // A development or beta run has no App Store behind it: the tier is delivered at once.
    if (BuildManager::IsEditor() || BetaMode::IsBeta) {
        if (const Ref<AppleTrade> trade = AppleTrade::Instance())
            trade->PayResult_Test(static_cast<IosPayType>(pData.m_iIdx));
        return;
    }
    // Passes on the index alone; the row's price and jewels are not sent along.
    SingleIOSPlugin::ApplePay_Jewel(pData.m_iIdx);
}

}  // namespace nv
