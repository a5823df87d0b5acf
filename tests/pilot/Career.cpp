#include "pilot/Career.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuItem.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

constexpr int kLastPlace = 10;
constexpr int kCastEnergy = 5;              // what the reel asks for a cast and its landing
constexpr int kRestockBelow = 3;            // lures or line left
constexpr float kRepairBelow = 0.15f;       // of a rod's or reel's durability
constexpr int kCastsWithoutProgress = 150;  // before a player gives up on a quest
constexpr int kMostCastsAtAPlace = 1500;
constexpr int kMostTries = 40;
constexpr int kShoppingGold = 800;
constexpr int kCastsBetweenTrips = 30;  // below it, nothing in the shop is worth the trip
constexpr int kMostRefusalsInARow = 3;

SaveData_UserInfo& Player() {
    return UserInfo::UserData();
}

STATE_INGAME State() {
    return InGameStateCtrl::GETCurrent();
}

const MapData* PlaceData(int place) {
    for (const MapData* row : GameData::m_listPlace) {
        if (row->m_iNO == place) return row;
    }
    return nullptr;
}

const GeneralProp* Equipped(int64_t SaveData_EquipOnEquip::* slot) {
    const int64_t uid = Player().m_EquipOnEquip.*slot;
    return uid == 0 ? nullptr : UserInfo::Instance().GetProp(uid);
}

// The starter's, or what the shop sells for gold: not a trial or a gift, which no player can count on.
bool IsForSale(int64_t SaveData_EquipOnEquip::* slot) {
    const GeneralProp* item = Equipped(slot);
    if (!item || item->m_nPropUID < 0) return true;
    const StoreBaseItem cell(PropCommon::TryType(item->m_strPropID), PropCommon::TryData(item->m_strPropID));
    return cell.m_nGoldPrice > 0;
}

// Lures and line that have run low, and a rod or a reel that is nearly worn out.
bool IsUsedUp(const GeneralProp& item) {
    if (!PropCommon::IsXiaoHaoPin(item.m_strPropID)) return false;
    const PropType type = PropCommon::TryType(item.m_strPropID);
    if (type != PropType::PT_Rod && type != PropType::PT_Reel) return item.m_nCount < kRestockBelow;
    const StoreBaseItem cell(type, PropCommon::TryData(item.m_strPropID));
    return item.m_nCount <
           std::max<float>(kRestockBelow, kRepairBelow * static_cast<float>(cell.m_nMaxNaiJiu));
}

// The rod and the reel, with their upgrades.
std::string GearInUse() {
    const GeneralProp* rod = Equipped(&SaveData_EquipOnEquip::m_nRodUID);
    const GeneralProp* reel = Equipped(&SaveData_EquipOnEquip::m_nReelUID);
    return fmt::format("{}+{},{}+{}", rod ? rod->m_strPropID : "-", rod ? rod->m_nUpgrade : 0,
                       reel ? reel->m_strPropID : "-", reel ? reel->m_nUpgrade : 0);
}

float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

float Quantile(std::vector<float> values, float share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

// What is in use, and what the bag holds.
std::string DescribeTackle() {
    std::string text = "in use";
    for (const auto slot : {&SaveData_EquipOnEquip::m_nRodUID, &SaveData_EquipOnEquip::m_nReelUID,
                            &SaveData_EquipOnEquip::m_nLineUID, &SaveData_EquipOnEquip::m_nBaitUID}) {
        const GeneralProp* item = Equipped(slot);
        text += item ? fmt::format(" {}x{}", item->m_strPropID, item->m_nCount) : " -";
    }
    text += "; the bag holds";
    for (const GeneralProp& item : Player().m_listProp)
        text += fmt::format(" {}x{}", item.m_strPropID, item.m_nCount);
    return text;
}

// The id of the running main quest here, if it is of that kind.
std::string RunningQuestOf(std::string_view category, std::string_view condition) {
    const std::shared_ptr<RenwuItem> quest =
        RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
    const QuestData* data = quest ? quest->Data() : nullptr;
    if (!data || data->m_strCategory != category || data->m_strPerformCondition != condition) return {};
    return data->m_strID;
}

std::string RunningQuestTarget(std::string_view condition) {
    const std::shared_ptr<RenwuItem> quest =
        RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
    const QuestData* data = quest ? quest->Data() : nullptr;
    if (!data || data->m_strCategory != "equip" || data->m_strPerformCondition != condition) return {};
    return data->m_strPerformTarget;
}

// The quest, if the running one asks for an item to be bought or upgraded.
std::string RunningEquipQuest() {
    const std::string bought = RunningQuestTarget("buyit");
    return bought.empty() ? RunningQuestTarget("upgradeit") : bought;
}

}  // namespace

// ---- The career ---------------------------------------------------------------------------------------

void Career::Play(int lastPlace, bool untilArrival) {
    m_lastPlace = lastPlace;
    if (m_startTicks == 0) m_startTicks = DateTime::Now().Ticks();
    if (!UISceneManager::IsInGame()) {
        m_angler.Recover();
    }
    Arrive(Place());
    for (;;) {
        const Next next = Decide();
        if (untilArrival && Here().place == lastPlace) return;
        switch (next) {
            case Next::Fish: FishOnce(); break;
            case Next::WaitForEnergy: WaitForEnergy(); break;
            case Next::Shop: Shop(); break;
            case Next::Aquarium: GrowATank(); break;
            case Next::GoBack: GoBack(); break;
            case Next::MoveOn: MoveOn(); break;
            case Next::Stop: NoteGivingUp(); return Arrive(0);
        }
    }
}

