#pragma once

#include <cstdint>
#include <string>

namespace nv {

// One item that the player owns.
struct GeneralProp {
    int64_t m_nPropUID = 0;
    std::string m_strPropID;
};

}  // namespace nv
