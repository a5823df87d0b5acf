/*
 * Sells a fixed amount of energy at a price that climbs with the day's purchases. OnCreate derives
 * two store keys from the date; Price and ShowOffer read the count under the first, and Buy sends
 * the trade. OnBought runs on success, raises the count, saves it and then redraws the offer, so
 * the label shows the price that the next Buy will use.
 */
#include "game/shop/windows/ViewTiny_BuyCharge.h"

#include <algorithm>
#include <array>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/io/KeyValueStore.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/windows/ItemWindows.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_ChargeShow.h"

namespace nv {

namespace {

constexpr int kEnergy = 50;
// Indexed by the purchases already made today: the first costs 10, the second 30, and from the
// eighth on each costs 300.
constexpr std::array arrChargePrice{10, 30, 50, 80, 100, 120, 150, 300};
constexpr const char* kEvent = "体力功能";

}  // namespace

NV_COMPONENT(ViewTiny_BuyCharge);

void ViewTiny_BuyCharge::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_BuyCharge::Close);
    m_btnSure->onClick.Set(this, &ViewTiny_BuyCharge::Buy);
    const std::string today = WexoUtil::SafeDate8(DateTime::Now());
    // The date is part of both keys, so a new day starts with a count of its own and needs no
    // reset.
    key = today + "charge1";
    keycharge = today + "charge";
    ShowOffer();
}

void ViewTiny_BuyCharge::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_BuyCharge::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::GoBuyEnergy);
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
}

void ViewTiny_BuyCharge::Out() {
    // Runs before the base class takes the window out.
    CloseAct();
    IView_Tiny::Out();
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Show3DCamera(false);
}

int ViewTiny_BuyCharge::Price() const {
    // The clamp keeps the index inside the table: a count of 9 reads entry 7, the last.
    return arrChargePrice[std::clamp<int>(KeyValueStore::GetInt(key), 0, arrChargePrice.size() - 1)];
}

void ViewTiny_BuyCharge::ShowOffer() {
    WexoUtil::SetText(numLabel, "_Energy_BuyToday", true, KeyValueStore::GetInt(key));
    jewelLabel->SetText(Format("{0}", Price()));
}

void ViewTiny_BuyCharge::Buy() {
    DD::L(kEvent, "体力—点击购买");
    MsgManager::BuyEnergy(kEnergy, Price(), Bind(this, &ViewTiny_BuyCharge::OnBought));
}

void ViewTiny_BuyCharge::OnBought() {
    DD::L(kEvent, "体力—购买成功");
    RenwuSystemManager::Instance().UpdateQuest_Consume(1);
    // Read before the mark is set below. The day's first purchase writes 1 whatever the count
    // held; later ones add to it.
    const bool isFirst = KeyValueStore::GetString(keycharge).empty();
    KeyValueStore::SetInt(key, isFirst ? 1 : KeyValueStore::GetInt(key) + 1);
    KeyValueStore::SetString(keycharge, "f");
    // The day's count goes to the disk first, so that a kill never leaves the next price lower than paid for.
    KeyValueStore::Save();
    UserInfo::SaveNow("BuyEnergy");
    // Must follow the new count, since both labels are worked out from it: after the first
    // purchase the price goes from 10 to 30.
    ShowOffer();
    SingleView<ViewTiny_ChargeShow>::Instance()->Show("", false);
}

void ViewTiny_BuyCharge::Close() {
    // The testers' way to gain levels.
    if (BetaMode::IsBeta) MsgManager::AddExp((GameData::GetMaxExp(UserInfo::UserData().Level()) + 1) / 2);
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    ViewTiny_Quest::RefreshDailyPageIfOpen();
}

}  // namespace nv