Career::Next Career::Decide() {
    if (!UISceneManager::IsInGame()) BackToTheWater();
    m_angler.Finish();
    // A guide may have led the player to the next place.
    if (UISceneManager::IsInGame() && Place() != Here().place) {
        Here().questsDone = IsQuestDoneHere(Here().place);
        Arrive(Place());
    }
    const PlaceRecord& here = Here();
    if (here.casts > kMostCastsAtAPlace) return Next::Stop;
    if (IsQuestDoneHere() || m_castsSinceProgress > kCastsWithoutProgress) {
        if (!IsQuestDoneHere()) m_givenUp.insert(Place());
        if (const Next next = WhereNext(); next != Next::Fish) return next;
    }
    if (Player().Energy() < kCastEnergy) return Next::WaitForEnergy;
    const std::string tankQuest = RunningQuestOf("aquarium", "extensionit");
    if (!tankQuest.empty() && tankQuest != m_questShoppedFor) return Next::Aquarium;

    const std::string reason = ReasonToShop();
    // A trip that could not mend it is not made again at once.
    if (reason.empty() || (reason == m_lastShopReason && here.casts < m_castsAtLastShop + kCastsBetweenTrips))
        return Next::Fish;
    m_lastShopReason = reason;
    m_castsAtLastShop = here.casts;
    return Next::Shop;
}

// Once the main quests here are done or make no progress: back to an earlier place whose story was left
// open on the way, as the globe lets a player do; else on to the place that the level opens; else on here.
Career::Next Career::WhereNext() {
    if (EarlierPlaceToFinish() != 0) return Next::GoBack;
    const int place = FurthestOpenPlace();
    if (place == 0) return Next::Stop;
    return place == Place() ? Next::Fish : Next::MoveOn;
}

bool Career::IsFinished(int place) const {
    return IsQuestDoneHere(place) || m_givenUp.contains(place);
}

// The first place behind the furthest one with a main quest still open, unless the player went back there
// once already. A measure of the starter gear does not go back.
int Career::EarlierPlaceToFinish() const {
    if (m_keepsStarterGear) return 0;
    for (int place = 1; place < m_furthest; ++place) {
        if (place != Place() && !IsQuestDoneHere(place) && !m_returned.contains(place)) return place;
    }
    return 0;
}

// The furthest place reached, or the next one once the furthest is finished and the level opens it; 0 when
// the last place to be played is finished.
int Career::FurthestOpenPlace() const {
    if (!IsFinished(m_furthest)) return m_furthest;
    const MapData* next = PlaceData(m_furthest + 1);
    if (m_furthest >= m_lastPlace || m_furthest >= kLastPlace || !next) return 0;
    return Player().Level() >= next->m_iRequireLv ? m_furthest + 1 : m_furthest;
}

void Career::NoteGivingUp() {
    if (!IsQuestDoneHere())
        m_out << fmt::format("# gave up on quest {} after {} casts\n", m_lastQuest, m_castsSinceProgress);
}

// What a player would go to the shop for now, if anything.
std::string Career::ReasonToShop() const {
    const auto isLow = [](const GeneralProp* item) { return !item || IsUsedUp(*item); };
    const std::string quest = RunningEquipQuest();
    if (!quest.empty() && quest != m_questShoppedFor) return "the quest's " + quest;
    if (isLow(Equipped(&SaveData_EquipOnEquip::m_nBaitUID))) return "lures";
    if (isLow(Equipped(&SaveData_EquipOnEquip::m_nLineUID))) return "line";
    if (isLow(Equipped(&SaveData_EquipOnEquip::m_nRodUID)) ||
        isLow(Equipped(&SaveData_EquipOnEquip::m_nReelUID)))
        return "a repair";
    if (std::ssize(Player().m_listProp) >= Player().m_nBagSlot) return "room in the bag";
    if (Player().Gold() >= kShoppingGold && Player().Gold() >= 2 * m_goldAfterShopping) return "better gear";
    return {};
}

