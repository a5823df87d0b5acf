#pragma once

namespace nv {

// One daily quest in the list.
class ViewInner_DailyItem {
public:
    static inline bool daily_goto = false;  // it has sent the player to another window
};

}  // namespace nv
