#pragma once

namespace nv {

// A layer of the head-up display that follows the phases of a cast.
class I_UI_InGame {
public:
    virtual void Idle() = 0;  // a cast or a retry is being readied
    virtual void Active() = 0;
    virtual void InActive() = 0;  // the fight is over

protected:
    ~I_UI_InGame() = default;
};

}  // namespace nv
