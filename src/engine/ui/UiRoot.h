#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiTree.h"

namespace nv {

enum class Stretch;
struct View;

// The top of an interface. It draws every widget below it for each camera that sees its own layer.
// It scales its node so that the screen's height spans 2 world units, unless `fit` is off.
class UiRoot final : public Drawable {
public:
    // In interface units: 640 wide on screens taller than 2:3, and 960 high on the others.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    // `size`, with the stretched sides replaced by the screen's, in the units of `node`: under an ancestor
    // that scales, such as a popup shrunk to fit a squat screen, a veil still covers the screen.
    static Vec2 Stretched(Vec2 size, Stretch stretch, const Node& node);

    // The enabled roots, oldest first.
    static const std::vector<Ref<UiRoot>>& All();

    // As it stands now.
    const UiTree& Tree();

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Batch(const View& view);

    bool m_fit = true;
    UiTree m_tree;
    UiBatcher m_batcher;
};

}  // namespace nv
