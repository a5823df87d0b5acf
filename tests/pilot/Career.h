#pragma once

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/player/SaveData_EquipOnEquip.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"

namespace nv {

class BagList;
class ViewItem_Store;

// A tab of the bag and of the shop, and where the equipped item of its kind is kept.
struct ShopTab {
    const char* tab;  // none for the tab that was open
    int64_t SaveData_EquipOnEquip::* slot;
};

// What a career saw at one place, from the first cast there to the last.
struct PlaceRecord {
    int place = 0;
    bool isReturn = false;  // back for the main quests left open on the way
    int levelOnArrival = 0;
    int goldOnArrival = 0;
    int gold = 0;  // on leaving
    int casts = 0;
    int catches = 0;
    int ordinaryFights = 0;  // neither the boss nor a lesson, with a rod and reel that gold buys
    int ordinaryLanded = 0;
    std::vector<float> fightSeconds;  // of the ordinary fish landed
    // Past the lessons, of each fish: how many were landed, fought, and lost to a slack line, a taut one, and
    // a line too short.
    std::map<std::string, std::array<int, 5>> species;
    int bossFights = 0;
    bool bossLanded = false;
    bool questsDone = false;
    std::string gear;         // rod and reel on leaving
    std::string arrivalGear;  // after the first trip to the shop
    std::string bossGear;     // when the boss was first landed
};

// What the player holds that play or a gift adds to.
struct Wealth {
    int64_t gold = 0;
    int64_t jewels = 0;
    int64_t energy = 0;
    int64_t keys = 0;     // of the copper chest
    int64_t bottles = 0;  // of energy, 15 each
    int64_t items = 0;    // pieces in the bag besides the bottles; a rod or a reel counts one
    // What the items in the bag would cost in the shop, in gold or, for what sells only for jewels, in
    // jewels.
    int64_t itemGold = 0;
    int64_t itemJewels = 0;

    static Wealth Now();
};

// What came from one source over a whole game: only what was added counts, not what was spent.
struct Gains {
    int64_t gold = 0;
    int64_t jewels = 0;
    int64_t energy = 0;  // the bottles' energy counts where the bottles came from
    int64_t keys = 0;
    int64_t items = 0;
    int64_t itemGold = 0;  // what they would cost in the shop
    int64_t itemJewels = 0;
    int times = 0;  // sign-ins, turns, draws, gifts taken
};

// A player's whole game, as a person plays it: fishing, following the main quests, selling, buying,
// repairing and upgrading with what it earns, waiting for energy, and moving on as places open. It acts
// through the real windows and never pays real money. Each step below is one thing that a player does
// between two fights.
class Career {
public:
    // What the events and the chests give of energy, which the player keeps for when it runs out.
    static constexpr const char* kEnergyBottle = "Manual bottle";

    Career(Pilot& pilot, std::ostream& out) : m_pilot(pilot), m_angler(pilot), m_out(out) {}

    // Plays from wherever the game is through `lastPlace`, until its main quests are done or give no more
    // progress; or only until that place is entered. Prints a line for each place left behind.
    void Play(int lastPlace, bool untilArrival = false);
    // A report line that scripts/balance reads, one place to a line.
    static std::string Describe(const PlaceRecord& record);

    const std::vector<PlaceRecord>& Places() const { return m_places; }
    double FirstCatchSeconds() const { return m_firstCatchSeconds; }
    int LevelWhenEnergyRanOut() const { return m_levelWhenEnergyRanOut; }  // 0 while it has not

    // Plays with the starter rod and reel only, which never wear out.
    void KeepStarterGear(bool keeps) { m_keepsStarterGear = keeps; }
    // Buys the six-yuan jewel pack once, at the first visit home, and takes what paying earns in the events.
    void BuyOnce(bool buys) { m_buysOnce = buys; }

    // What was gained, by source: "play" (fishing, quests, levels), "time" (energy that came back while
    // the player was away), and the sources of the round at home below.
    const std::map<std::string, Gains>& GainsBySource() const { return m_gains; }
    int64_t EnergySpent() const { return m_energySpent; }