// One cast, its fight and its end, as the record of this place counts them.
void Career::FishOnce() {
    PlaceRecord& here = Here();
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    const Wealth before = Wealth::Now();
    if (!m_angler.TryCast()) return AnswerRefusedCast();
    m_refusalsInARow = 0;
    ++here.casts;
    const double bite = Time::RealExact();
    const bool isBoss = TargetFishInfo::m_bBoss;
    const std::string fish = TargetFishInfo::CurFishData() ? TargetFishInfo::CurFishData()->m_strID : "-";
    // The first catches are lessons, in which a mistake is forgiven.
    const bool isLesson = FirstCatches::Current() <= FirstCatches::kLastProtected;
    const bool isGifted =
        !IsForSale(&SaveData_EquipOnEquip::m_nRodUID) || !IsForSale(&SaveData_EquipOnEquip::m_nReelUID);
    m_angler.Fight();
    const bool isLanded = State() == STATE_INGAME::Landing;
    const TargetFishInfo::LineBreak why = TargetFishInfo::m_lastLineBreakWhy;
    const float seconds = static_cast<float>(Time::RealExact() - bite);
    m_angler.Finish();
    // The bottles that catches drop come only while the energy event runs.
    Credit("play", before, "energy_event");
    m_energySpent += std::max<int64_t>(0, before.energy - Player().Energy());

    if (UserInfo::PlayData().m_nCatchCnt > catches) {
        ++here.catches;
        if (m_firstCatchSeconds < 0) m_firstCatchSeconds = Time::RealExact();
    }
    if (!isLesson) {
        std::array<int, 5>& counts = here.species[fish];
        ++counts[isLanded ? 0 : 2 + std::clamp(static_cast<int>(why), 0, 2)];
        ++counts[1];
    }
    if (isBoss) {
        ++here.bossFights;
        if (isLanded && !here.bossLanded) here.bossGear = GearInUse();
        here.bossLanded |= isLanded;
    } else if (!isLesson && !isGifted) {
        ++here.ordinaryFights;
        if (isLanded) {
            ++here.ordinaryLanded;
            here.fightSeconds.push_back(seconds);
        }
    }
    if (Player().Energy() < kCastEnergy && m_levelWhenEnergyRanOut == 0)
        m_levelWhenEnergyRanOut = Player().Level();

    const std::shared_ptr<RenwuItem> quest =
        RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
    const std::string id = quest ? quest->Id() : "";
    const int progress = quest ? quest->Progress() : 0;
    if (id != m_lastQuest || progress != m_lastQuestProgress) {
        if (id != m_lastQuest)
            m_out << fmt::format("# quest {} from cast {} at level {}\n", id.empty() ? "-" : id, here.casts,
                                 Player().Level());
        m_castsSinceProgress = 0;
        m_lastQuest = id;
        m_lastQuestProgress = progress;
    } else {
        ++m_castsSinceProgress;
    }
}

// The game refused the cast and opened what it asks for: the bag or the shop for lures or line, a repair, or
// the warning of a full bag. A player answers it there, as on a trip to the shop.
void Career::AnswerRefusedCast() {
    if (++m_refusalsInARow > kMostRefusalsInARow)
        throw PilotFailure("the game refuses every cast, and the bag does not put it right");
    m_out << fmt::format("# the cast was refused at level {}; ", Player().Level()) << DescribeTackle()
          << '\n';
    if (IsOffered("ViewTiny_CommonWarning/**/btnB")) {
        TapAndSettle("ViewTiny_CommonWarning/**/btnB", 2);
    } else if (IsOffered("ViewTiny_ShopBuy/**/gold")) {
        DoubleTap("ViewTiny_ShopBuy/**/gold");
        CloseDialogs();
    }
    m_pilot.AwaitThat("the bag to settle", [] { return !ViewMask::IsLock(); });
    if (UISceneManager::IsBagOrStore()) {
        m_questShoppedFor = RunningEquipQuest();
        TendTheTackle();
        CloseBag();
    }
    m_angler.Finish();
}

// The top bar shows the energy; a player who has none drinks the bottles that it was given, or puts the
// game away and comes back when the energy is full, or sooner for the free energy of noon or the evening.
void Career::WaitForEnergy() {
    if (m_levelWhenEnergyRanOut == 0) m_levelWhenEnergyRanOut = Player().Level();
    if (DrinkEnergy()) return;
    const int missing = UserInfo::DefaultEnergy - Player().Energy();
    double seconds = static_cast<double>(missing) * UserInfo::kEnergySeconds + 1;
    const double untilGift = SecondsToTheEnergyGift();
    const bool forTheGift = untilGift < seconds;
    seconds = std::min(seconds, untilGift);
    m_out << fmt::format("# wait for energy at level {}{}\n", Player().Level(),
                         forTheGift ? ", until the free energy" : "");
    const Wealth before = Wealth::Now();
    m_pilot.Pause(true);
    m_pilot.Skip(seconds);
    m_pilot.Pause(false);
    m_pilot.Wait(1);
    Credit("time", before);
    if (forTheGift) {
        const int place = Place();
        const int gifts = m_gains["energy_gift"].times;
        GoHome();  // where the gift waits
        // A gift that the home screen did not offer is not waited for again until its hours are over.
        if (m_gains["energy_gift"].times == gifts)
            m_noGiftBefore =
                (DateTime::Now().Date() + TimeSpan::FromHours(DateTime::Now().Hour() + 2)).Ticks();
        GoToWater(place);
    } else {
        m_pilot.AwaitThat("the energy to come back", [] { return Player().Energy() >= kCastEnergy; });
    }
    m_angler.Finish();
}

// From now to the noon or the evening free energy, if it is still to be taken: hours 12 and 13, 19 and 20 of
// the phone's clock.
double Career::SecondsToTheEnergyGift() const {
    constexpr double kMargin = 60;
    const DateTime now = DateTime::Now();
    const int hour = now.Hour();
    const bool isWaiting = now.Ticks() >= m_noGiftBefore;
    if (isWaiting && hour >= 12 && hour < 14 && !Player().m_bdailyVitRewardMor) return 0;
    if (isWaiting && hour >= 19 && hour < 21 && !Player().m_bdailyVitRewardEve) return 0;
    const DateTime next = hour < 12   ? now.Date() + TimeSpan::FromHours(12)
                          : hour < 19 ? now.Date() + TimeSpan::FromHours(19)
                                      : now.Date() + TimeSpan::FromHours(24 + 12);
    return static_cast<double>(next.Ticks() - now.Ticks()) / TimeSpan::kTicksPerSecond + kMargin;
}

