/*
 * Turns a layout into quads for the glyph page. Build first has Place fix a pen position for every
 * character, then walks these once per layer, with AddGlyph for letters and AddRule for underlines
 * and the caret. Positions are in interface units, y upwards, and become pixels only inside
 * AddGlyph. One object serves one Build, because Place appends to m_placed.
 */
#include "engine/ui/text/TextMesh.h"

#include <cmath>

#include "engine/ui/WidgetMesh.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

namespace nv {
namespace {

// In font sizes from the baseline.
constexpr float kCapHeight = 0.72f;
constexpr float kUnderlineTop = -0.1f;
constexpr float kRuleThickness = 0.07f;
constexpr float kCaretBottom = -0.15f;
constexpr float kCaretTop = 0.87f;

constexpr float kItalicSlant = 0.2f;

Color FromRgba(uint32_t rgba) {
    // Shifts bind tighter than `&`, so 0xFF8000FF yields 255, 128, 0, 255.
    return Color::Bytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

}  // namespace

void TextMesh::Build(const Box& box, Vec2 alignment, Color color, WidgetMesh& mesh) {
    mesh.texture = GlyphCache::Shared().Page().get();
    mesh.snapToPixels = true;
    Place(box, alignment);

    // An invisible outline counts as none. The shadow is drawn with the same width, so it has the
    // shape of the outlined letter.
    const float outline = m_effects.outline.a > 0 ? m_effects.outlineWidth.value_or(0) : 0;
    const auto addBacking = [&](Vec2 offset, Color backing) {
        for (const Placed& placed : m_placed) AddGlyph(placed, offset, outline, backing, backing, mesh);
    };
    if (m_effects.shadow.a > 0) addBacking(m_effects.shadowOffset, m_effects.shadow);
    if (outline > 0) addBacking({0, 0}, m_effects.outline);

    for (const Placed& placed : m_placed) {
        const StyledChar& character = *placed.character;
        // A colour from a tag replaces both the label's colour and the gradient.
        const Color top = character.rgba ? FromRgba(*character.rgba) : color * m_effects.gradientTop;
        const Color bottom = character.rgba ? top : color * m_effects.gradientBottom;
        AddGlyph(placed, {0, 0}, 0, top, bottom, mesh);
        if (character.underline) {
            // AddRule multiplies by the font size, so it is divided out here. The advance includes
            // letter spacing, which lets neighbouring underlines meet.
            const float advance = m_layout.Advance(character.code) / m_layout.options.fontSize;
            AddRule(placed.pen, {{0, kUnderlineTop - kRuleThickness}, {advance, kUnderlineTop}}, bottom,
                    mesh);
        }
    }
    if (m_effects.caret) AddRule(m_end, {{0, kCaretBottom}, {kRuleThickness, kCaretTop}}, color, mesh);
}

void TextMesh::Place(const Box& box, Vec2 alignment) {
    // In a box from 0 to 100, a text 40 high at alignment 0.5 has its top at 70; at size 20 the
    // first baseline is then 50.8.
    const float top = box.min.y + (box.Size().y - m_layout.height) * alignment.y + m_layout.height;
    float baseline = top - Font::kAscent * m_layout.options.fontSize;
    for (const TextLayout::Line& line : m_layout.lines) {
        // Each line is aligned by its own width. After the loops m_end lies behind the last
        // character, where Build puts the caret.
        m_end = {box.min.x + (box.Size().x - line.width) * alignment.x, baseline};
        for (const StyledChar& character : m_text.subspan(line.begin, line.end - line.begin)) {
            m_placed.push_back({&character, m_end});
            m_end.x += m_layout.Advance(character.code);
        }
        baseline -= m_layout.LinePitch();
    }
}

void TextMesh::AddGlyph(const Placed& placed, Vec2 offset, float outline, Color top, Color bottom,
                        WidgetMesh& mesh) const {
    constexpr int kParts = GlyphCache::kSubPixels;
    const auto inParts = [&](float units) { return RoundToInt(units * m_density * kParts); };
    const float fontSize = m_layout.options.fontSize;

    // Only Latin letters are narrow enough for whole pixels to space them unevenly.
    const char32_t code = placed.character->code;
    const float exactX = (placed.pen.x + offset.x) * m_density;
    // At 10.3 a Latin letter goes to 10.25, which is whole pixel 10 and shift 1; a Chinese
    // character goes to 10 with shift 0, and so needs one bitmap instead of up to four.
    const float x = code < 0x100 ? std::round(exactX * kParts) / kParts : std::round(exactX);
    // The baseline and the offset are rounded apart, so a shadow lies equally far below its letter
    // on every line.
    const Vec2 pen(std::floor(x), std::round(placed.pen.y * m_density) + std::round(offset.y * m_density));
    const GlyphCache::Entry glyph =
        GlyphCache::Shared().Get({code, inParts(fontSize), int((x - pen.x) * kParts), inParts(outline)});
    if (glyph.width == 0) return;

    // Counts pixels from the entry's top left corner. The slant grows with the height above the
    // baseline: 20 pixels up moves a corner 4 to the right, while parts below it move left.
    const auto corner = [&](int right, int down) {
        const float height = float(glyph.top - down);
        const float slant = placed.character->italic ? height * kItalicSlant : 0;
        const Vec2 pixel = pen + Vec2(float(glyph.left + right) + slant, height);
        // Page rows count downwards and v upwards, hence the subtraction.
        const Vec2 uv =
            Vec2(glyph.x + right, GlyphCache::kPageSize - glyph.y - down) / float(GlyphCache::kPageSize);
        return QuadVertex{Vec3(pixel / m_density, 0), uv,
                          Lerp(bottom, top, height / (kCapHeight * fontSize * m_density))};
    };
    mesh.AddQuad(
        {corner(0, glyph.height), corner(0, 0), corner(glyph.width, 0), corner(glyph.width, glyph.height)});
}

void TextMesh::AddRule(Vec2 pen, const Box& inFontSizes, Color color, WidgetMesh& mesh) const {
    const Vec2 solid(GlyphCache::kSolidU, GlyphCache::kSolidV);
    const float fontSize = m_layout.options.fontSize;
    // Both texture corners are the same covered spot, so the whole box gets the plain colour.
    mesh.AddBox({pen + inFontSizes.min * fontSize, pen + inFontSizes.max * fontSize}, {solid, solid}, color);
}

}  // namespace nv
