#include "engine/ui/Label.h"

namespace nv {

// For templates: marks a label's text up once, at creation, and copies it plain to a shadow label.
class FontHandle : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_bIsBold", m_bIsBold);
        fields("m_bIsItalic", m_bIsItalic);
        fields("m_bIsUnderline", m_bIsUnderline);
        fields("m_bIsShadow", m_bIsShadow);
    }

private:
    void OnCreate() override {
        if (!m_lblFont) return;
        if (m_lblShadow && m_bIsShadow) m_lblShadow->SetText(m_lblFont->Text());
        if (m_bIsBold) m_lblFont->SetText("[b]" + m_lblFont->Text() + "[/b]");
        if (m_bIsUnderline) m_lblFont->SetText("[u]" + m_lblFont->Text() + "[/u]");
        if (m_bIsItalic) m_lblFont->SetText("[i]" + m_lblFont->Text() + "[/i]");
    }

    OptionalSlot<Label> m_lblFont{this, "m_lblFont"};
    OptionalSlot<Label> m_lblShadow{this, "m_lblShadow"};
    bool m_bIsBold = false;
    bool m_bIsItalic = false;
    bool m_bIsUnderline = false;
    bool m_bIsShadow = false;
};
NV_COMPONENT(FontHandle);

}  // namespace nv
