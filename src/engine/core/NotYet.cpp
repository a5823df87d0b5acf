/*
 * Logs each distinct name the first time it is passed and ignores later repeats.
 */
#include "engine/core/NotYet.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

namespace nv {

void NotYet(std::string_view what) {
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(what).second) Log::Info("not built yet: {}", what);
}

}  // namespace nv
