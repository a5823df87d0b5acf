#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextMesh.h"

namespace nv {

// What a label does about a text that is too large for it. A label without a width always resizes freely.
enum class Overflow {
    Shrink,        // wraps and lowers the font size; without a height it keeps to one line
    ResizeHeight,  // wraps
    ResizeFreely,
};

// Draws a text with markup (see ParseMarkup), sharp at any window size.
class Label : public Widget {
public:
    const std::string& Text() const;
    void SetText(std::string text);
    std::string PlainText() const;  // without the markup

    // Shows the translation of a key, and follows changes of language, until SetText is called.
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key);

    // Without a translator keys show as they are. Call Retranslate when its answers change.
    static void SetTranslator(std::function<std::string(const std::string& key)> translator);
    static bool Translates();
    static void Retranslate();

    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { ChangeLayout(m_fontSize, size); }
    void SetOverflow(Overflow overflow) { ChangeLayout(m_overflow, overflow); }
    void SetMaxLines(int lines) { ChangeLayout(m_maxLines, lines); }
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 betweenLettersAndLines) { ChangeLayout(m_spacing, betweenLettersAndLines); }
    void SetMarkup(bool markup) { ChangeLayout(m_markup, markup); }
    void SetAlign(TextAlign align) { ChangeLook(m_align, align); }

    // A clear colour switches the outline or the shadow off.
    void SetOutline(Color color) { ChangeLook(m_effects.outline, color); }
    void SetOutlineWidth(float width) { ChangeLook(m_effects.outlineWidth, width); }
    void SetShadow(Color color) { ChangeLook(m_effects.shadow, color); }
    void SetShadowOffset(Vec2 offset) { ChangeLook(m_effects.shadowOffset, offset); }
    // Multiplies the colour; white to white is none.
    void SetGradient(Color top, Color bottom);
    void ShowCaret(bool shown) { ChangeLook(m_effects.caret, shown); }

    // What the text takes up, and the font size after shrinking.
    Vec2 PrintedSize() const;
    float PrintedFontSize() const { return Layout().options.fontSize; }
    int LineCount() const { return int(Layout().lines.size()); }

    // True when even the smallest font size does not fit.
    bool Overflows() const;
    // The characters that no face has.
    std::string MissingGlyphs() const;

    // A label's size follows its Overflow, so this only makes sure that the scale is 1.
    void UseNaturalSize() override;
    void Describe(Fields& fields) override;

protected:
    Vec2 GivenSize() const override;
    Vec2 ContentSize() const override;
    void BuildMesh(WidgetMesh& mesh, float density) override;
    bool IsMeshOutdated(float density) const override;

private:
    template <class T>
    void ChangeLayout(T& member, const T& value) {
        m_layoutIsStale |= member != value;
        ChangeLook(member, value);
    }

    const TextLayout& Layout() const;
    int LineLimit() const;

    mutable std::string m_text;
    std::string m_key;
    float m_fontSize = 24;
    Overflow m_overflow = Overflow::Shrink;
    int m_maxLines = 0;
    Vec2 m_spacing{0, 0};
    bool m_markup = true;
    std::optional<TextAlign> m_align;  // else the pivot's side
    TextEffects m_effects;

    mutable int m_translatedIn = 0;  // the edition of the translations that m_text comes from
    mutable bool m_layoutIsStale = true;
    mutable Vec2 m_laidOutFor{0, 0};
    mutable std::vector<StyledChar> m_chars;
    mutable TextLayout m_layout;

    struct MeshBasis {
        float density = 0;
        int glyphGeneration = 0;
        int translations = 0;

        bool operator==(const MeshBasis&) const = default;
    };
    static MeshBasis CurrentBasis(float density);
    MeshBasis m_meshBasis;
};

}  // namespace nv