// A trip to the shop: what the quest asks for, better gear, lures and line, repairs and room in the bag.
void Career::Shop() {
    m_questShoppedFor = RunningEquipQuest();
    const int place = Place();
    m_out << fmt::format("# shop for {} at level {} with {} gold and {} jewels; ", m_lastShopReason,
                         Player().Level(), Player().Gold(), Player().Jewel())
          << DescribeTackle() << '\n';
    GoHome();
    OpenBag();
    TendTheTackle();
    CloseBag();
    if (Here().arrivalGear.empty()) Here().arrivalGear = GearInUse();
    m_goldAfterShopping = std::max(Player().Gold(), 1);
    // A trip that mended what it was for does not hold back the next one.
    if (ReasonToShop() != m_lastShopReason) m_lastShopReason.clear();
    GoToWater(place);
}

void Career::TendTheTackle() {
    RepairWornGear();
    EquipTheBestOwned();
    TidyTheBag();
    FollowTheQuest();
    if (m_keepsStarterGear) {
        EquipTheStarterGear();
    } else {
        BuyBetterGear();
    }
    Restock();
    TidyTheBag();
}

// A quest that asks for a larger tank: the home screen's aquarium, its drawer, and a few more places.
void Career::GrowATank() {
    m_questShoppedFor = RunningQuestOf("aquarium", "extensionit");
    const int place = Place();
    m_out << fmt::format("# grow a tank at level {} with {} gold\n", Player().Level(), Player().Gold());
    GoHome();
    TapAndSettle("bottomRight/aquarium", 2);
    m_pilot.Await("ViewInner_InAqua/**/sellAll", 60);
    m_pilot.Wait(1);
    if (IsOffered("drawer/grow")) {
        TapAndSettle("drawer/grow");
        if (IsOffered("ViewTiny_BuyAqua/**/yes")) TapAndSettle("ViewTiny_BuyAqua/**/yes", 2);
    }
    for (int tries = 0; !UISceneManager::IsInMain() && tries < kMostTries; ++tries) {
        if (!m_angler.TapPrompt()) m_pilot.Back();
        m_pilot.Wait(2);
    }
    GoToWater(place);
}

void Career::GoBack() {
    const int place = EarlierPlaceToFinish();
    NoteGivingUp();
    Here().questsDone = IsQuestDoneHere();
    m_returned.insert(place);
    m_out << fmt::format("# back to place {} for its main quests at level {}\n", place, Player().Level());
    GoHome();
    GoToWater(place);
    Arrive(place);
}

void Career::MoveOn() {
    const int place = FurthestOpenPlace();
    NoteGivingUp();
    Here().questsDone = IsQuestDoneHere();
    GoHome();
    GoToWater(place);
    Arrive(place);
}

// ---- At the shop ----------------------------------------------------------------------------------------

namespace {

constexpr ShopTab kRods{"tabs/rods", &SaveData_EquipOnEquip::m_nRodUID};
constexpr ShopTab kReels{"tabs/reels", &SaveData_EquipOnEquip::m_nReelUID};
constexpr ShopTab kLines{"tabs/lines", &SaveData_EquipOnEquip::m_nLineUID};
constexpr ShopTab kLures{"tabs/lures", &SaveData_EquipOnEquip::m_nBaitUID};

// What the shop's detail shows as an item's strength: damage, or the line's length.
float Worth(std::string_view id) {
    if (const PropData_Line* line = PropCommon::GetPropLine(id)) return line->m_fLen;
    // Of lures, a player takes the dearer for the better.
    if (const PropData_Lure* lure = PropCommon::GetPropLure(id)) return static_cast<float>(lure->m_nGoldBuy);
    const StoreBaseItem cell(PropCommon::TryType(id), PropCommon::TryData(id));
    return cell.m_fDMG;
}

const char* FirstPressable(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (Sight::PointToPress(path)) return path;
    }
    return nullptr;
}

bool IsEquipped(int64_t uid) {
    const SaveData_EquipOnEquip& gear = Player().m_EquipOnEquip;
    return uid == gear.m_nRodUID || uid == gear.m_nReelUID || uid == gear.m_nLineUID ||
           uid == gear.m_nBaitUID || uid == gear.m_nDrugUID_Place1 || uid == gear.m_nDrugUID_Place2 ||
           uid == gear.m_nDrugUID_Place3;
}

}  // namespace

// A quest that names an item to buy or to upgrade: the item is free while it runs.
void Career::FollowTheQuest() {
    if (const std::string item = RunningQuestTarget("buyit"); !item.empty()) {
        const PropType type = PropCommon::TryType(item);
        const ShopTab kind = type == PropType::PT_Rod    ? kRods
                             : type == PropType::PT_Reel ? kReels
                             : type == PropType::PT_Line ? kLines
                                                         : kLures;
        ToShop(kind);
        if (const Ref<ViewItem_Store> row = List()->Find(item)) Buy(row, kind);
    }
    if (const std::string item = RunningQuestTarget("upgradeit"); !item.empty()) {
        ToBag(kRods);
        if (!List()->Find(item)) {
            ToShop(kRods);
            if (const Ref<ViewItem_Store> row = List()->Find(item)) Buy(row, kRods);
            ToBag(kRods);
        }
        if (const Ref<ViewItem_Store> row = List()->Find(item)) Upgrade(row);
    }
}

