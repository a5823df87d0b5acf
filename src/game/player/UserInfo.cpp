#include "game/player/UserInfo.h"

#include "engine/core/NotYet.h"

namespace nv {

GeneralProp* UserInfo::GetProp(int64_t) {
    NotYet("UserInfo::GetProp");
    return nullptr;
}

}  // namespace nv
