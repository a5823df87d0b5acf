#include "game/payment/FaHuoXiTong.h"

#include <string>
#include <vector>

#include "game/foundation/tables/GameData.h"
#include "game/payment/ProductCollection.h"

namespace nv {

void FaHuoXiTong::LoadPayData() {
    std::vector<std::string> ids;
    for (const auto& [index, pack] : GameData::GetPayDataOnline()) ids.push_back(pack->m_strId);
    ids.insert(ids.end(), {"gift_NewHandGift_ol", "gift_failed_1_ol", "gift_failed_16_ol",
                           "gift_failed_31_ol", "gift_Tenglong_ol", "gift_TenglongTwo_ol"});
    ProductCollection::InitOnline(ids);
}

}  // namespace nv
