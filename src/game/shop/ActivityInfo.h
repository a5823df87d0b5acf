#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shop/ShopRecords.h"

namespace nv {

// Keeps, for the rest of the run, the shop data that came with the activity list. It also has the limited
// shop's records and their file, which nothing reads or writes at present.
class ActivityInfo : public Component {
public:
    // Empty until the frame after the first reply that brought such data.
    static Ref<ActivityInfo> Instance() { return s_instance; }

    // A missing or damaged file leaves the records as they are.
    void ReadLimitShopData();
    bool SaveLimitShopData(std::string_view text) const;

    std::vector<DataOfLimitShopItem> m_listDataOfItem;
    FailGiftData m_dataGift16;
    FailGiftData m_dataGift31;
    std::vector<CouponVailed> m_listCouponVailed;  // only grows; the last rule for an id holds

private:
    void OnStart() override;

    static inline Ref<ActivityInfo> s_instance;
    std::string m_path;
};

}  // namespace nv
