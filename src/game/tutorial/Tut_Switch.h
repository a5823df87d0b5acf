#pragma once

namespace nv {

// Which guides are running.
class Tut_Switch {
public:
    static inline bool sm_bTutAqua = false;
};

}  // namespace nv
