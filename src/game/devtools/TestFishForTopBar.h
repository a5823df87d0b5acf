#pragma once

#include <string>

#include "engine/core/NotYet.h"

namespace nv {

// The test panel's choice of the next fish, which only a test build's roll heeds.
class TestFishForTopBar {
public:
    static std::string GetFishId() {
        NotYet("TestFishForTopBar::GetFishId");
        return {};
    }

    static inline bool bEnhanceTestFishId = false;
};

}  // namespace nv
