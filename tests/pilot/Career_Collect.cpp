// The career's round at home: what a careful player who never pays takes each day, by input alone, and the
// account of where each gain came from.

#include <ostream>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/ui/HitTest.h"
#include "game/activities/windows/ActivityItem.h"
#include "game/activities/windows/ViewTiny_Activity.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Career.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

constexpr int kBottleEnergy = 15;
constexpr int kMostDraws = 30;  // keys opened at one visit

SaveData_UserInfo& Player() {
    return UserInfo::UserData();
}

std::string Today() {
    return DateTime::Now().ToString("yyyy-MM-dd");
}

}  // namespace

Wealth Wealth::Now() {
    const SaveData_UserInfo& player = Player();
    Wealth wealth{.gold = player.Gold(),
                  .jewels = player.Jewel(),
                  .energy = player.Energy(),
                  .keys = player.BoxKey_Copper()};
    for (const GeneralProp& item : player.m_listProp) {
        if (item.m_strPropID == Career::kEnergyBottle) {
            wealth.bottles += item.m_nCount;
        } else if (item.m_nPropUID > 0) {
            const PropType type = PropCommon::TryType(item.m_strPropID);
            const bool isGear = type == PropType::PT_Rod || type == PropType::PT_Reel;
            wealth.items += isGear ? 1 : item.m_nCount;
            const PropData* data = PropCommon::TryData(item.m_strPropID);
            if (!data) continue;
            // A rod or a reel costs its price; lures, line and drinks are sold by the pack.
            const StoreBaseItem cell(type, data);
            const int64_t pieces = isGear ? 1 : item.m_nCount;
            const int64_t pack = isGear ? 1 : std::max(1, cell.m_nBuyAmount);
            if (cell.m_nGoldPrice > 0) {
                wealth.itemGold += cell.m_nGoldPrice * pieces / pack;
            } else {
                wealth.itemJewels += cell.m_nJewelPrice * pieces / pack;
            }
        }
    }
    return wealth;
}

// Adds to a source what was gained since `before`; the bottles go to `bottlesFrom` if it is named.
void Career::Credit(const std::string& source, const Wealth& before, const std::string& bottlesFrom) {
    const Wealth now = Wealth::Now();
    const auto gain = [](int64_t after, int64_t was) { return std::max<int64_t>(0, after - was); };
    Gains& gains = m_gains[source];
    gains.gold += gain(now.gold, before.gold);
    gains.jewels += gain(now.jewels, before.jewels);
    gains.energy += gain(now.energy, before.energy);
    gains.keys += gain(now.keys, before.keys);
    gains.items += gain(now.items, before.items);
    gains.itemGold += gain(now.itemGold, before.itemGold);
    gains.itemJewels += gain(now.itemJewels, before.itemJewels);
    m_gains[bottlesFrom.empty() ? source : bottlesFrom].energy +=
        kBottleEnergy * gain(now.bottles, before.bottles);
}

void Career::PrintGains() {
    for (const auto& [source, gains] : m_gains) {
        m_out << fmt::format(
            "gains {} gold {} jewels {} energy {} keys {} items {} times {} item_gold {} "
            "item_jewels {}\n",
            source, gains.gold, gains.jewels, gains.energy, gains.keys, gains.items, gains.times,
            gains.itemGold, gains.itemJewels);
    }
    m_out << fmt::format("energy_spent {}\n", m_energySpent);
    if (m_startTicks != 0) {
        const double days =
            static_cast<double>(DateTime::Now().Ticks() - m_startTicks) / TimeSpan::kTicksPerDay;
        m_out << fmt::format("days {:.1f}\n", days);
    }
}

void Career::CollectAtHome() {
    if (!UISceneManager::IsInMain()) return;
    if (m_buysOnce && !m_hasBought) BuyTheSmallPack();
    TakeFreeEnergy();
    if (m_dayCollected == Today()) return;
    m_dayCollected = Today();
    SignIn();
    TurnTheWheel();
    OpenChests();
    if (m_hasBought) ClaimThePaidTotal();
    CloseDialogs();
}