// Better rods and reels, and a longer line, with what the player can spare.
void Career::BuyBetterGear() {
    for (const ShopTab& kind : {kRods, kReels, kLines}) {
        const GeneralProp* owned = Equipped(kind.slot);
        const float worth = owned ? Worth(owned->m_strPropID) : 0;
        const int budget = Player().Gold() * (kind.slot == kLines.slot ? 1 : 2) / 5;
        ToShop(kind);
        Ref<ViewItem_Store> best;
        for (const Ref<ViewItem_Store>& row : List()->Shown()) {
            const StoreBaseItem& item = *row->m_data;
            if (item.m_nGoldPrice <= 0 || item.m_nGoldPrice > budget || item.m_nLv > Player().Level())
                continue;
            if (Worth(item.m_strPropID) <= worth) continue;
            if (!best || Worth(item.m_strPropID) > Worth(best->m_data->m_strPropID)) best = row;
        }
        if (best) Buy(best, kind);
    }
    ToBag(kRods);
    UpgradeWhatIsEquipped();
}

// For a measure of the places: the rod and the reel that every player has for ever.
void Career::EquipTheStarterGear() {
    for (const ShopTab& kind : {kRods, kReels}) {
        if (Player().m_EquipOnEquip.*kind.slot < 0) continue;
        ToBag(kind);
        for (const Ref<ViewItem_Store>& row : List()->Shown()) {
            if (row->m_data->m_nPropUID < 0) {
                TapInRow(row, "equip");
                break;
            }
        }
    }
}

// Rewards fill the bag with gear that may be better than what is in use.
void Career::EquipTheBestOwned() {
    for (const ShopTab& kind : {kRods, kReels, kLines, kLures}) {
        if (m_keepsStarterGear && (kind.slot == kRods.slot || kind.slot == kReels.slot)) continue;
        const GeneralProp* owned = Equipped(kind.slot);
        const GeneralProp* best = nullptr;
        for (const GeneralProp& item : Player().m_listProp) {
            const PropType type = PropCommon::TryType(item.m_strPropID);
            const bool isKind = (kind.slot == kRods.slot && type == PropType::PT_Rod) ||
                                (kind.slot == kReels.slot && type == PropType::PT_Reel) ||
                                (kind.slot == kLines.slot && type == PropType::PT_Line) ||
                                (kind.slot == kLures.slot && type == PropType::PT_Lure);
            if (!isKind || IsUsedUp(item)) continue;
            if (!best || Worth(item.m_strPropID) > Worth(best->m_strPropID)) best = &item;
        }
        if (!best || best == owned) continue;
        const int64_t uid = best->m_nPropUID;
        ToBag(kind);
        if (const Ref<ViewItem_Store> row = List()->Find(uid)) TapInRow(row, "equip");
    }
}

// Upgrades the rod, then the reel, while a tenth of the gold pays for it.
void Career::UpgradeWhatIsEquipped() {
    for (const ShopTab& kind : {kRods, kReels}) {
        for (int tries = 0; tries < 10; ++tries) {
            const GeneralProp* owned = Equipped(kind.slot);
            if (!owned || !PropCommon::IsXiaoHaoPin(owned->m_strPropID)) break;
            const PropData* row = PropCommon::TryData(owned->m_strPropID);
            const StoreBaseItem cell(PropCommon::TryType(owned->m_strPropID), row);
            if (owned->m_nUpgrade >= cell.m_iMaxUpgrade || !cell.m_bFix) break;
            const int price = PropCommon::CalcUpgMoney(row, owned->m_nUpgrade + 1, UpgradeType::Normal);
            if (price <= 0 || price * 10 > Player().Gold()) break;
            ToBag(kind);
            const Ref<ViewItem_Store> shown = List()->Find(owned->m_nPropUID);
            if (!shown || !Upgrade(shown)) break;
        }
    }
}

// Lures and line that have run low: the best pack that a tenth of the gold buys, else the starter's.
void Career::Restock() {
    for (const ShopTab& kind : {kLures, kLines}) {
        const GeneralProp* owned = Equipped(kind.slot);
        if (owned && PropCommon::IsXiaoHaoPin(owned->m_strPropID) && owned->m_nCount >= kRestockBelow)
            continue;
        const int budget = Player().Gold() / 10;
        ToShop(kind);
        Ref<ViewItem_Store> best;
        for (const Ref<ViewItem_Store>& row : List()->Shown()) {
            const StoreBaseItem& item = *row->m_data;
            if (item.m_nGoldPrice <= 0 || item.m_nGoldPrice > budget || item.m_nLv > Player().Level())
                continue;
            if (!best || Worth(item.m_strPropID) > Worth(best->m_data->m_strPropID)) best = row;
        }
        if (best && Buy(best, kind)) continue;
        // The starter's lure and line never run out.
        ToBag(kind);
        for (const Ref<ViewItem_Store>& row : List()->Shown()) {
            if (row->m_data->m_nPropUID < 0) {
                TapInRow(row, "equip");
                break;
            }
        }
    }
}

void Career::RepairWornGear() {
    for (const ShopTab& kind : {kRods, kReels}) {
        const GeneralProp* owned = Equipped(kind.slot);
        if (!owned || !PropCommon::IsXiaoHaoPin(owned->m_strPropID)) continue;
        const StoreBaseItem cell(PropCommon::TryType(owned->m_strPropID),
                                 PropCommon::TryData(owned->m_strPropID));
        if (owned->m_nCount >= kRepairBelow * cell.m_nMaxNaiJiu || !cell.m_bFix) continue;
        ToBag(kind);
        const Ref<ViewItem_Store> row = List()->Find(owned->m_nPropUID);
        if (!row) continue;
        TapRow(row);
        if (!IsOffered("detail/**/repair")) continue;
        TapAndSettle("detail/**/repair");
        if (IsOffered("ViewTiny_ShopBuy/**/gold")) DoubleTap("ViewTiny_ShopBuy/**/gold");
        CloseDialogs();
    }
}

