#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The socket channel.
class NetManager {
public:
    static int GetUserId() {
        NotYet("NetManager::GetUserId");
        return 0;
    }
};

}  // namespace nv
