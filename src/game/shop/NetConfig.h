// The gift store's packs, as the last activity reply that had any listed them.
#pragma once

#include <vector>

#include "game/shop/StoreGiftInfo.h"

namespace nv::NetConfig {

inline std::vector<StoreGiftInfo> m_listGiftStoreInfo;

}  // namespace nv::NetConfig
