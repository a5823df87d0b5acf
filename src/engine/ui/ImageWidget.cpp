/*
 * Hands the shared image settings to the fields and builds the mesh from them.
 */
#include "engine/ui/ImageWidget.h"

#include "engine/ui/Atlas.h"

namespace nv {

void ImageWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("mode", m_shape.mode);
    fields("fill", m_shape.fill);
    fields("amount", m_shape.fillAmount);
    fields("squeeze", m_shape.squeeze);
    fields("flip", m_shape.flip);
}

void ImageWidget::BuildImage(const SpriteFrame& frame, WidgetMesh& mesh) const {
    mesh.texture = frame.texture.get();
    // The widget's own alpha is left out of the vertex colours; that of the tint stays in.
    m_shape.Build(frame, Bounds(), GetColor().WithAlpha(1) * m_tint, mesh);
}

}  // namespace nv
