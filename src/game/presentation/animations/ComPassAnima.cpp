/*
 * Turns the needle by a fixed step each frame and reverses it once it has passed the current
 * turning point.
 */
#include "game/presentation/animations/ComPassAnima.h"

#include <array>

#include "game/shell/framework/ClickDad.h"

namespace nv {

NV_COMPONENT(ComPassAnima);

void ComPassAnima::OnCreate() {
    m_btnAnimaStart->onClick.Set(this, &ComPassAnima::_CompassAnimaStart);
    m_btnAnimaStop->onClick.Set(this, &ComPassAnima::_CompassAnimaStop);
}

void ComPassAnima::_CompassAnimaStop() {
    _bRotate = false;
    _SetCompassAngle(0);
}

void ComPassAnima::OnUpdate() {
    static constexpr std::array<float, 17> kTurningPoints{30, -30, 20, -20, 15, -15, 11, -11, 8,
                                                          -8, 5,   -5, 3,   -3, 1,   -1, 0};
    if (!_bRotate) return;
    _SetCompassAngle(_fAnlgle + (_bDir ? m_fAngleInterval : -m_fAngleInterval));
    // The comparison includes the point itself, so the needle overshoots: from 0 in steps of 6 it
    // reaches 30, carries on to 36, and only then turns towards -30.
    if (_bDir ? _fAnlgle <= kTurningPoints[_iGear] : _fAnlgle >= kTurningPoints[_iGear]) return;
    _bDir = !_bDir;
    _iGear = (_iGear + 1) % static_cast<int>(kTurningPoints.size());
}

void ComPassAnima::_SetCompassAngle(float degrees) {
    _fAnlgle = degrees;
    m_tmComPassUp->SetLocalEuler({0, 0, degrees});
}

}  // namespace nv
