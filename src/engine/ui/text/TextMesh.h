#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Box.h"
#include "engine/ui/text/TextLayout.h"

namespace nv {

struct WidgetMesh;

enum class TextAlign { Left, Center, Right };

struct TextEffects {
    static constexpr float kUsualOutline = 1.f / 12;  // of the font size

    Color outline = kClear;
    std::optional<float> outlineWidth;
    Color shadow = kClear;
    Vec2 shadowOffset{0, -2};
    Color gradientTop = kWhite;
    Color gradientBottom = kWhite;
    bool caret = false;
};

// Turns a laid-out text into quads whose texels fall on screen pixels: first every shadow, then every
// outline, then the letters, so that no outline bites into a neighbour.
class TextMesh {
public:
    TextMesh(std::span<const StyledChar> text, const TextLayout& layout, const TextEffects& effects,
             float density)
        : m_text(text), m_layout(layout), m_effects(effects), m_density(density) {}

    // `alignment` runs from (0, 0), the box's bottom left, to (1, 1).
    void Build(const Box& box, Vec2 alignment, Color color, WidgetMesh& mesh);

private:
    struct Placed {
        const StyledChar* character;
        Vec2 pen;
    };

    void Place(const Box& box, Vec2 alignment);
    void AddGlyph(const Placed& placed, Vec2 offset, float outline, Color top, Color bottom,
                  WidgetMesh& mesh) const;
    void AddRule(Vec2 pen, const Box& inFontSizes, Color color, WidgetMesh& mesh) const;

    std::span<const StyledChar> m_text;
    const TextLayout& m_layout;
    const TextEffects& m_effects;
    float m_density;
    std::vector<Placed> m_placed;
    Vec2 m_end{0, 0};
};

}  // namespace nv
