#pragma once

namespace nv {

// The remote switches of the iOS build.
class AppleReqPfu {
public:
    static inline bool isShowChallengeBtn = false;
};

}  // namespace nv
