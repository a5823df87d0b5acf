#include "game/aquarium/FishTank.h"

#include "engine/core/NotYet.h"

namespace nv {

void FishTank::Show(const std::vector<std::string>&, Action ShowCall) {
    NotYet("FishTank::Show");
    ShowCall();
}

}  // namespace nv
