#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The application's version as the servers know it.
class CheckVersion {
public:
    static int ApkVersion() {
        NotYet("CheckVersion::ApkVersion");
        return 0;
    }
};

}  // namespace nv
