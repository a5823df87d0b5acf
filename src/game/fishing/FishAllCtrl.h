#pragma once

namespace nv {

struct MapFishData;

// How one fish fights at one place.
struct FishAllCtrl {
    static FishAllCtrl From(const MapFishData& row);

    // Of the fish on the line. The fish controller sets it from the roll's.
    static FishAllCtrl s_facCurr;

    bool _b1StepCtrl = false;
    bool _b23StepCtrl = false;
    bool _bJumpCtrl = false;
    int _iRandomStepCtrl = 0;
    float _fTenLoseSpeed = 0;
    float _fTenAddSpeed = 0;
    float _fEscapeSpeed = 0;
    float _fZoomInNormal = 0;  // the three zoom values multiply the reel-in speed
    float _fZoomInSpecial = 0;
    float _fZoomInDizzy = 0;
    float _fRageAddSpeed = 0;  // multiplies the stun power earned
};

}  // namespace nv
