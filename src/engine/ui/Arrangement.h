#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "engine/ui/Pivot.h"

namespace nv {

// Places its node's active children in rows, left to right and then downwards: in its first frame,
// and whenever it is asked to.
class Arrangement : public Component {
public:
    void Reposition();
    // Before this frame is drawn, or as soon as it is active.
    void RepositionLater() { m_due = true; }

    // The active children in the order of their places.
    std::vector<Ref<Node>> Cells() const;

    // 0 puts all in one row.
    void SetColumns(int columns) { m_columns = columns; }
    void SetSortedByName(bool sorted) { m_sortedByName = sorted; }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { Reposition(); }
    void OnLateUpdate() override;

    // `pivot` is the landmark of the whole that comes to lie on this node.
    virtual void Place(std::span<const Ref<Node>> cells, int columns, Vec2 pivot) = 0;

private:
    int m_columns = 0;
    bool m_sortedByName = false;
    Pivot m_pivot = Pivot::TopLeft;
    bool m_due = false;
};

// Spaces the children's positions evenly, whatever their size.
class Grid : public Arrangement {
public:
    Vec2 CellSize() const { return m_cell; }
    void SetCellSize(Vec2 size) { m_cell = size; }

    void Describe(Fields& fields) override;

private:
    void Place(std::span<const Ref<Node>> cells, int columns, Vec2 pivot) override;

    Vec2 m_cell{100, 100};
};

// Packs the children by the size of their widgets, each centred in the height of its row.
class Table : public Arrangement {
public:
    void Describe(Fields& fields) override;

private:
    void Place(std::span<const Ref<Node>> cells, int columns, Vec2 pivot) override;

    Vec2 m_gap{0, 0};
};

}  // namespace nv