// The home screen shows the button at noon and in the evening while the gift is waiting.
void Career::TakeFreeEnergy() {
    if (!Sight::PointToPress("topLeft/**/freeEnergy")) return;
    const Wealth before = Wealth::Now();
    TapAndSettle("topLeft/**/freeEnergy", 2);
    CloseDialogs();
    Credit("energy_gift", before);
    ++m_gains["energy_gift"].times;
}

// Both jewel calendars count one sign-in a day between them: the seven-day one pays more while it runs.
void Career::SignIn() {
    if (SignInOn("topLeft/**/sign7", "ViewTiny_SignJewel7", "signin7")) return;
    SignInOn("topLeft/**/sign30", "ViewTiny_signJewel", "signin30");
}

bool Career::SignInOn(const std::string& button, const std::string& window, const char* source) {
    if (!Sight::PointToPress(button)) return false;
    const Wealth before = Wealth::Now();
    const int days = Player().m_iSignKeeypDay + Player().m_iSignKeeypDay7;
    TapAndSettle(button, 2);
    if (!IsOffered(window + "/**/sign")) {
        CloseDialogs();
        return false;
    }
    TapAndSettle(window + "/**/sign", 2);
    const bool signs = Player().m_iSignKeeypDay + Player().m_iSignKeeypDay7 > days;
    if (signs) {
        Credit(source, before);
        ++m_gains[source].times;
    }
    if (IsOffered(window + "/**/close")) TapAndSettle(window + "/**/close", 1);
    CloseDialogs();
    return signs;
}

// The fold-out buttons of the home screen: the list of events and the chests.
void Career::UnfoldTheMenu() {
    if (Sight::PointToPress("bottomLeft/**/chest")) return;
    TapAndSettle("bottomLeft/toggle", 1.5f);
}

// The wheel lives in the list of events; its single turn is free once a day.
void Career::TurnTheWheel() {
    UnfoldTheMenu();
    if (!IsOffered("bottomLeft/**/events")) return;
    TapAndSettle("bottomLeft/**/events", 2);
    const Ref<ViewTiny_Activity> list = SingleView<ViewTiny_Activity>::Instance();
    Ref<Node> card;
    for (const Ref<ActivityItem>& item : list->GetNode().GetComponentsInChildren<ActivityItem>()) {
        if (item->Data().returnenum == ActivityAction::FortuneWheel)
            card = item->GetNode().FindDescendant("card");
    }
    const std::optional<Rect> rect = card ? ScreenRect(*card) : std::nullopt;
    if (rect) {
        m_pilot.Tap(Sight::Flipped(rect->Center()));
        m_pilot.Wait(3);
    }
    if (Sight::Find("ViewTiny_FortuneWheel/**/free") && IsOffered("ViewTiny_FortuneWheel/**/bt_roll_once")) {
        const Wealth before = Wealth::Now();
        TapAndSettle("ViewTiny_FortuneWheel/**/bt_roll_once", 7);
        if (IsOffered("ViewTiny_FortuneWheel/**/ok")) TapAndSettle("ViewTiny_FortuneWheel/**/ok", 1);
        Credit("wheel", before);
        ++m_gains["wheel"].times;
    }
    if (IsOffered("ViewTiny_FortuneWheel/**/close")) TapAndSettle("ViewTiny_FortuneWheel/**/close", 1.5f);
    if (IsOffered("ViewTiny_Activity/**/close")) TapAndSettle("ViewTiny_Activity/**/close", 1.5f);
    CloseDialogs();
}

