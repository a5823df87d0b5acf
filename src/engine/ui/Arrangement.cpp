/*
 * Lays out a node's active children in rows from the top left. Reposition gathers the cells,
 * settles the number of columns and lets Place of the subclass set the positions: Grid by a fixed
 * cell size, Table by the measured content. Both shift the block so that its pivot falls on the
 * parent's origin.
 */
#include "engine/ui/Arrangement.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/ui/Widget.h"

namespace nv {
namespace {

void MoveTo(Node& node, Vec2 place) {
    node.SetLocalPosition(Vec3(place, node.LocalPosition().z));
}

// From the top left corner of a block to its pivot.
Vec2 PivotOffset(Vec2 size, Vec2 pivot) {
    // y points up, so the offset goes down: a 200 by 100 block with its pivot in the middle gives
    // (100, -50).
    return size * Vec2(pivot.x, pivot.y - 1);
}

}  // namespace

NV_COMPONENT(Grid);
NV_COMPONENT(Table);

void Arrangement::Reposition() {
    m_due = false;
    const std::vector<Ref<Node>> cells = Cells();
    const int count = int(cells.size());
    // Without a column limit all cells share one row. The limit is cut to the count, so 2 cells in
    // 5 columns are aligned as a block of 2. Place relies on at least one cell and one column.
    if (count > 0) Place(cells, m_columns > 0 ? std::min(m_columns, count) : count, PivotShare(m_pivot));
}

std::vector<Ref<Node>> Arrangement::Cells() const {
    std::multimap<std::string_view, Node*> ordered;  // equal keys stay in tree order
    for (Node* child : GetNode().ChildSpan()) {
        if (child->IsActive()) ordered.emplace(m_sortedByName ? child->Name() : std::string_view(), child);
    }
    std::vector<Ref<Node>> cells;
    for (const auto& [name, child] : ordered) cells.emplace_back(child);
    return cells;
}

void Arrangement::Describe(Fields& fields) {
    fields("columns", m_columns);
    fields("sorted", m_sortedByName);
    fields("pivot", m_pivot);
}

void Arrangement::OnLateUpdate() {
    if (m_due) Reposition();
}

void Grid::Describe(Fields& fields) {
    Arrangement::Describe(fields);
    fields("cell", m_cell);
}

void Grid::Place(std::span<const Ref<Node>> cells, int columns, Vec2 pivot) {
    const int count = int(cells.size());
    // Measures between the outer cells' positions, hence the minus 1. For 5 cells of 100 by 50 in
    // 3 columns and a middle pivot, the origin is (-100, 25), and the last cell lands at (0, -25).
    const Vec2 origin = -PivotOffset(Vec2(columns - 1, (count - 1) / columns) * m_cell, pivot);
    for (int i = 0; i < count; ++i) MoveTo(*cells[i], origin + Vec2(i % columns, -(i / columns)) * m_cell);
}

void Table::Describe(Fields& fields) {
    Arrangement::Describe(fields);
    fields("gap", m_gap);
}

void Table::Place(std::span<const Ref<Node>> cells, int columns, Vec2 pivot) {
    const int count = int(cells.size());
    std::vector<Box> boxes;  // around each cell's own position
    std::vector<float> widths(columns);
    // Rounds up: 5 cells in 3 columns need 2 rows.
    std::vector<float> heights((count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
        Mat4 shape = LocalMatrix(*cells[i]);
        // Drops the cell's present position but keeps its scale and rotation, so the result does
        // not depend on where an earlier layout put it.
        shape[3] = Vec4(0, 0, 0, 1);
        const Box content = ContentBounds(*cells[i]).Transformed(shape);
        // A cell without content still takes its place, with no size.
        const Box& box = boxes.emplace_back(content.IsEmpty() ? Box{Vec2(0), Vec2(0)} : content);
        widths[i % columns] = std::max(widths[i % columns], box.Size().x);
        heights[i / columns] = std::max(heights[i / columns], box.Size().y);
    }
    const auto sum = [](const std::vector<float>& lengths, int first, float gap) {
        // Adds a gap after each length, which gives the start of the next one: widths 30 and 50
        // with a gap of 10 put the second column at 40.
        return std::accumulate(lengths.begin(), lengths.begin() + first, gap * float(first));
    };
    // Takes off the gap after the last column and row: 30 + 50 + 20 - 10 = 90.
    const Vec2 size = Vec2(sum(widths, columns, m_gap.x), sum(heights, int(heights.size()), m_gap.y)) - m_gap;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Vec2 middleLeft(sum(widths, i % columns, m_gap.x),
                              -sum(heights, row, m_gap.y) - heights[row] / 2);
        // Subtracting the middle of the box's left side lines up the content and not the node's
        // own origin: left in its column, centred in its row.
        MoveTo(*cells[i], middleLeft - boxes[i].At({0, 0.5f}) - PivotOffset(size, pivot));
    }
}

}  // namespace nv
