/*
 * Keeps the server's gift packs in m_listGiftStoreInfo, one entry for each product id.
 * SetListGiftStoreInfo replaces the whole list, and the two getters read from it, one by reference
 * and one as a fresh map.
 */
#include "game/shop/NetConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/payment/ProductCollection.h"

namespace nv::NetConfig {

// An empty `packs` leaves the store empty. `packs` must not be the held list itself, since the
// clear comes before the loop reads it. The replacement also ends the life of references to the
// old entries.
void SetListGiftStoreInfo(const std::vector<StoreGiftInfo>& packs) {
    m_listGiftStoreInfo.clear();
    for (const StoreGiftInfo& pack : packs) {
        // The marker may stand anywhere in the id, not just at its start.
        if (pack.ProductId.find(ProductCollection::Product_Net_Config) == std::string::npos) {
            Log::Warning("The gift store leaves out {0}: it is no product of the server's", pack.ProductId);
            continue;
        }
        const auto same = [&](const StoreGiftInfo& held) { return held.ProductId == pack.ProductId; };
        if (std::ranges::any_of(m_listGiftStoreInfo, same)) {
            Log::Warning("The gift store lists {0} more than once; the first holds", pack.ProductId);
            continue;
        }
        m_listGiftStoreInfo.push_back(pack);
    }
}

const std::vector<StoreGiftInfo>& ListGiftStoreInfo() {
    return m_listGiftStoreInfo;
}

std::map<std::string, StoreGiftInfo> DicGiftStoreInfo() {
    std::map<std::string, StoreGiftInfo> packs;
    // The ids are unique by now, so emplace drops nothing.
    for (const StoreGiftInfo& pack : m_listGiftStoreInfo) packs.emplace(pack.ProductId, pack);
    return packs;
}

}  // namespace nv::NetConfig