// Quests and catches give copper keys; each opens a chest, while the day's prayers last and the bag has
// room.
void Career::OpenChests() {
    if (Player().BoxKey_Copper() <= 0 || std::ssize(Player().m_listProp) + 1 >= Player().m_nBagSlot) return;
    UnfoldTheMenu();
    if (!IsOffered("bottomLeft/**/chest")) return;
    TapAndSettle("bottomLeft/**/chest", 3);
    for (int draws = 0; draws < kMostDraws && Player().BoxKey_Copper() > 0; ++draws) {
        if (std::ssize(Player().m_listProp) + 1 >= Player().m_nBagSlot || Player().m_PrayCount < 1) break;
        if (!IsOffered("ViewTiny_Chest/**/keyDraw")) break;
        const Wealth before = Wealth::Now();
        TapAndSettle("ViewTiny_Chest/**/keyDraw", 6);
        if (IsOffered("ViewTiny_CRSO/**/sure")) TapAndSettle("ViewTiny_CRSO/**/sure", 1.5f);
        Credit("chest", before);
        if (Player().BoxKey_Copper() >= before.keys) break;  // the draw was refused
        ++m_gains["chest"].times;
    }
    for (int tries = 0; tries < 10 && Sight::Find("ViewTiny_Chest"); ++tries) {
        if (Sight::PointToPress("withBack/back")) {
            TapAndSettle("withBack/back", 2);
        } else {
            m_pilot.Back();
            m_pilot.Wait(1.5f);
        }
    }
    SettleAtHome();
}

// A player who pays once: the smallest pack of the jewel shop, through the phone's payment sheet.
void Career::BuyTheSmallPack() {
    m_hasBought = true;
    if (!IsOffered("topRight/recharge")) return;
    TapAndSettle("topRight/recharge", 3);
    for (int item = 1; item <= 6; ++item) {
        const std::string card = fmt::format("ViewTiny_BuyJewel/**/Item{}", item);
        if (Sight::TextOf(card + "/**/Price") != "6") continue;
        const Wealth before = Wealth::Now();
        TapAndSettle(card + "/bgBtn", 3);
        m_pilot.Run("pay approve", m_out);
        m_pilot.AwaitThat("the pack's jewels", [&] { return Player().Jewel() > before.jewels; }, 60);
        m_pilot.Wait(2);
        if (IsOffered("ViewTiny_CDKShow/**/sure")) TapAndSettle("ViewTiny_CDKShow/**/sure", 1.5f);
        Credit("purchase", before);
        ++m_gains["purchase"].times;
        m_out << fmt::format("# bought the six-yuan pack at level {}\n", Player().Level());
        break;
    }
    CloseDialogs();
    SettleAtHome();
}

// What the paid total earns during the event: the jewel shop's first tier, once it is reached.
void Career::ClaimThePaidTotal() {
    if (m_gains["paid_total"].times > 0 || !IsOffered("topRight/recharge")) return;
    TapAndSettle("topRight/recharge", 3);
    if (IsOffered("ViewTiny_BuyJewel/**/tier0/claim")) {
        const Wealth before = Wealth::Now();
        TapAndSettle("ViewTiny_BuyJewel/**/tier0/claim", 3);
        if (IsOffered("ViewTiny_CDKShow/**/sure")) TapAndSettle("ViewTiny_CDKShow/**/sure", 1.5f);
        CloseDialogs();
        Credit("paid_total", before);
        ++m_gains["paid_total"].times;
    }
    CloseDialogs();
    SettleAtHome();
}

// The bottles of energy that the events and the chests give: used when the energy has run out.
bool Career::DrinkEnergy() {
    if (Wealth::Now().bottles == 0) return false;
    const int place = Place();
    m_out << fmt::format("# drink {} bottles of energy at level {}\n", Wealth::Now().bottles,
                         Player().Level());
    GoHome();
    OpenBag();
    ToBag({"tabs/items", nullptr});
    if (const Ref<ViewItem_Store> row = List()->Find(std::string(kEnergyBottle))) {
        TapInRow(row, "equip");
        if (IsOffered("ViewTiny_ShopBuy/**/gold")) DoubleTap("ViewTiny_ShopBuy/**/gold");
    }
    CloseDialogs();
    CloseBag();
    GoToWater(place);
    return true;
}

}  // namespace nv
