/*
 * Turns a text or a translation key into styled characters, a layout and finally a mesh, each made
 * only when asked for. Text() refreshes the translation, Layout() calls it and renews characters
 * and layout together, and BuildMesh() draws the result. Code that reads m_chars must call
 * Layout() first.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

namespace nv {
namespace {

constexpr float kSmallestFontSize = 10;

std::function<std::string(const std::string&)> translate;
// Starts above 0, so that the 0 set by SetKey matches no edition and forces a translation.
int translationEdition = 1;

}  // namespace

NV_COMPONENT(Label);

const std::string& Label::Text() const {
    if (!m_key.empty() && m_translatedIn != translationEdition) {
        // Without a translator the key itself is shown.
        m_text = translate ? translate(m_key) : m_key;
        m_translatedIn = translationEdition;
        m_layoutIsStale = true;
    }
    return m_text;
}

void Label::SetText(std::string text) {
    // A key left in place would overwrite this text at the next change of edition.
    m_key.clear();
    ChangeLayout(m_text, text);
}

std::string Label::PlainText() const {
    Layout();
    std::string plain;
    for (const StyledChar& character : m_chars) AppendChar(plain, character.code);
    return plain;
}

void Label::SetKey(std::string key) {
    if (key.empty()) SetText({});
    m_translatedIn = 0;
    ChangeLayout(m_key, key);
}

bool Label::Translates() {
    return static_cast<bool>(translate);
}

void Label::SetTranslator(std::function<std::string(const std::string&)> translator) {
    translate = std::move(translator);
    Retranslate();
}

void Label::Retranslate() {
    // Labels are not visited here. Each one with a key notices the new number in Text(), and
    // IsMeshOutdated() compares it too.
    ++translationEdition;
}

void Label::SetGradient(Color top, Color bottom) {
    ChangeLook(m_effects.gradientTop, top);
    ChangeLook(m_effects.gradientBottom, bottom);
}

Vec2 Label::PrintedSize() const {
    return {Layout().width, Layout().height};
}

bool Label::Overflows() const {
    const float height = GivenSize().y;
    return !Layout().Fits(height == kUnset ? TextLayout::kUnbounded : height, LineLimit());
}

std::string Label::MissingGlyphs() const {
    Layout();
    std::string missing;
    for (const StyledChar& character : m_chars) {
        // Glyph index 0 means that the font lacks the character. Repeated characters are listed
        // each time they occur.
        if (character.code != '\n' && Font::Default().Find(character.code).index == 0) {
            AppendChar(missing, character.code);
        }
    }
    return missing;
}

void Label::UseNaturalSize() {
    GetNode().SetLocalScale(1);
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("text", m_text);
    fields("key", m_key);
    fields("fontSize", m_fontSize);
    fields("overflow", m_overflow);
    fields("maxLines", m_maxLines);
    fields("spacing", m_spacing);
    fields("markup", m_markup);
    fields("align", m_align);
    fields("outline", m_effects.outline);
    fields("outlineWidth", m_effects.outlineWidth);
    fields("shadow", m_effects.shadow);
    fields("shadowOffset", m_effects.shadowOffset);
    fields("gradientTop", m_effects.gradientTop);
    fields("gradientBottom", m_effects.gradientBottom);
}

Vec2 Label::GivenSize() const {
    const Vec2 given = Widget::GivenSize();
    // Without a width there is nothing to wrap in, so the height is dropped as well.
    if (m_overflow == Overflow::ResizeFreely || given.x == kUnset) return Vec2(kUnset);
    return {given.x, m_overflow == Overflow::ResizeHeight ? kUnset : given.y};
}

Vec2 Label::ContentSize() const {
    return glm::ceil(PrintedSize());
}

void Label::BuildMesh(WidgetMesh& mesh, float density) {
    Vec2 alignment = PivotShare(GetPivot());
    if (m_align) alignment.x = float(*m_align) / float(TextAlign::Right);
    // Taken before the glyphs are used: if the cache's generation changes during the build, the
    // mesh already counts as outdated.
    m_meshBasis = CurrentBasis(density);
    const TextLayout& layout = Layout();
    TextEffects effects = m_effects;
    // The outline follows the size really laid out: a width of 4 at font size 40 becomes 2 when
    // the layout uses 20.
    if (!effects.outlineWidth) effects.outlineWidth = m_fontSize * TextEffects::kUsualOutline;
    *effects.outlineWidth *= layout.options.fontSize / m_fontSize;
    TextMesh(m_chars, layout, effects, density).Build(Bounds(), alignment, GetColor().WithAlpha(1), mesh);
}

bool Label::IsMeshOutdated(float density) const {
    return m_meshBasis != CurrentBasis(density);
}

Label::MeshBasis Label::CurrentBasis(float density) {
    return {density, GlyphCache::Shared().Generation(), translationEdition};
}

const TextLayout& Label::Layout() const {
    // Must come before the staleness check, because a new translation marks the layout stale.
    const std::string& text = Text();
    const Vec2 room = GivenSize();
    if (!m_layoutIsStale && room == m_laidOutFor) return m_layout;

    m_chars = m_markup ? ParseMarkup(text) : ParsePlain(text);
    const auto limit = [](float length) { return length == kUnset ? TextLayout::kUnbounded : length; };
    const TextLayout::Options options{m_fontSize, limit(room.x), m_spacing.x, m_spacing.y};
    // Outside Shrink the lower bound is the font size itself, which leaves no room to shrink.
    const float smallest = m_overflow == Overflow::Shrink ? kSmallestFontSize : m_fontSize;
    m_layout = TextLayout::Shrink(m_chars, options, limit(room.y), LineLimit(), smallest);
    m_laidOutFor = room;
    m_layoutIsStale = false;
    return m_layout;
}

// 0 stands for no limit. A shrinking label with a width but neither height nor maxLines may use
// only the lines its text asks for: "a\nb" gives 2, so a long line gets smaller instead of
// wrapping.
int Label::LineLimit() const {
    if (m_overflow != Overflow::Shrink || GivenSize().x == kUnset) return 0;
    if (m_maxLines > 0 || GivenSize().y != kUnset) return m_maxLines;
    return 1 + int(std::ranges::count(Text(), '\n'));
}

}  // namespace nv
