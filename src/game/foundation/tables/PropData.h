#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

enum class PropType { PT_Default, PT_Rod, PT_Reel, PT_Lure, PT_Line, PT_Drug, PT_Other };

// What every row of the item catalogue has. Each kind of item adds its own columns.
struct PropData {
    // The shop order of an item that the shop does not list.
    static constexpr int kNotInShop = -999;

    virtual ~PropData() = default;
    virtual void ReadProp(const Json::Value& /*row*/) {}

    float m_fDMG = 0;
    int m_nGoldUPG = 0;  // factors of the upgrade prices
    int m_nJewelUPG = 0;
    int m_nStar = 0;
    std::string m_strID;
    PropType m_ePropType = PropType::PT_Default;
};

// A lure. Its two bonuses are percents.
struct PropData_Lure : PropData {
    void ReadProp(const Json::Value& row) override;

    int m_nNO = 0;
    int m_nLv = 0;
    int m_nCnt = 0;  // pieces in a pack
    int m_nShopOrder = 0;
    int m_nShowOrder = 0;
    std::string m_strModel;
    std::string m_strIcon;
    int m_nGoldBuy = 0;
    int m_nGoldSell = 0;  // for a whole pack
    int m_nJewelBuy = 0;
    float m_fFishSize25 = 0;
    float m_fFishSize50 = 0;
    float m_fFishSize75 = 0;
    float m_fFishSize100 = 0;
    float m_fFishRareAdd = 0;
    float m_fFishWeightAdd = 0;
    int m_nRare = 0;
    int m_nLureType = 0;
    int m_nOpenChestLv = 0;  // player level from which the shop sells it
};

// A drink, coupon, key, currency or event item. A drink's bonuses are percents.
struct PropData_Other : PropData {
    void ReadProp(const Json::Value& row) override;

    int m_nNO = 0;
    int m_nLv = 0;  // 7 and 8 also mark the two kinds of coupon
    int m_nCnt = 0;
    int m_nShopOrder = 0;
    int m_nShowOrder = 0;
    std::string m_strModel;
    std::string m_strIcon;
    int m_nGoldBuy = 0;
    int m_nJewelBuy = 0;
    float m_fDrugExp = 0;
    float m_fDrugGold = 0;
    float m_fDrugRare = 0;
    float m_fDrugDMG = 0;
    float m_fDrugSize = 0;
    float m_fDrugStun = 0;
    float m_fDrugAssignDMG = 0;
    int m_nOpenChestLv = 0;
    int m_nDrugType = 0;
};

// A rod.
struct PropData_Rod : PropData {
    void ReadProp(const Json::Value& row) override;

    int m_nLv = 0;
    float m_fLen = 0;  // sets the casting distance
    int m_nShopOrder = 0;
    int m_nShowOrder = 0;
    std::string m_strModel;
    std::string m_strIcon;
    int m_nGoldBuy = 0;
    int m_nGoldSell = 0;
    int m_nJewelBuy = 0;
    int m_nGoldRepair = 0;  // per point of durability
    int m_nMaxNaiJiu = 0;   // full durability
    bool m_bRepairable = false;
    bool m_bLinkChest = false;  // the shop shows it, but only a chest gives it
    int m_nOpenChestLv = 0;
    bool m_bBaptize = false;  // its attributes can be refitted
    int m_iBapPrice = 0;
    int m_nRodMaxUpgNum = 0;
};

// A reel. Its fields mean what those of a rod mean.
struct PropData_Reel : PropData {
    void ReadProp(const Json::Value& row) override;

    int m_nLv = 0;
    int m_nShopOrder = 0;
    int m_nShowOrder = 0;
    std::string m_strIcon;
    int m_nGoldBuy = 0;
    int m_nGoldSell = 0;
    int m_nJewelBuy = 0;
    std::string m_strReelModel;
    std::string m_strReelBtn;
    int m_nGoldRepair = 0;
    int m_nMaxNaiJiu = 0;
    bool m_bRepairable = false;
    bool m_bLinkChest = false;
    int m_nOpenChestLv = 0;
    bool m_bBaptize = false;
    int m_iBapPrice = 0;
    int m_nReelMaxUpgNum = 0;
};

// A line.
struct PropData_Line : PropData {
    void ReadProp(const Json::Value& row) override;

    int m_nLv = 0;
    int m_nCnt = 0;
    float m_fLineTension = 0;  // multiplies the damage; 0.001 is shown as 100%
    float m_fLen = 0;
    int m_nShopOrder = 0;
    int m_nShowOrder = 0;
    std::string m_strModel;
    std::string m_strIcon;
    int m_nGoldBuy = 0;
    int m_nGoldSell = 0;
    int m_nCashBuy = 0;
    int m_nLineColor = 0;  // 1 to 5
    int m_nPriority = 0;
    int m_nOpenChestLv = 0;
};

// One upgrade stage of rods and reels.
struct UpgradeData {
    explicit UpgradeData(const Json::Value& row);

    int m_nStage = 0;
    float m_fPlusDMG = 0;  // share of the base damage that this stage adds
    float m_fPlusPrice = 0;
};

// One kind of extra attribute of rods and reels.
struct RodOptionData {
    explicit RodOptionData(const Json::Value& row);

    std::string m_strKey;
    float m_fBase = 0;
    float m_fAdd = 0;    // per upgrade level
    float m_fRatio = 0;  // draw weight
    int m_nNo = 0;       // display order
};

// One step of enlarging the bag.
struct InvenExtendData {
    explicit InvenExtendData(const Json::Value& row);

    std::string m_strID;
    int m_iBeforeBagSize = 0;
    int m_iAfterBagSize = 0;
    int m_iGoldPrice = 0;
    int m_iCashPrice = 0;
};

}  // namespace nv
