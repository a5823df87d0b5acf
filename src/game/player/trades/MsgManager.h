// The one way in which windows change the player's gold, jewels, energy, experience and tanks. It adds the
// checks, reminders, sounds and reports; LocalMsg makes the change. The reasons only explain the call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace nv {

struct FishingAquaFish;
struct ReqData_SomeEvtReward;
struct ResData_TryFish;

class MsgManager {
public:
    // These do not look at the balance. Gold and jewels answer false for 0.
    static bool AddGold(std::string_view strReason, int nAdd);
    static bool AddJewel(std::string_view strReason, int nAdd);
    static bool AddEnergy(std::string_view strReason, int nAdd);
    static bool AddExp(int nAdd);  // the level follows later, through the experience bar
    static bool SetLevel(int nLevel);

    // Takes the price and runs `OKCall`, or reminds the player of what is missing. So do all purchases below.
    static void SpendMoney(std::string_view strReason, bool bCash, int nPrice, const Action& OKCall = {});
    // Asks whether to pay, and spends nothing. Dropped while an earlier question is open.
    static void ConfirmConsumeCash(int nCash, Action CancelCallBack, Action OkCallBack);
    static void BuyEnergy(int nAdd, int nPrice, const Action& CallBack = {});
    // With a label, granting the gold is left to the caller.
    static void BuyGold(int nAddGold, int nPrice, const Action& CallBack = {},
                        std::string_view dataeyestr = {});

    // Rolls the fish of a cast, with the equipment's bonuses.
    static void RequestFish(Callback<std::shared_ptr<ResData_TryFish>> func);
    // Grants an achievement's reward and records it as done. `res` runs only if it has a reward.
    static void RequestAchieve(const ReqData_SomeEvtReward& req, const Action& res);

    static void BuyAqua(std::string strAquaID, bool bCash, int nPrice, const Action& OkCall = {});
    // `OkCall` gets the tank's new id. A negative price takes the whole balance, for nothing.
    static void IncreaseAquaSize(std::string strAquaID, bool bCash, int nPrice,
                                 const Callback<std::string>& OkCall = {});
    // Saves. False, and nothing is sold, when a position is not a fish of that tank.
    static bool SaleAllFish(std::string_view strAqua, const std::vector<int>& ListIndex, int nTotalGold,
                            int nTotalCash);
    static bool ChangeFishPos(std::string_view strCurAqua, int nIndex, std::string_view strNewAqua);
    static void RequesetPutAqua(std::string_view strID, const FishingAquaFish& objAquaFish);
    static std::string GetPutAquaID();
    static void SetMainAqua(std::string strAquaID);

    // The key under which the aquarium scene looks up the tank to show first. Nothing sets it.
    static inline std::string mainID;
};

}  // namespace nv
