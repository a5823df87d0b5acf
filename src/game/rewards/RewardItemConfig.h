#pragma once

#include <string>

#include "engine/io/JsonRecord.h"

namespace nv {

// A reward as the activity server describes it.
struct RewardItemConfig {
    int m_iRewardType = 0;
    int m_iCount = 0;
    int m_iUpgrade = 0;
    std::string m_strItemId;
    std::string m_strEvtDesc;
    int isDoubleFirst = 0;
    JSON_FIELDS(m_iRewardType, m_iCount, m_iUpgrade, m_strItemId, m_strEvtDesc, isDoubleFirst)
};

}  // namespace nv
