// Carries out on the save records what MsgManager has decided. It checks no prices and no balances.
// A change of the tanks is written at once; all others wait for the next save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/fishing/FishAllCtrl.h"

namespace nv {

struct FishData;
struct FishingAquaFish;
struct ReqFishData;
struct ResData_TryFish;

class LocalMsg {
public:
    // a + b, held within the whole numbers that a wallet or a stack of the bag keeps: a reward of the
    // server's, however large, never turns a sum negative.
    static int Sum(int a, int b);

    // Gold and jewels have no floor, and answer whether anything changed. The energies stop at 0.
    static bool AddGold(int nAdd);
    static bool AddCash(int nAdd);
    static bool AddEnergy(int nAdd);
    static bool AddChristmasEnergy(int nAdd);
    static bool AddExp(int nAdd);
    static bool SetLevel(int nLevel);
    static int Gold();
    static int Jewel();
    static int Energy();
    static int ChristmasEnergy();

    static std::string GetPutAquaID();  // empty when every tank is full
    static void RequesetPutAqua(std::string_view strAquaID, const FishingAquaFish& objAquaFish);
    static void SetMainAqua(std::string strAquaID);
    static bool BuyAqua(std::string strAquaID);
    static std::string IncreaseAquaSize(std::string strAquaID);  // the new id, or none
    // False, and no change, unless every position is a different fish of the tank. The caller saves,
    // together with the proceeds.
    static bool SaleAllFish(std::string_view strAqua, const std::vector<int>& ListIndex);
    // False, and no change, when there is no such fish or no room for it.
    static bool ChangeFishPos(std::string_view strCurAqua, int nIndex, std::string_view strNewAqua);

    // The fish roll (LocalMsg_FishRoll.cpp and LocalMsg_FishRewards.cpp).
    struct RolledFish {
        const FishData* fish = nullptr;
        float length = 0;
        int grade = 1;
    };
    struct RolledClass {
        int rare = 1;
        int landingType = 1;
    };

    static void Init();  // at the start of each visit
    // Decides what bites and what it pays. Calls back before it returns, and never fails.
    static void RequestFish(const ReqFishData& request, Callback<std::shared_ptr<ResData_TryFish>> func);
    static RolledFish RandomFishStrID(const ReqFishData& request);
    static RolledClass GetRate(float fKey);  // the key is the whole rarity bonus
    // Fills in the id and the rewards from the length and the grade.
    static void InitFishMainData(ResData_TryFish& result, const FishData& fish);
    // What the Christmas activity shows in place of the rolled fish.
    static std::string GetChristmasFishID();

    // After a landing: the growing chances of a quest's fish and of the boss start over once it is caught.
    static void CheckSuccessFish();
    static void ClearBossRatio();
    static void ClearQuestTargetRatio();

    // How the rolled fish fights.
    static inline FishAllCtrl s_facNormalCtrl;
    static inline FishAllCtrl s_facChallengeCtrl;

private:
    static void InitFishSubData(ResData_TryFish& result, const FishData& fish);
};

}  // namespace nv
