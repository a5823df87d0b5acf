// Carries out on the save records what MsgManager has decided. It checks no prices and no balances.
// A change of the tanks is written at once; all others wait for the next save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace nv {

struct FishingAquaFish;
struct ReqFishData;
struct ResData_TryFish;

class LocalMsg {
public:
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

    // The fish roll (LocalMsg_FishRoll.cpp).
    static void RequestFish(const ReqFishData& request, Callback<std::shared_ptr<ResData_TryFish>> func);
};

}  // namespace nv
