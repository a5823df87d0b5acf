/*
 * Offers one jewel pack to a player who is short of jewels. Show picks the pack with Recommend,
 * and ShowPack writes its price and jewel count into the online pay row, from which Buy later
 * fills the payment request. An activity on the pack changes those values and adds a countdown
 * that closes the window when it runs out. Closing brings back the fish hidden at opening and runs
 * the action given to Show.
 */
#include "game/shop/windows/ViewTiny_NotEnoughJewel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Format.h"
#include "game/activities/GameEntryTime.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/net/GoUtil.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/ListPayActive.h"
#include "game/shop/UIBuyManager.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"

namespace nv {

namespace {

constexpr int kDepth = 60;
constexpr int kOffered = 1;  // the steps of the charging statistics
constexpr int kPressed = 2;
constexpr int kLowersThePrice = 1;

struct Tier {
    const char* name;
    int payPoint;
    int jewels;
};

// The order by rising jewels matters, because Recommend takes the first pack that is large enough.
// The pay point is not the index: the second entry has pay point 0.
constexpr std::array<Tier, 6> kTiers{{{"Jewel_6", 2, 60},
                                      {"Jewel_30", 0, 350},
                                      {"Jewel_60", 3, 780},
                                      {"Jewel_128", 1, 1800},
                                      {"Jewel_328", 4, 4900},
                                      {"Jewel_648", 5, 12'000}}};
// Bound to the second entry by position, so reordering the table would promote another pack.
constexpr const Tier& kPromotedTier = kTiers[1];

// Without a known current time, no activity counts as running. Both limits are exclusive: at the
// exact start or end time the activity is not running.
bool IsRunning(const ListPayActive& activity) {
    if (!GameEntryTime::IsGetNowTime()) return false;
    const DateTime now = WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
    return WexoUtil::StringToDate(activity.start_time) < now &&
           now < WexoUtil::StringToDate(activity.end_time);
}

// The first fitting entry wins. Recommend asks for an activity whatever its times, while ShowPack
// accepts only a running one.
const ListPayActive* ActivityOf(const Tier& tier, bool onlyRunning) {
    for (const ListPayActive& activity : UserInfo::Instance().m_ListPayAc) {
        if (activity.name != ProductCollection::Product_Jewel(tier.payPoint)) continue;
        if (!onlyRunning || IsRunning(activity)) return &activity;
    }
    return nullptr;
}

// The largest pack when none is enough.
std::size_t Recommend(int missing) {
    // An activity on the promoted pack raises the shortage to at least its own count. If that
    // count is 400, a shortage of 100 becomes 400, the pack of 60 no longer fits and the promoted
    // one is chosen.
    if (const ListPayActive* promotion = ActivityOf(kPromotedTier, false))
        missing = std::max(missing, promotion->addCount);
    // With no activities, a shortage of 50 gives the pack of 60, and 400 gives the one of 780, as
    // 350 is too few.
    for (std::size_t i = 0; i < kTiers.size(); ++i) {
        const ListPayActive* activity = ActivityOf(kTiers[i], false);
        if ((activity ? activity->addCount : kTiers[i].jewels) >= missing) return i;
    }
    return kTiers.size() - 1;
}

// What the payment channel shows of a product: its own text, or that of an offer of the server's on it.
std::string ProductDescription(const std::string& productId) {
    std::string description = LocalizationFish::Get(productId);
    if (BetaMode::SDKMode != eSDKMode::C_One) return description;
    // The loop does not stop at a match, so the last offer with a text for this product decides.
    for (const ListPayActive& activity : UserInfo::Instance().m_ListPayAc) {
        if (!activity.name.empty() && activity.name == productId && !activity.productDescription.empty())
            description = activity.productDescription;
    }
    return description;
}

// The fish of the fail view is drawn over all popups.
void ShowFailFish(bool shown) {
    const Ref<UI_InGame> view = UI_InGame::Existing();
    if (!view || !view->m_fail->RunningByActive()) return;
    // While one of these screens is up, the fish is left as it is, for hiding and showing alike.
    const bool covered = SingleView<ViewTiny_Upgrade>::IsLifeOn(true) || UISceneManager::IsBagOrStore() ||
                         UISceneManager::IsTreasureChest();
    if (!covered) view->m_fail->UpdateFishObj(shown);
}

}  // namespace

NV_COMPONENT(ViewTiny_NotEnoughJewel);

void ViewTiny_NotEnoughJewel::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnReward->onClick.Set(this, &ViewTiny_NotEnoughJewel::Buy);
    m_btnGoStore->onClick.Set(this, &ViewTiny_NotEnoughJewel::GoToStore);
    m_btnClose->onClick.Set(this, [this] { Close(); });
}

void ViewTiny_NotEnoughJewel::Show(int count, Action action) {
    actionOut = std::move(action);
    ShowFailFish(false);
    // The choice must come before ShowPack and ReportCharging, which both read m_tier.
    m_tier = Recommend(count);
    ShowPack();
    ViewEffectCtrl::Show_TinyA1(this);
    ItemWindows::Play(UI_SOUND::PublicIn);
    ReportCharging(kOffered);
}

void ViewTiny_NotEnoughJewel::In() {
    IView_Tiny::In();
    SetPanelDepth(kDepth);
}

// The pay row keeps an activity's values for the delivery, until an offer is made without the activity.
void ViewTiny_NotEnoughJewel::ShowPack() {
    const Tier& tier = kTiers[m_tier];
    const ListPayActive* activity = ActivityOf(tier, true);
    const PayData& original = *GameData::GetPayDataOnlineOri().At(tier.payPoint);
    // A reference into the shared table, so the writes below reach everyone who reads the online
    // rows. The original table supplies the values that undo an earlier activity. Both must have a
    // row for each pay point in kTiers.
    PayData& row = *GameData::GetPayDataOnline().At(tier.payPoint);
    row.m_iRMB = activity ? activity->price : original.m_iRMB;
    row.m_iJewel = activity ? activity->addCount : original.m_iJewel;
    m_lblPrice->SetText(LocalizationFish::Get("Current_Price_Money", row.m_iRMB));
    m_lblCount->SetText(Format("{0:n0}", row.m_iJewel));

    m_goActivity->SetActive(activity != nullptr);
    // Without an activity m_endTime stays empty, and that keeps OnUpdate from running a countdown.
    if (!activity) return;
    const char* bonus = activity->ActivityType == kLowersThePrice ? "_PayATY_BasePrice" : "_AnotherGive";
    WexoUtil::SetText(m_lblOld, bonus, true, activity->baseCount);
    m_endTime = activity->end_time;
    ShowTimeLeft();
}

void ViewTiny_NotEnoughJewel::OnUpdate() {
    if (!m_endTime.empty()) WexoUtil::TimerUtil(timer, 1, {}, [this] { ShowTimeLeft(); });
}

void ViewTiny_NotEnoughJewel::ShowTimeLeft() {
    const DateTime now = WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
    m_lblTimer->SetText(WexoUtil::OfferTimeLeft(WexoUtil::StringToDate(m_endTime), now));
    // An empty text means the offer is over. The closing flag keeps later ticks from closing the
    // window again.
    if (m_lblTimer->Text().empty()) Close();
}

void ViewTiny_NotEnoughJewel::ReportCharging(int step) const {
    // The name is left in a static of the other jewel window, where it remains after this call.
    // The second pack gives "JeweltanchuangJewel_30".
    ViewTiny_BuyJewel::charging = Format("Jeweltanchuang{0}", kTiers[m_tier].name);
    GoUtil::ChargingTable(ViewTiny_BuyJewel::charging, step);
}

void ViewTiny_NotEnoughJewel::Buy() {
    ReportCharging(kPressed);
    const Tier& tier = kTiers[m_tier];
    // Here only the pay point is passed on, not the price or count of the row.
    if (BetaMode::SDKMode == eSDKMode::C_IOS) return SingleIOSPlugin::ApplePay_Jewel(tier.payPoint);

    // The row holds the values of a running offer, which the delivery reads too.
    const PayData& row = *GameData::GetPayDataOnline().At(tier.payPoint);
    TPayMsg request;
    request.SetProductId(row.m_strId);
    request.m_nPayType = tier.payPoint;
    // The price, and the jewel count below, come from the same row that ShowPack put on the
    // labels.
    request.SetBuyRMB(row.m_iRMB);
    request.m_strProductDesc = ProductDescription(row.m_strId);
    request.m_nAddCash = row.m_iJewel;
    HttpPaymentCtrl::Pay(std::move(request), "");
}

void ViewTiny_NotEnoughJewel::GoToStore() {
    // Closing first means that the action given to Show has run before the store opens.
    Close();
    UIBuyManager::ShowChargeUI(BuyType::Jewel);
}

void ViewTiny_NotEnoughJewel::Close(Action afterwards) {
    // A repeated call skips the closing steps but still runs its own follow-up, so that a caller
    // waiting for it is not left hanging.
    if (std::exchange(m_isClosing, true)) return afterwards();
    ItemWindows::Play(UI_SOUND::PublicOut);
    ShowFailFish(true);
    ViewTiny_Upgrade::RefreshIfOpen();
    m_actCloseDef();
    // The follow-up is handed to the closing effect, whereas the action given to Show runs
    // directly after this call.
    ViewEffectCtrl::Close_TinyA1(this, std::move(afterwards));
    actionOut();
}

}  // namespace nv
