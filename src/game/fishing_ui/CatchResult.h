#pragma once

#include <string>
#include <vector>

namespace nv {

struct FishData;

enum class FishStampType {
    Nil,
    FishReward_New,
    FishReward_NewRecord,
    FishReward_Special,
    FishReward_Big,
    FishReward_Boss,
};

// One landed catch, and what each of the player's decisions about it does to the save.
class CatchResult {
public:
    // Takes the landing's energy and counts it towards the day's goals.
    static void PayForLanding();
    // From the last roll and the fight. Read it before deciding, which writes the record it is compared with.
    static CatchResult OfLastRoll();

    bool IsFish() const;
    bool IsKey() const;
    bool IsSpecialItem() const;  // litter
    bool Has(FishStampType stamp) const;
    // What it would sell for after growing in a tank.
    int FullGrownGold() const;
    std::string DescriptionKey() const;

    // A key or litter is taken whichever is asked for.
    void SellOrKeep(bool isSell) const;
    // In a challenge and in the Christmas activity.
    void _ChallengeComplete() const;

    const FishData* fish = nullptr;
    std::string _strFishID;
    std::string shownFishID;  // the Christmas activity dresses the fish up as another
    float _fFishWeight = 0;
    int _iFishExp = 0;
    int _iFishGold = 0;
    int _iFishRare = 0;
    int _iFishGrade = 0;
    std::vector<FishStampType> stamps;

private:
    void FindStamps();
    void TakeKey() const;
    void Recycle() const;
    void Keep() const;
    void Sell() const;
    void SendFishReward() const;
};

}  // namespace nv
