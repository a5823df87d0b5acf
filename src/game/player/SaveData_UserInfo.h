#pragma once

#include <vector>

#include "game/player/GeneralProp.h"

namespace nv {

// The main save record.
struct SaveData_UserInfo {
    int m_nLevel = 1;
    std::vector<GeneralProp> m_listProp;
};

}  // namespace nv
