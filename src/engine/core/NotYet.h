#pragma once

#include <string_view>

namespace nv {

// The body of a function whose feature is still to be built. Logs its name, once.
void NotYet(std::string_view what);

}  // namespace nv