// When the bag is full: sells what is not in use, one item at a time (the starter's gear cannot be sold),
// then buys room with the jewels that quests gave.
void Career::TidyTheBag() {
    if (std::ssize(Player().m_listProp) + 1 < Player().m_nBagSlot) return;
    std::vector<int64_t> spare;
    for (const GeneralProp& item : Player().m_listProp) {
        const PropType type = PropCommon::TryType(item.m_strPropID);
        const bool isGear = type == PropType::PT_Rod || type == PropType::PT_Reel ||
                            type == PropType::PT_Line || type == PropType::PT_Lure ||
                            PropCommon::IsPT_Drug(type, item.m_strPropID);
        if (item.m_nPropUID > 0 && isGear && !IsEquipped(item.m_nPropUID) &&
            item.m_strPropID != kEnergyBottle && item.m_strPropID != RunningEquipQuest())
            spare.push_back(item.m_nPropUID);
    }
    for (const int64_t uid : spare) {
        ToBag({"tabs/all", nullptr});
        const Ref<ViewItem_Store> row = List()->Find(uid);
        if (!row) continue;
        TapRow(row);
        if (!IsOffered("detail/**/sell")) continue;
        TapAndSettle("detail/**/sell");
        if (IsOffered("ViewTiny_ShopBuy/**/gold")) DoubleTap("ViewTiny_ShopBuy/**/gold");
    }
    CloseDialogs();
    if (std::ssize(Player().m_listProp) + 2 < Player().m_nBagSlot) return;
    ToBag({"tabs/all", nullptr});
    const BagList::Cells rows = List()->Shown();
    const auto growing = std::ranges::find_if(rows, [](const Ref<ViewItem_Store>& row) {
        const Ref<Node> text = row->GetNode().Find("buySlot");
        return text && text->IsActiveInTree();
    });
    if (growing == rows.end()) return;
    const std::optional<Vec2> point = Reveal(*growing, "buySlot");
    if (!point) return;
    m_pilot.Tap(*point);
    m_pilot.Wait(1.5f);
    if (IsOffered("ViewTiny_BuyBag/**/confirm")) DoubleTap("ViewTiny_BuyBag/**/confirm");
    CloseDialogs();
}

// ---- The shop's windows ---------------------------------------------------------------------------------

void Career::ToShop(const ShopTab& kind) {
    CloseDialogs();
    TapAndSettle("toShop");
    if (kind.tab) TapAndSettle(kind.tab);
}

void Career::ToBag(const ShopTab& kind) {
    CloseDialogs();
    TapAndSettle("toBag");
    if (kind.tab) TapAndSettle(kind.tab);
}

// Buys one of the shop's rows for gold and puts it to use. Answers whether it was bought.
bool Career::Buy(const Ref<ViewItem_Store>& row, const ShopTab& kind) {
    const std::string id = row->m_data->m_strPropID;
    const int before = Player().Gold();
    const std::size_t owned = Player().m_listProp.size();
    TapRow(row);
    if (!IsOffered("detail/buyGold")) return false;
    DoubleTap("detail/buyGold");
    for (int step = 0; step < 3; ++step) {
        if (IsOffered("ViewTiny_ShopBuyRodOption/**/yes")) {
            TapAndSettle("ViewTiny_ShopBuyRodOption/**/yes");
        } else if (IsOffered("ViewTiny_ShopBuy/**/normal")) {
            TapAndSettle("ViewTiny_ShopBuy/**/normal");
        } else if (IsOffered("ViewTiny_ShopBuy/**/gold")) {
            DoubleTap("ViewTiny_ShopBuy/**/gold");
        }
    }
    CloseDialogs();
    const bool isBought = Player().m_listProp.size() > owned || Player().Gold() < before;
    if (!isBought) return false;
    const GeneralProp* now = Equipped(kind.slot);
    if (now && now->m_strPropID == id) return true;
    ToBag(kind);
    if (const Ref<ViewItem_Store> mine = List()->Find(id)) TapInRow(mine, "equip");
    return true;
}

bool Career::Upgrade(const Ref<ViewItem_Store>& row) {
    const int64_t uid = row->m_data->m_nPropUID;
    const GeneralProp* item = UserInfo::Instance().GetProp(uid);
    if (!item) return false;
    const int before = item->m_nUpgrade;
    TapRow(row);
    if (!IsOffered("detail/**/upgrade")) return false;
    TapAndSettle("detail/**/upgrade");
    if (IsOffered("ViewTiny_Upgrade/**/normal")) DoubleTap("ViewTiny_Upgrade/**/normal");
    CloseDialogs();
    item = UserInfo::Instance().GetProp(uid);
    return item && item->m_nUpgrade > before;
}

// On its icon, clear of the row's buttons; the list is dragged until the row is in sight.
void Career::TapRow(const Ref<ViewItem_Store>& row) {
    if (const std::optional<Vec2> point = Reveal(row, "face/quality")) {
        m_pilot.Tap(*point);
        m_pilot.Wait(1.5f);
    }
}

