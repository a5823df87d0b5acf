#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"

namespace nv {

class ScrollView;
class Sprite;
class ViewItem_Store;

// The scrolling rows of the bag, or those of the shop. Cells are reused from one filling to the next, and
// those left over are hidden.
class BagList : public Component {
public:
    static constexpr int kRowHeight = 122;

    using Cells = std::span<const Ref<ViewItem_Store>>;
    using CellHandler = Callback<Ref<ViewItem_Store>>;

    void Fit(float height);
    void RefreshItemList(const std::vector<StoreItemPtr>& items, CellHandler onTap, CellHandler askMark);
    Cells Shown() const { return Cells(m_cells).first(m_shownCount); }
    Ref<ViewItem_Store> Find(int64_t uid) const;
    Ref<ViewItem_Store> Find(std::string_view id) const;
    void ClearCache();
    bool IsCoasting() const { return m_isCoasting; }

    // As far as the rows allow.
    void SpringTo(float distanceFromTop);
    void MoveItemGo(int row);

    void Describe(Fields& fields) override { fields("cell", m_cellTemplate); }

    Slot<ScrollView> m_view{this, "view"};

private:
    void OnCreate() override;
    std::string CellName(const StoreBaseItem& item);
    float Range() const;

    Slot<Node> m_grid{this, "grid"};
    Slot<Sprite> m_bar{this, "scrollBar"};
    TemplatePath m_cellTemplate;
    std::vector<Ref<ViewItem_Store>> m_cells;
    std::size_t m_shownCount = 0;
    bool m_isCoasting = false;
    int m_iBagEmptyIndex = 0;
};

}  // namespace nv
