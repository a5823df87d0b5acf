#pragma once

#include "engine/ui/ImageWidget.h"

namespace nv {

// Shows a value from 0 to 1 by filling its image "fill", whose own Fill gives the direction, and by
// moving its node "thumb" along that image.
class ProgressBar : public Component {
public:
    float Value() const { return m_value; }
    // Clamps. A change raises onChange.
    void SetValue(float value);

    void Describe(Fields& fields) override;

    Event<float> onChange;

protected:
    void OnCreate() override { Show(); }
    // The value at a screen point along the fill.
    float ValueAt(Vec2 screenPoint) const;

private:
    std::pair<Vec2, Vec2> Ends() const;
    void Show();

    float m_value = 0;
    Slot<ImageWidget> m_fill{this, "fill"};
    OptionalSlot<Node> m_thumb{this, "thumb"};
};

}  // namespace nv
