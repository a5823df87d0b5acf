#pragma once

#include "engine/ui/ImageShape.h"
#include "engine/ui/Widget.h"

namespace nv {

// What sprites and pictures share: an image that can be partly filled and flipped.
class ImageWidget : public Widget {
public:
    float FillAmount() const { return m_shape.fillAmount; }
    void SetFillAmount(float amount) { ChangeLook(m_shape.fillAmount, amount > 0 ? Clamp01(amount) : 0); }
    Fill GetFill() const { return m_shape.fill; }
    void SetFill(Fill fill) { ChangeLook(m_shape.fill, fill); }
    void SetMode(ImageMode mode) { ChangeLook(m_shape.mode, mode); }
    void SetFlip(Flip flip) { ChangeLook(m_shape.flip, flip); }

    // A second colour, multiplied in, for feedback that must leave the game's own colour alone.
    void SetTint(Color tint) { ChangeLook(m_tint, tint); }

    void Describe(Fields& fields) override;

protected:
    void BuildImage(const SpriteFrame& frame, WidgetMesh& mesh) const;

private:
    ImageShape m_shape;
    Color m_tint;
};

}  // namespace nv
