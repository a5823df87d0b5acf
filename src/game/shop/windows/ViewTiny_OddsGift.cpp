/*
 * Makes a one-time offer by chance, counts it down and sells its goods for jewels. OddsChance is
 * the gate: it either leaves by Out or writes the offer's end and flag into the player's data and
 * shows the window. In fills the window from one gift row, and OnUpdate measures the time left
 * against the stored end. The close button and a finished purchase both end in CloseStep. In the
 * fishing scene the action bar's button is shared state too: while it is inactive, the countdown
 * rests.
 */
#include "game/shop/windows/ViewTiny_OddsGift.h"

#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/GiftPackWindow.h"
#include "game/shop/windows/ViewTiny_GiftItem.h"

namespace nv {
namespace {

// In instantiates this same path, so a change to one has to be made in the other.
const NeededTemplates kTemplates({"UI/Shop/ViewTiny_GiftItem"}, "the goods of the odds gift");

constexpr int kOfferBelow = 36;  // a roll of 1 to 35 makes the offer
constexpr int kSureRoll = 5;     // and the fifth roll always does
constexpr float kShrinkSeconds = 0.5f;

// Null outside the fishing scene, so callers must test the result before they touch its node.
Ref<OnclickEnhance> ActionBarButton() {
    if (!UISceneManager::IsInGame()) return nullptr;
    return ViewInner_InGameAction::Instance()->m_btnOddsGift;
}

}  // namespace

NV_COMPONENT(ViewTiny_OddsGift);

void ViewTiny_OddsGift::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_OddsGift::AnimatedClose);
    m_btnSure->onClick.Set(this, &ViewTiny_OddsGift::Buy);
}

void ViewTiny_OddsGift::OddsChance() {
    SaveData_UserInfo& user = UserInfo::UserData();
    // The level must match exactly, so a player at level 9 gets no roll. m_oddsGift_6 is set
    // together with the offer, which keeps it from being made twice.
    if (user.Level() != kLevel || user.m_oddsGift_6) return Out();
    const int roll = Random::Range(1, 100);
    // Counted before the test below, so the fifth roll already sees 5 there.
    ++user.m_oddsGift_int;
    // A roll of 35 makes the offer at any count. A roll of 36 is turned away at count 3 but passes
    // at count 5.
    if (roll >= kOfferBelow && user.m_oddsGift_int != kSureRoll) return Out();
    // The end is kept as an absolute moment in text form, which OnUpdate parses back. The
    // countdown therefore does not depend on how long this window stays open.
    user.m_oddsGift_time = (DateTime::Now() + TimeSpan::FromHours(shijian)).ToString();
    user.m_oddsGift_6 = true;
    // OnUpdate does nothing while this button is inactive, so it has to be on for the countdown to
    // run.
    if (const Ref<OnclickEnhance> button = ActionBarButton()) button->GetNode().SetActive(true);
    UserInfo::Save();
    ViewEffectCtrl::Show_TinyA1(this);
}

