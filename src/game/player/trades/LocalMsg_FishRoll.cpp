// Which fish takes the lure.
#include "engine/core/NotYet.h"
#include "game/player/trades/LocalMsg.h"

namespace nv {

void LocalMsg::RequestFish(const ReqFishData&, Callback<std::shared_ptr<ResData_TryFish>> func) {
    NotYet("LocalMsg::RequestFish");
    func(nullptr);
}

}  // namespace nv
