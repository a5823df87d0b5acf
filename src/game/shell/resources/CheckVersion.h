#pragma once

#include <string_view>

#include "engine/core/NotYet.h"

namespace nv {

// The application's version as the servers know it.
class CheckVersion {
public:
    static void ParseVersion(std::string_view) { NotYet("CheckVersion::ParseVersion"); }
    static int ApkVersion() {
        NotYet("CheckVersion::ApkVersion");
        return 0;
    }
};

}  // namespace nv
