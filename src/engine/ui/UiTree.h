#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/UiBatcher.h"

namespace nv {

class HitArea;
class Node;
class Panel;
class Widget;

// The interface below one root as flat lists, back to front, with all that is inherited worked out.
// Drawing and hit tests read the same lists, so what looks topmost is what gets the tap.
class UiTree {
public:
    // Good until game code runs again.
    template <class T>
    struct Shown {
        T* component;
        const Mat4* toRoot;
        float alpha;
        int panel;
        int depth;
    };

    // Leaves out what is inactive, disabled, fully faded or parked far along z.
    void Update(const Node& root);

    std::span<const Shown<Widget>> Widgets() const { return m_widgets; }
    std::span<const Shown<HitArea>> HitAreas() const { return m_areas; }
    const UiBatcher::Layer& LayerOf(int panel) const { return m_panels[panel].layer; }

private:
    // One active node that has a part in the interface, or has such a node below it.
    struct Item {
        const Node* node = nullptr;
        int parent = -1;
        int subtreeEnd = 0;
        Panel* ownPanel = nullptr;
        Widget* widget = nullptr;
        HitArea* area = nullptr;

        std::optional<std::uint32_t> transformVersion = {};
        Mat4 toRoot{1};
        float alpha = 1;
        int panel = 0;
        int depth = 0;
    };

    struct PanelState {
        int depth = 0;
        int rank = 0;
        UiBatcher::Layer layer;
    };

    void Collect(const Node& node, int parent);
    bool Resolve(Item& item);
    void OpenPanel(Item& item);
    void RankPanels();
    template <class T>
    void Sort(std::vector<Shown<T>>& list) const;

    std::uint32_t m_treeVersion = 0;
    std::vector<Item> m_items;
    std::vector<PanelState> m_panels;
    std::vector<Shown<Widget>> m_widgets;
    std::vector<Shown<HitArea>> m_areas;
};

}  // namespace nv