    // The round of a careful player at home who never pays: the free energy of the noon and the evening,
    // the day's sign-in, the wheel's free turn, and a chest for each key. Each once a day, or while it is
    // offered.
    void CollectAtHome();
    // Lines for scripts/balance: the gains by source, the energy spent on casts and the days played.
    void PrintGains();

    // One trip from the water to the shop and back.
    void Shop();

private:
    enum class Next { Fish, WaitForEnergy, Shop, Aquarium, GoBack, MoveOn, Stop };

    Next Decide();
    Next WhereNext();
    std::string ReasonToShop() const;
    void FishOnce();
    void AnswerRefusedCast();
    void WaitForEnergy();
    double SecondsToTheEnergyGift() const;
    void GrowATank();
    void GoBack();
    void MoveOn();

    // The round at home, step by step (Career_Collect.cpp).
    void TakeFreeEnergy();
    void SignIn();
    bool SignInOn(const std::string& button, const std::string& window, const char* source);
    void TurnTheWheel();
    void OpenChests();
    void BuyTheSmallPack();
    void ClaimThePaidTotal();
    bool DrinkEnergy();
    void UnfoldTheMenu();
    void Credit(const std::string& source, const Wealth& before, const std::string& bottlesFrom = {});

    // Where the main quests stand.
    bool IsFinished(int place) const;
    int EarlierPlaceToFinish() const;
    int FurthestOpenPlace() const;
    void NoteGivingUp();

    // The shop's steps, in the bag and shop window, wherever it was opened.
    void TendTheTackle();
    void FollowTheQuest();
    void BuyBetterGear();
    void Restock();
    void RepairWornGear();
    void TidyTheBag();

    // The shop's windows.
    void ToShop(const ShopTab& kind);
    void ToBag(const ShopTab& kind);
    bool Buy(const Ref<ViewItem_Store>& row, const ShopTab& kind);
    bool Upgrade(const Ref<ViewItem_Store>& row);
    void UpgradeWhatIsEquipped();
    void EquipTheBestOwned();
    void EquipTheStarterGear();
    void TapRow(const Ref<ViewItem_Store>& row);
    void TapInRow(const Ref<ViewItem_Store>& row, const std::string& button);
    std::optional<Vec2> Reveal(const Ref<ViewItem_Store>& row, const std::string& part);
    void CloseDialogs();

    // Getting about.
    void GoHome();
    void BackToTheWater();
    void GoToWater(int place);
    void SettleAtHome();
    void OpenBag();
    void CloseBag();
    void TapAndSettle(const std::string& path, float seconds = 1.5f);
    void DoubleTap(const std::string& path);
    bool IsOffered(const std::string& path);
    static Ref<BagList> List();  // the rows that the bag or the shop shows for a tab, with their data

    int Place() const;
    PlaceRecord& Here();
    void Arrive(int place);
    bool IsQuestDoneHere(int place = 0) const;  // 0 for the place where the player is

    Pilot& m_pilot;
    Angler m_angler;
    std::ostream& m_out;
    std::vector<PlaceRecord> m_places;
    int m_lastPlace = 0;
    int m_furthest = 0;
    std::set<int> m_givenUp;   // places left with a main quest that made no progress
    std::set<int> m_returned;  // places gone back to
    int m_refusalsInARow = 0;
    int m_castsSinceProgress = 0;
    int m_lastQuestProgress = -1;
    std::string m_lastQuest;
    int m_goldAfterShopping = 0;
    std::string m_questShoppedFor;
    std::string m_lastShopReason;
    int m_castsAtLastShop = 0;
    double m_firstCatchSeconds = -1;
    int m_levelWhenEnergyRanOut = 0;
    bool m_keepsStarterGear = false;
    bool m_buysOnce = false;
    bool m_hasBought = false;
    std::map<std::string, Gains> m_gains;
    int64_t m_energySpent = 0;
    std::string m_dayCollected;  // the server day of the last sign-in, turn and chests
    int64_t m_startTicks = 0;    // of the calendar, when the game began
    int64_t m_noGiftBefore = 0;  // of the calendar: the free energy was not offered in these hours
};

}  // namespace nv
