// What the activity list says about the shop, and what the limited shop stores.
#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/foundation/tables/PropData.h"

namespace nv {

struct FailGiftItemData {
    std::string m_strItemIdx;
    int m_iUpGradeCnt = 0;
    int m_iItemCnt = 0;
    PropType m_typeProp = PropType::PT_Default;
    JSON_FIELDS(m_strItemIdx, m_iUpGradeCnt, m_iItemCnt, m_typeProp)
};

// The fail gift of one level band. Its prices are in jewels.
struct FailGiftData {
    int m_iOldPrice = 0;
    int m_iNowPrice = 0;
    std::vector<FailGiftItemData> m_listOfGiftData;
    JSON_FIELDS(m_iOldPrice, m_iNowPrice, m_listOfGiftData)
};

// For how many days a new coupon of this id is valid.
struct CouponVailed {
    std::string CouponID;
    int ValidTime = 0;
    JSON_FIELDS(CouponID, ValidTime)
};

struct DataOfLimitShopItem {
    std::string m_strItemIdx;
    std::string m_strItemAttr;
    bool m_bBuyOver = false;  // sold out
    JSON_FIELDS(m_strItemIdx, m_strItemAttr, m_bBuyOver)
};

}  // namespace nv
