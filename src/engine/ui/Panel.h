#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace nv {

// A layer of the interface: the widgets below it, down to the next panel, are drawn together. It can
// fade and clip them, and those of its inner panels too.
class Panel : public Component {
public:
    static constexpr float kUsualSpring = 8;

    // Higher depths are drawn later, and equal depths in tree order. A panel without a depth of its own
    // has that of the panel around it, so it stays just above that one.
    int Depth() const;
    const std::optional<int>& OwnDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    // Where the panel is drawn among models and particles. Depth still rules between panels: every
    // panel above this one is lifted to at least this queue.
    int GetRenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    // The clip is a rectangle around centre + offset, in the node's space. A size of zero is no clip.
    Vec2 ClipSize() const { return m_clipSize; }
    void SetClipSize(Vec2 size) { m_clipSize = size; }
    Vec2 ClipCenter() const { return m_clipCenter; }
    void SetClipCenter(Vec2 center) { m_clipCenter = center; }
    Vec2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vec2 offset) { m_clipOffset = offset; }
    Vec2 Softness() const { return m_softness; }
    bool Clips() const { return m_clipSize != Vec2(0); }
    Box ClipBox() const { return Box::Around(m_clipCenter + m_clipOffset, m_clipSize); }

    // These move the node, and the clip offset against it, so that the content slides behind a window
    // that stands still. The spring runs in real time and lands exactly.
    void SlideTo(Vec3 localPosition);
    void SpringTo(Vec3 localPosition, float strength = kUsualSpring, Action onArrival = {});
    void StopSpring() { m_spring.reset(); }
    bool IsSpringing() const { return m_spring.has_value(); }

    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    struct Spring {
        Vec3 target;
        float strength;
        Action onArrival;
    };

    std::optional<int> m_depth;
    float m_alpha = 1;
    int m_renderQueue = RenderQueue::kTransparent;
    Vec2 m_clipSize{0, 0};
    Vec2 m_clipCenter{0, 0};
    Vec2 m_clipOffset{0, 0};
    Vec2 m_softness{0, 0};
    std::optional<Spring> m_spring;
};

}  // namespace nv
