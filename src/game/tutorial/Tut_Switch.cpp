#include "game/tutorial/Tut_Switch.h"

#include "engine/core/NotYet.h"

namespace nv {

void Tut_Switch::TutAqua() {
    if (sm_bTutAqua) NotYet("Tut_Switch::TutAqua");
}

}  // namespace nv