void Career::TapInRow(const Ref<ViewItem_Store>& row, const std::string& button) {
    if (const std::optional<Vec2> point = Reveal(row, button)) {
        m_pilot.Tap(*point);
        m_pilot.Wait(1.5f);
    }
}

// Drags the list until a finger reaches that part of the row, and says where.
std::optional<Vec2> Career::Reveal(const Ref<ViewItem_Store>& row, const std::string& part) {
    const auto reach = [&]() -> std::optional<Vec2> {
        const Ref<Node> node = row ? row->GetNode().Find(part) : nullptr;
        const std::optional<Rect> rect = node && node->IsActiveInTree() ? ScreenRect(*node) : std::nullopt;
        if (!rect) return std::nullopt;
        const Ref<Node> hit = HitTest(rect->Center());
        if (!hit || !(hit == node || hit->IsWithin(*node) || node->IsWithin(*hit))) return std::nullopt;
        return Sight::Flipped(rect->Center());
    };
    const Ref<Node> view = List()->m_view->GetNode();
    // Up the list first, then back down it.
    constexpr int kDragsEachWay = 12;
    for (int drags = 0; drags < 2 * kDragsEachWay && !reach(); ++drags) {
        const std::optional<Rect> shown = ScreenRect(*view);
        if (!shown) return std::nullopt;
        m_pilot.Press(Sight::Flipped(shown->Center()));
        for (int i = 0; i < 6; ++i) m_pilot.Drag({0, drags < kDragsEachWay ? -40.0f : 40.0f});
        m_pilot.Release();
        m_pilot.Wait(1);
    }
    m_pilot.Wait(0.5f);
    return reach();
}

// Whatever was left open over the bag: a warning, a result, a buy window, or a quest that the last purchase
// finished.
void Career::CloseDialogs() {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const std::vector<Ref<IView_Tiny>>& popups = TinyPanelMgr::Popups();
        if (popups.empty() || popups.back().As<ViewTiny_Bag>()) return;
        if (ViewMask::IsLock()) {
            m_pilot.Wait(0.5f);
        } else if (m_angler.TapPrompt()) {
            m_pilot.Wait(1);
        } else if (const char* button =
                       FirstPressable({"ViewTiny_Quest/**/confirm", "ViewTiny_ShopBuy/**/close",
                                       "ViewTiny_Common/**/close"})) {
            TapAndSettle(button, 1);
        } else {
            m_pilot.Back();
            m_pilot.Wait(1);
        }
    }
}

// ---- Getting about --------------------------------------------------------------------------------------

// After a guide that took the player home or to the globe, and was broken off by a window: the guide's
// way on, else the next place if it is open, else the place before.
void Career::BackToTheWater() {
    for (int tries = 0; tries < kMostTries && !UISceneManager::IsInGame(); ++tries) {
        if (ViewMask::IsLock() || m_angler.TapPrompt()) {
            m_pilot.Wait(1);
        } else if (TinyPanelMgr::QueueSize() > 0) {
            CloseDialogs();
        } else if (UISceneManager::IsInMain()) {
            const int place = Here().place;
            const MapData* next = PlaceData(place + 1);
            const bool isOpen = place == m_furthest && next && Player().Level() >= next->m_iRequireLv;
            return GoToWater(isOpen ? place + 1 : place);
        } else {
            m_pilot.Back();
            m_pilot.Wait(1);
        }
    }
    m_pilot.AwaitThat("the water", [] { return UISceneManager::IsInGame(); }, 60);
}

void Career::GoHome() {
    for (int tries = 0; !UISceneManager::IsInMain() && tries < kMostTries; ++tries) {
        CloseDialogs();
        if (UISceneManager::IsInGame() && Sight::PointToPress("withBack/back")) {
            TapAndSettle("withBack/back", 3);
        } else {
            m_pilot.Wait(1);
        }
    }
    SettleAtHome();
    CollectAtHome();
}

void Career::SettleAtHome() {
    m_pilot.AwaitThat(
        "the home screen", [] { return UISceneManager::IsInMain() && !ViewMask::IsLock(); }, 60);
    CloseDialogs();
}

void Career::GoToWater(int place) {
    if (UISceneManager::IsInGame() && Place() == place) return m_angler.Finish();
    GoHome();
    TapAndSettle("goFishing", 3);
    // A beginner's first trips lead straight to the first place.
    if (!UISceneManager::IsInGame()) {
        // The list opens near the furthest place: an earlier one lies to the left of it.
        const std::string card = fmt::format("place{}/{}", place, place - 1);
        const float towards = place < m_furthest ? 50.0f : -50.0f;
        constexpr int kDragsEachWay = 8;
        for (int drags = 0; !Sight::PointToPress(card) && drags < 3 * kDragsEachWay; ++drags) {
            m_pilot.Press({320, 1000});
            for (int i = 0; i < 5; ++i) m_pilot.Drag({drags < kDragsEachWay ? towards : -towards, 0});
            m_pilot.Release();
            m_pilot.Wait(2);
        }
        TapAndSettle(card);
        m_pilot.Await("ViewTiny_PassStart/**/zqwzqw");
        TapAndSettle("ViewTiny_PassStart/**/zqwzqw");
    }
    m_pilot.AwaitThat(
        "the place to load", [] { return UISceneManager::IsInGame() && View_Loading::QuestTryShow; }, 60);
    m_angler.Finish();
}

