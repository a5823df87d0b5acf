/*
 * Trades jewels for gold, one lot or ten at a time. Each exchange draws its yield first, sends it
 * with the price to MsgManager, and on success shows the yield and calls Record. Record reports
 * the trade, raises the day's count in the store, redraws the offer, informs quests and
 * achievements, and saves last. The discount flags set in In decide both the prices shown and
 * those charged.
 */
#include "game/shop/windows/ViewTiny_BuyGod.h"

#include <array>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/io/KeyValueStore.h"
#include "game/activities/AutumnActivityData.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_promptGold.h"

namespace nv {

namespace {

// By price band. The bands are there to be priced apart; for now all three cost the same.
constexpr std::array<std::string_view, 3> _arrJewelPrice{"10", "10", "10"};  // shown
// Uses the same band index as the shown prices: the label reads that array and PriceOfOne this
// one, so the two must be changed together.
constexpr std::array _arrJewel{10, 10, 10};                                  // charged
constexpr int kPriceInLot = 10;  // of each exchange of ten at once
constexpr int kSalePrice = 8;
constexpr int kManyLots = 10;
constexpr const char* kEvent = "点金功能";

}  // namespace

NV_COMPONENT(ViewTiny_BuyGod);

void ViewTiny_BuyGod::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnOne->onClick.Set(this, &ViewTiny_BuyGod::ExchangeOne);
    m_btnTen->onClick.Set(this, &ViewTiny_BuyGod::ExchangeTen);
    m_btnClose->onClick.Set(this, &ViewTiny_BuyGod::Close);
    key = WexoUtil::SafeDate8(DateTime::Now()) + "god1";
}

void ViewTiny_BuyGod::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
}

// The discount flags must be set before ShowOffer, which takes prices, badges and colours from
// them.
void ViewTiny_BuyGod::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::GoBuyGold);
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    _bDisCount_One |= AutumnActivityData::AO(AutumnActivityData::BGold1);
    _bDisCount_Ten |= AutumnActivityData::AO(AutumnActivityData::BGold10);
    ShowOffer(KeyValueStore::GetInt(key));
}

int ViewTiny_BuyGod::PriceOfOne() const {
    // A discount replaces the band price altogether, so the day's count matters only without one.
    return _bDisCount_One ? kSalePrice : _arrJewel.at(GoldExchange::PriceBand(KeyValueStore::GetInt(key)));
}

// Ten lots cost 100 jewels, or 80 with the discount; the price bands play no part here.
int ViewTiny_BuyGod::PriceOfTen() const {
    return kManyLots * (_bDisCount_Ten ? kSalePrice : kPriceInLot);
}

// The price of one is that of the band in which the day's count was `bandCount`.
void ViewTiny_BuyGod::ShowOffer(int bandCount) {
    WexoUtil::SetText(m_lblExchangeTimes, "Exchange_Times", true, KeyValueStore::GetInt(key));
    m_btnOne->SetText(LocalizationFish::Get("_Gold_ExchangeLots", 1));
    m_btnTen->SetText(LocalizationFish::Get("_Gold_ExchangeLots", kManyLots));
    m_goDiscountOne->SetActive(_bDisCount_One);
    m_goDiscountTen->SetActive(_bDisCount_Ten);
    m_lblJewelCount->SetText(_bDisCount_One
                                 ? Format("{0}", kSalePrice)
                                 : std::string(_arrJewelPrice.at(GoldExchange::PriceBand(bandCount))));
    m_lblJewelCountTen->SetText(Format("{0}", PriceOfTen()));
    if (_bDisCount_One) m_lblJewelCount->SetColor(StoreInfo::colorDiffPlus);
    if (_bDisCount_Ten) m_lblJewelCountTen->SetColor(StoreInfo::colorDiffPlus);
}

void ViewTiny_BuyGod::ExchangeOne() {
    RoleValueCtrl::Instance()->isoneandTen = true;
    DD::L(kEvent, "点金—点击1次");
    // The yield is drawn before the trade because its gold is part of the request. The callback
    // keeps a copy, so the prompt shows the same roll that was paid for.
    const GoldExchange::Yield yield = m_exchange.DrawOne();
    MsgManager::BuyGold(yield.gold, PriceOfOne(), Bind(this, [this, yield] {
                            SingleView<ViewTiny_promptGoldOnce>::Instance()->Show(yield);
                            // PriceOfOne is worked out before Record raises the count, so it still
                            // reads the band in which the lot was charged.
                            Record(1, yield.gold, PriceOfOne());
                        }));
}

void ViewTiny_BuyGod::ExchangeTen() {
    RoleValueCtrl::Instance()->isoneandTen = false;
    DD::L(kEvent, "点金—点击10次");
    const GoldExchange::Yield yield = m_exchange.DrawTen();
    MsgManager::BuyGold(yield.gold, PriceOfTen(), Bind(this, [this, yield] {
                            SingleView<ViewTiny_promptGold>::Instance()->Show(yield);
                            Record(kManyLots, yield.gold, PriceOfTen());
                        }));
}

// Runs after a successful trade. `price` is the total for the exchange, not per lot, and is
// reported as a negative amount: ten lots at full price give -100.
void ViewTiny_BuyGod::Record(int lots, int gold, int price) {
    GoUtil::Money(gold, -price, Format("dianjin-{0}", lots));
    // The old count is kept beside the new one because ShowOffer needs it after an exchange of
    // ten.
    const int before = KeyValueStore::GetInt(key);
    const int today = before + lots;
    KeyValueStore::SetInt(key, today);
    DD::L(kEvent, Format("点金—{0}次成功", lots));
    ShowOffer(lots == 1 ? today : before);  // ten at once keep the band in which they began
    ViewTiny_Upgrade::RefreshIfOpen();
    // The quest receives the day's total, the achievement just the lots of this exchange: after 3
    // lots, ten more send 13 here and 10 below.
    RenwuSystemManager::Instance().UpdateQuest_BuyGold(today);
    AchievementInfo::RefreshAchvPlayGold(lots);
    // The jewels, the gold, the day's count and the quests' progress are kept together, so that a kill can
    // neither undo the exchange nor let its lucky roll be tried again.
    KeyValueStore::Save();
    UserInfo::SaveNow("BuyGold");
}

void ViewTiny_BuyGod::Close() {
    CloseAct();
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
    // In switched the bubble off. It comes back during a challenge, unless the quest window is up
    // and still covers the scene.
    if (TUI_WorldSphere::sm_bChallenge && !SingleView<ViewTiny_Quest>::IsLifeOn(true))
        ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    ViewTiny_Quest::RefreshDailyPageIfOpen();
}

}  // namespace nv
