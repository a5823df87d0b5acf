/*
 * Flattens the active nodes below a root into items in tree order, resolves what each inherits,
 * and sorts what shows by panel, depth and tree order. Items are rebuilt only when the tree
 * version changes; the other lists are made anew in each Update. A parent precedes its children,
 * so one forward pass finds it already resolved. The shown entries point at matrices inside the
 * items, and so last no longer than these.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "engine/ui/HitArea.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace nv {
namespace {

constexpr float kFaintest = 0.002f;
constexpr float kFarthestZ = 5000;

}  // namespace

void UiTree::Update(const Node& root) {
    if (m_treeVersion != Node::TreeVersion()) {
        m_treeVersion = Node::TreeVersion();
        m_items.clear();
        Collect(root, -1);
    }
    m_widgets.clear();
    m_areas.clear();
    // Panel 0 stands for the space outside every panel, where the items start.
    m_panels.assign(1, {.layer = {.renderQueue = RenderQueue::kTransparent, .clip = {}}});
    for (int i = 0; i < int(m_items.size());) {
        // An unseen item takes its whole subtree with it, as subtreeEnd is the index just past its
        // last descendant.
        i = Resolve(m_items[i]) ? i + 1 : m_items[i].subtreeEnd;
    }
    RankPanels();
    Sort(m_widgets);
    Sort(m_areas);
}

void UiTree::Collect(const Node& node, int parent) {
    Item item{.node = &node, .parent = parent};
    for (Component* component : node.ComponentSpan()) {
        if (auto* widget = dynamic_cast<Widget*>(component)) {
            item.widget = widget;
        } else if (typeid(*component) == typeid(HitArea)) {
            item.area = static_cast<HitArea*>(component);
        } else if (auto* panel = dynamic_cast<Panel*>(component)) {
            item.ownPanel = panel;
        } else if (typeid(*component) == typeid(UiRoot) && parent >= 0) {
            // A root nested in this one is left out with all below it, since its item was not yet
            // added.
            return;
        }
    }
    const int index = int(m_items.size());
    m_items.push_back(item);
    for (const Node* child : node.ChildSpan()) {
        if (child->IsActive()) Collect(*child, index);
    }
    // Reached by index, because the recursion may have moved the items.
    m_items[index].subtreeEnd = int(m_items.size());
    if (int(m_items.size()) == index + 1 && !item.widget && !item.area) m_items.pop_back();
}

// False when nothing at or below the item can be seen.
bool UiTree::Resolve(Item& item) {
    static const Item kOutside;
    const Item& parent = item.parent < 0 ? kOutside : m_items[item.parent];
    // Built from local transforms: at the root's place in the world a float is too coarse for pixels.
    if (item.parent >= 0 && item.transformVersion != item.node->TransformVersion()) {
        item.transformVersion = item.node->TransformVersion();
        item.toRoot = parent.toRoot * LocalMatrix(*item.node);
    }
    item.alpha = parent.alpha;
    item.panel = parent.panel;
    item.depth = parent.depth;
    // The panel opens before the widget of the same node is read, so that widget lies inside it.
    if (item.ownPanel && item.ownPanel->IsEnabled()) OpenPanel(item);
    const bool hasWidget = item.widget && item.widget->IsEnabled();
    if (hasWidget) {
        item.alpha *= Clamp01(item.widget->Alpha());
        item.depth = item.widget->OwnDepth().value_or(item.depth);
    }
    if (item.alpha < kFaintest || std::abs(item.toRoot[3].z) > kFarthestZ) return false;

    if (hasWidget) m_widgets.push_back({item.widget, &item.toRoot, item.alpha, item.panel, item.depth});
    if (item.area && item.area->IsEnabled()) {
        m_areas.push_back(
            {item.area, &item.toRoot, item.alpha, item.panel, item.area->OwnDepth().value_or(item.depth)});
    }
    return true;
}

void UiTree::OpenPanel(Item& item) {
    const Panel& panel = *item.ownPanel;
    // A copy of the enclosing state, so its clip and depth carry on where this panel sets none.
    // Nested clips intersect: 0..100 and 50..200 leave 50..100.
    PanelState state = m_panels[item.panel];
    state.depth = panel.OwnDepth().value_or(state.depth);
    state.layer.renderQueue = panel.GetRenderQueue();
    if (panel.Clips()) {
        const Box clip = panel.ClipBox().Transformed(item.toRoot);
        state.layer.clip = state.layer.clip ? state.layer.clip->Intersection(clip) : clip;
        state.layer.softness = panel.Softness();
    }
    item.alpha *= panel.Alpha();
    item.panel = int(m_panels.size());
    item.depth = 0;
    m_panels.push_back(state);
}

void UiTree::RankPanels() {
    std::vector<int> order(m_panels.size());
    std::iota(order.begin(), order.end(), 0);
    // Panels of equal depth keep tree order, as their indices were given in that order.
    std::ranges::sort(order, {}, [&](int panel) { return std::pair(m_panels[panel].depth, panel); });
    int queue = 0;
    for (int rank = 0; rank < int(order.size()); ++rank) {
        PanelState& state = m_panels[order[rank]];
        state.rank = rank;
        // The queue may not fall as the rank rises, or a higher panel would be drawn too early:
        // 10, 5, 20 become 10, 10, 20.
        queue = std::max(queue, state.layer.renderQueue);
        state.layer.renderQueue = queue;
    }
}

template <class T>
void UiTree::Sort(std::vector<Shown<T>>& list) const {
    // The matrices lie in tree order.
    const auto key = [&](const Shown<T>& shown) {
        return std::tuple(m_panels[shown.panel].rank, shown.depth, shown.toRoot);
    };
    if (!std::ranges::is_sorted(list, {}, key)) std::ranges::sort(list, {}, key);
}

}  // namespace nv
