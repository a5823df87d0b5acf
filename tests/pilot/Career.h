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

// A player's whole game, as a person plays it: fishing, following the main quests, selling, buying,
// repairing and upgrading with what it earns, waiting for energy, and moving on as places open. It acts
// through the real windows and never pays real money. Each step below is one thing that a player does
// between two fights.
class Career {
public:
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
    void GrowATank();
    void GoBack();
    void MoveOn();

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
};

}  // namespace nv