// The fish of the start's popup are hidden only once the offer shows: every result asks for the window.
void ViewTiny_OddsGift::In() {
    IView_Tiny::In();
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    m_giftData = GameData::GetGiftData(kRow);
    if (!m_giftData) return;
    if (const PropData* lure = PropCommon::GetPropItem(PropType::PT_Lure, m_giftData->ItemLureId)) {
        storeData = StoreBaseItem(PropType::PT_Lure, lure);
        storeData.m_nBuyAmount = m_giftData->ItemLureCount;
    }
    const auto cell = Instantiate<ViewTiny_GiftItem>("UI/Shop/ViewTiny_GiftItem", m_textureBg.Get());
    cell->Init(storeData, true, false);
    UI_name->SetText(LocalizationFish::Get(storeData.m_strPropID));
    GiftPackWindow::ShowOldPrice(*m_OriginalPrice, GiftPackWindow::OldPriceInJewels(m_giftData->Price));
    m_NowPrice->SetText(Format("{0}", kPrice));
    // The goods are read from storeData at the moment of the tap, not copied when the cell is
    // built.
    OnclickOriginal::Get(cell->GetNode())->onClick.Set(this, [this] {
        const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
        popup->Init(storeData.m_strPropID, storeData.m_nBuyAmount, 0,
                    PropCommon::GetRandomRodOption(storeData.m_nGrade, 0),
                    GiftPackWindow::HasSpecialRepairs() ? ItemShow::UpgGift : ItemShow::Gift);
        popup->In();
    });
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_OddsGift::OnUpdate() {
    const Ref<OnclickEnhance> button = ActionBarButton();
    // Outside the fishing scene there is no button, and the countdown goes on without this check.
    if (button && !button->GetNode().IsActive()) return;
    const TimeSpan left = WexoUtil::StringToDate(UserInfo::UserData().m_oddsGift_time) - DateTime::Now();
    if (left <= TimeSpan()) {
        // Hiding the button also spares the later frames the work, since they return at the check
        // above.
        if (button) button->GetNode().SetActive(false);
        return;
    }
    // These are the parts of the span, not totals: 59 minutes and 7 seconds left give 0, 59 and 7,
    // shown as 00:59:07.
    _timerRemainingHours = left.Hours();
    _timerRemainingMinutes = left.Minutes();
    _timerRemainingSeconds = left.Seconds();
    m_Oddstime->SetText(
        Format("{0:00}:{1:00}:{2:00}", _timerRemainingHours, _timerRemainingMinutes, _timerRemainingSeconds));
}

void ViewTiny_OddsGift::Buy() {
    m_giftData = GameData::GetGiftData(kRow);
    // The odds gift has no product of its own: its statistics name none.
    GoUtil::GiftStatis("", "", 100);
    const int jewels = UserInfo::UserData().Jewel();
    // The mark receives the number of jewels still missing: with 0 in hand and a price of 1, that
    // is 1.
    if (jewels < kPrice) return PreStart::WeXo_JewelMark(kPrice - jewels);
    // The goods, the purchase flag and the closing all wait in this callback, so nothing is
    // granted until BuyGold runs it.
    MsgManager::BuyGold(0, kPrice, Bind(this, [this] {
                            GoUtil::Money(0, -kPrice, "product_Gift_Odds");
                            GeneralProp prop(storeData.m_strPropID, storeData.m_nBuyAmount);
                            if (storeData.IsRodOrReel())
                                prop.m_strAttr = PropCommon::GetRandomRodOption(storeData.m_nGrade, 0);
                            UserInfo::Instance().AddItem_Enhance(std::move(prop), true);
                            DataEyeSDK::GetItem(storeData.m_strPropID, storeData.m_nBuyAmount,
                                                "失败礼包产出");
                            // Has to be set before CloseStep, which reads it to decide whether the
                            // action bar's button goes away.
                            UserInfo::UserData().m_oddsGift_Buy = true;
                            // The jewel and the lures are saved together, at once.
                            UserInfo::SaveNow("OddsGift");
                            if (UISceneManager::IsInMain() && UI_HouseMenu::Instance)
                                UI_HouseMenu::Instance->GiftRefresh();
                            ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
                            UserInfo::Instance().firstInGame = false;
                            // Closes at once, without the shrinking of AnimatedClose.
                            CloseStep();
                        }));
}

// Shrinks the window, and moves it towards the action bar's button if that can be seen, before
// CloseStep does the real closing.
void ViewTiny_OddsGift::AnimatedClose() {
    if (m_isClosing) return;
    if (const Ref<OnclickEnhance> button = ActionBarButton(); button && button->GetNode().IsActiveInTree()) {
        TweenPosition(GetNode(), button->GetNode().Position(), kShrinkSeconds);
    }
    // The end hangs on the scale tween because the move is not started in every case. Both last
    // equally long, so the move is not cut short.
    TweenScale(GetNode(), 0.1f, kShrinkSeconds).OnComplete(Bind(this, &ViewTiny_OddsGift::CloseStep));
}

void ViewTiny_OddsGift::CloseStep() {
    // The exchange sets the flag and returns its old value, so the steps below run once even if a
    // purchase finishes while the shrinking is still under way.
    if (std::exchange(m_isClosing, true)) return;
    if (UISceneManager::IsInGame()) ViewInner_InGameAction::Instance()->Animtime();
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
    // After a purchase the button has nothing left to offer. After a plain close it is left as it
    // was.
    if (UserInfo::UserData().m_oddsGift_Buy) {
        if (const Ref<OnclickEnhance> button = ActionBarButton()) button->GetNode().SetActive(false);
    }
}

}  // namespace nv
