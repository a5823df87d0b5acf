#pragma once

#include <string>
#include <vector>

namespace nv {

namespace Json {
class Value;
}

struct GachaItemData;
struct ItemCouponData;

// One chest, draw or box, with what it can give.
struct GachaData {
    explicit GachaData(const Json::Value& row);

    static constexpr int kKing = 1;
    static constexpr int kSilver = 2;
    static constexpr int kCopper = 3;
    static constexpr int kChallenge = 7;
    static constexpr int kMidAutumn = 8;
    static constexpr int kCouponBox = 9;

    std::string m_strID;
    int m_iType = 0;  // one of the kinds above
    int m_iMinLevel = 0;
    int m_iJewelPrice = 0;
    int m_iJewelPriceTen = 0;
    int m_iGoldPrice = 0;
    int m_iGoldPriceTen = 0;
    int m_iKeyPrice = 0;  // keys per draw
    float m_fPcount = 0;  // luck points above which a ten draw takes luck prizes

    std::vector<GachaItemData*> m_listItem;
    std::vector<const ItemCouponData*> m_listCouponInBox;
};

// One possible prize of a box.
struct GachaItemData {
    explicit GachaItemData(const Json::Value& row);

    std::string m_strKingBoxID;
    std::string m_strItemID;
    int m_iMinCount = 0;
    int m_iMaxCount = 0;  // excluded from the draw, unless it equals the minimum
    float m_fRatio = 0;
    float m_fPoint = 0;  // luck points; below 0 marks a luck prize

    int m_iPCount = 0;  // draws from the luck list since start-up
};

// One coupon that can drop.
struct ItemCouponData {
    explicit ItemCouponData(const Json::Value& row);

    std::string m_strCouponType;  // a box id, or another word for a discount coupon
    std::string m_strItemID;
    int m_iMinCount = 0;
    int m_iMaxCount = 0;
    float m_fRatio = 0;
};

// One sector of the fortune wheel.
struct FortuneWheelData {
    explicit FortuneWheelData(const Json::Value& row);

    int m_index = 0;
    std::string m_spriteId;
    std::string m_iconId;
    float m_probability = 0;
};

}  // namespace nv
