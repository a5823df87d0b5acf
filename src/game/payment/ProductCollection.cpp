#include "game/payment/ProductCollection.h"

#include <algorithm>
#include <stdexcept>

#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/PayData.h"
#include "game/player/UserInfo.h"

namespace nv {

void ProductCollection::InitOnline(std::span<const std::string> ids) {
    if (ids.size() < s_ids.size()) throw std::invalid_argument("the product list is too short");
    std::ranges::copy(ids.first(s_ids.size()), s_ids.begin());
}

bool ProductCollection::CheckProductId(std::string_view strProductId) {
    const auto tiers = std::span(s_ids).first(kJewelTiers);
    return !strProductId.empty() && std::ranges::find(tiers, strProductId) != tiers.end();
}

// Only the first offer on a product counts, even if it is over.
int ProductCollection::GetAddCount(const PayData& pData) {
    const std::vector<ListPayActive>& offers = UserInfo::Instance().m_ListPayAc;
    const auto offer = std::ranges::find(offers, pData.m_strId, &ListPayActive::name);
    if (offer == offers.end()) return pData.m_iJewel;

    const DateTime now = WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
    const bool running =
        WexoUtil::StringToDate(offer->start_time) < now && now < WexoUtil::StringToDate(offer->end_time);
    return running ? offer->addCount : pData.m_iJewel;
}

}  // namespace nv