void Career::OpenBag() {
    TapAndSettle("bag", 2);
}

void Career::CloseBag() {
    for (int tries = 0; UISceneManager::IsBagOrStore() && tries < kMostTries; ++tries) {
        m_pilot.Back();
        m_pilot.Wait(1.5f);
    }
}

void Career::TapAndSettle(const std::string& path, float seconds) {
    m_pilot.Tap(path);
    m_pilot.Wait(seconds);
}

Ref<BagList> Career::List() {
    return ViewTiny_Bag::Instance()->GetNode().GetComponentInChildren<BagList>();
}

// Whether a button is there to be pressed, once what moves has come to rest.
bool Career::IsOffered(const std::string& path) {
    constexpr int kFrames = 90;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (Sight::PointToPress(path)) return true;
        if (frame > 10 && !Sight::Find(path)) return false;
        m_pilot.Step();
    }
    return false;
}

// The second tap comes a few frames after the first, wherever that was.
void Career::DoubleTap(const std::string& path) {
    const Vec2 point = Sight::PointToPress(path).value();
    m_pilot.Tap(point);
    m_pilot.Step(3);
    m_pilot.Tap(point);
    m_pilot.Wait(2);
}

// ---- The record -----------------------------------------------------------------------------------------

int Career::Place() const {
    return MapInfo::CurPlace()->m_iNO;
}

PlaceRecord& Career::Here() {
    if (m_places.empty()) Arrive(Place());
    return m_places.back();
}

// Closes the record of the place left, and opens one for `place` (none for 0).
void Career::Arrive(int place) {
    if (!m_places.empty()) {
        PlaceRecord& left = m_places.back();
        left.gold = Player().Gold();
        if (place == 0) left.questsDone = IsQuestDoneHere();
        left.gear = GearInUse();
        m_out << Describe(left) << (left.isReturn ? "\nreturn_fights " : "\nfights ") << left.place;
        for (const float seconds : left.fightSeconds) m_out << fmt::format(" {:.1f}", seconds);
        m_out << "\nspecies " << left.place;
        for (const auto& [fish, count] : left.species)
            m_out << fmt::format(" {}:{}/{}/{}/{}/{}", fish, count[0], count[1], count[2], count[3],
                                 count[4]);
        m_out << '\n' << std::flush;
    }
    if (place == 0) {
        m_out << fmt::format("first_catch_seconds {:.0f}\nlevel_when_energy_ran_out {}\n",
                             m_firstCatchSeconds, m_levelWhenEnergyRanOut);
        PrintGains();
        m_out << std::flush;
        return;
    }
    const bool isReturn =
        std::ranges::any_of(m_places, [place](const PlaceRecord& seen) { return seen.place == place; });
    m_furthest = std::max(m_furthest, place);
    m_places.push_back({.place = place,
                        .isReturn = isReturn,
                        .levelOnArrival = Player().Level(),
                        .goldOnArrival = Player().Gold()});
    m_goldAfterShopping = 0;
    m_lastShopReason.clear();
    m_castsAtLastShop = 0;
    m_castsSinceProgress = 0;
}

bool Career::IsQuestDoneHere(int place) const {
    const MapData* data = place == 0 ? MapInfo::CurPlace() : PlaceData(place);
    return !RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(data->m_strID);
}

std::string Career::Describe(const PlaceRecord& record) {
    const float rate = record.ordinaryFights == 0 ? 0
                                                  : 100.0f * static_cast<float>(record.ordinaryLanded) /
                                                        static_cast<float>(record.ordinaryFights);
    return fmt::format(
        "{} {} level {} casts {} catches {} landed {}/{} rate {:.0f} fight_median {:.0f} fight_p10 {:.0f} "
        "fight_p90 {:.0f} gold_arrival {} gold {} boss {}/{} quests {} gear {} arrival_gear {} boss_gear {}",
        record.isReturn ? "return" : "place", record.place, record.levelOnArrival, record.casts,
        record.catches, record.ordinaryLanded, record.ordinaryFights, rate, Median(record.fightSeconds),
        Quantile(record.fightSeconds, 0.1f), Quantile(record.fightSeconds, 0.9f), record.goldOnArrival,
        record.gold, record.bossLanded ? 1 : 0, record.bossFights, record.questsDone ? "done" : "open",
        record.gear, record.arrivalGear.empty() ? "-" : record.arrivalGear,
        record.bossGear.empty() ? "-" : record.bossGear);
}

namespace {

const PilotLine kCareerLines[] = {
    {"career",
     [](Pilot& pilot, const PilotWords& words, std::ostream& out) {
         Career career(pilot, out);
         const std::string kind = words.words.size() > 1 ? words.Text(1) : "";
         if (!kind.empty() && kind != "starter" && kind != "buyer")
             throw PilotFailure("career [LAST_PLACE] [starter|buyer]");
         career.KeepStarterGear(kind == "starter");
         career.BuyOnce(kind == "buyer");
         career.Play(static_cast<int>(words.Number(0, kLastPlace - 1)));
     }},
    {"shop", [](Pilot& pilot, const PilotWords&, std::ostream& out) { Career(pilot, out).Shop(); }},
    {"collect",
     [](Pilot& pilot, const PilotWords&, std::ostream& out) {
         Career career(pilot, out);
         career.CollectAtHome();
         career.PrintGains();
     }},
};

}  // namespace
}  // namespace nv
