#pragma once

#include <string>
#include <string_view>

#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewInner_ItemInfoSimple.h"
#include "game/player/GeneralProp.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

class Grid;
class OnclickEnhance;

// Presents the pack that restores the trial rod and reel. It is on show only: its confirm button does
// nothing, and no purchase leads to End. It is destroyed when it closes.
class ViewTiny_SpecialRepairs : public IView_Tiny {
public:
    static constexpr std::string_view kRod = "Rod_0016_01";
    static constexpr std::string_view kReel = "Sr_0016_01";

    // The server says how many packs a player may have.
    static bool IsOnOffer();
    static GeneralProp* LastOwned(std::string_view id);

    void Show(GiftStatisPlace type);
    // The records, of which either may be null, are those that the bag shows.
    void Initialization(StoreItemPtr rodItemData, StoreItemPtr reelItemData);
    void Close() { Out(); }
    void In() override;
    void Out() override;

    // Delivers the pack.
    static void End();

private:
    static Routine ShopBuyFireWorkAnim();

    void OnCreate() override;
    void GetNewItem(const StoreBaseItem& item);
    void GetSweetNewItem(const StoreBaseItem& item);
    void ShowItem(const StoreBaseItem& item, std::string attributes, ItemShow kind);

    static inline StoreItemPtr m_roditemData;
    static inline StoreItemPtr m_reelitemData;

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Grid> m_grid{this, "m_grid"};
    Slot<Grid> m_gridItem{this, "m_gridItem"};
    Slot<Node> ParticleEff{this, "ParticleEff"};
    GiftStatisPlace PlaceType = GiftStatisPlace::RepairPress;
};

}  // namespace nv
