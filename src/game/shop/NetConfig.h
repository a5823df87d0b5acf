// The gift store's packs, as the last activity reply that had any listed them, for the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/shop/StoreGiftInfo.h"

namespace nv::NetConfig {

inline std::vector<StoreGiftInfo> m_listGiftStoreInfo;

// Takes the reply's list: only the packs whose product id marks them as the server's ("NetConfig"), and of
// a repeated id only the first. The others are warned of and left out, so that no other product's delivery
// or buy count can be reached through them.
void SetListGiftStoreInfo(const std::vector<StoreGiftInfo>& packs);
const std::vector<StoreGiftInfo>& ListGiftStoreInfo();
// The same packs by product id, built afresh from the list.
std::map<std::string, StoreGiftInfo> DicGiftStoreInfo();

}  // namespace nv::NetConfig
