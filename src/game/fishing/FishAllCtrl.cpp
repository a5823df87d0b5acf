/*
 * Copies the fight settings of a table row into a value of their own, and holds the set for the
 * fish now on the line.
 */
#include "game/fishing/FishAllCtrl.h"

#include "game/foundation/tables/MapData.h"

namespace nv {

FishAllCtrl FishAllCtrl::s_facCurr;

FishAllCtrl FishAllCtrl::From(const MapFishData& row) {
    // Keep these in the header's order of declaration; a field left out would quietly take its
    // default.
    return {._b1StepCtrl = row.m_b1StepCtrl,
            ._b23StepCtrl = row.m_b23StepCtrl,
            ._bJumpCtrl = row.m_bJumpCtrl,
            ._iRandomStepCtrl = row.m_iRandomStepCtrl,
            ._fTenLoseSpeed = row.m_fTenLoseSpeed,
            ._fTenAddSpeed = row.m_fTenAddSpeed,
            ._fEscapeSpeed = row.m_fEscapeSpeed,
            ._fZoomInNormal = row.m_fZoomInNormal,
            ._fZoomInSpecial = row.m_fZoomInSpecial,
            ._fZoomInDizzy = row.m_fZoomInDizzy,
            ._fRageAddSpeed = row.m_fRageAddSpeed};
}

}  // namespace nv
