#pragma once

#include <string>

namespace nv {

// The game clock: the server's time, carried on by the time that has passed since it was received.
class GameEntryTime {
public:
    // Empty until the server has answered.
    static std::string GetTimeNow();
};

}  // namespace nv
