// A draw from a treasure chest, and the trade rules' answer to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/GeneralProp.h"
#include "game/player/StandardDataBase.h"

namespace nv {

enum class ChestType { Nil = -1, King };

// The chest trades fill in only the code.
struct FishingResGacha : StandardDataBase {
    static constexpr int ReturnCode_Fail_DB = -1;
    static constexpr int ReturnCode_Fail_NotEnough_Gold = -2;
    static constexpr int ReturnCode_Fail_NotEnough_Cash = -3;
    static constexpr int ReturnCode_Fail_NotEnough_GachaTicket = -4;
    static constexpr int ReturnCode_Fail_NotEnough_GachaGoldTicket = -5;
    static constexpr int ReturnCode_Fail_NotEnough_GachaCashTicket = -6;  // a key draw without a key price
    static constexpr int ReturnCode_Fail_NotEnough_ChestNum = -7;

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    int TradeCode() const override { return m_iReturnCode; }

    int m_iReturnCode = 0;
    int m_iCash = 0;
    int m_iGold = 0;
    int m_iGachaTicket = 0;
    int64_t m_nItemUID = 0;
    std::string m_strItemID;
    int m_iItemUpgrade = 0;
    int m_iItemCount = 0;
    std::string m_strItemAttr;
    int m_iGachaGoldTicket = 0;
    int m_iGachaCashTicket = 0;
    int m_iAddGold = 0;
    int m_iAddCash = 0;
    std::string m_strAction;
    int m_iAddItemCount = 0;
    std::vector<GeneralProp> m_listItem;
};

// The prize that the chest window has drawn, and what it costs.
struct FishingReqGacha {
    FishingResGacha NewRes() const { return {}; }

    int m_iCashPrice = 0;  // each request of a ten draw has the price of all ten
    int m_iGoldPrice = 0;
    int m_iJewelKeyPrice = 0;  // keys
    int m_iGoldKeyPrice = 0;
    int m_iCopperKeyPrice = 0;
    int m_iItemCount = 0;  // for a rod or reel, its durability
    int m_iItemUpgrade = 0;
    std::string m_strGachaID;
    std::string m_strItemAttr;
    std::string m_strItemID;
    std::string m_strKeyTpye;
    int m_iCount = 0;   // the developers' tally
    int m_iPcount = 0;  // how often this prize has come from the luck list
};

}  // namespace nv
