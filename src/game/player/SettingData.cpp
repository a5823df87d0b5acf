#include "game/player/SettingData.h"

#include "engine/core/NotYet.h"

namespace nv {

int SettingData::IPlayerID() {
    NotYet("SettingData::IPlayerID");
    return 0;
}

}  // namespace nv
