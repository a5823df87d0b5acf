#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

// The contents of one gift pack.
struct GiftData {
    GiftData() = default;
    explicit GiftData(const Json::Value& row);

    int GiftLevel = 0;
    std::string ItemRodId;
    std::string ItemReelId;
    std::string ItemKeyId;
    int ItemKeyCount = 0;
    std::string ItemGoldId;
    int ItemGoldCount = 0;
    std::string ItemLineId;
    int ItemLineCount = 0;
    std::string ItemLureId;
    int ItemLureCount = 0;
    int Price = 0;       // the old price, shown struck out
    int PriceRatio = 0;  // the price asked now
    std::string SweetOneId;
    int SweetOneCount = 0;
    std::string SweetTwoId;
    int SweetTwoCount = 0;

    // Advertised damage, in whole numbers.
    float RodDmg = 0;
    float ReelDmg = 0;
};

// One offer of the limited shop.
struct LimitTheShop {
    explicit LimitTheShop(const Json::Value& row);

    bool GetIsCash() const { return m_iItemType == 1; }
    float GetWeigth() const { return m_fWeight / 100; }

    std::string m_strGroup;
    int m_iLevel = 0;
    std::string m_strItemIdx;
    int m_iUpGradeLev = 0;
    std::string m_strAttrBute1;
    std::string m_strAttrBute2;
    std::string m_strAttrBute3;
    std::string m_strAttrBute4;
    std::string m_strAttrBute5;
    int m_iItemCnt = 0;
    int m_iItemType = 0;  // 1 jewels, otherwise gold
    int m_iItemPrice = 0;
    float m_fWeight = 0;  // percent
};

}  // namespace nv
