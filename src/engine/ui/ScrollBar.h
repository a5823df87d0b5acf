#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Widget.h"

namespace nv {

// Shows which part of a list is in view, and scrolls it when set or dragged. The widget on its node is
// the track, and its longer side the direction; the child "thumb" is placed and sized along it.
class ScrollBar : public Component, public PointerListener {
public:
    // 0 at the top or left and 1 at the other end; exactly so while the list is pulled past that end.
    float Value() const { return m_value; }
    // The thumb's share of the track. It shrinks while the list is pulled past an end.
    float BarSize() const { return m_barSize; }

    // Both clamp. A change raises onChange.
    void SetValue(float value) { Set(value, m_barSize); }
    void Set(float value, float barSize);

    Event<float> onChange;

protected:
    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2) override { FollowFinger(); }

private:
    struct Travel {
        int axis;
        float thumbLength;
        float from, to;  // of the thumb's centre
    };

    Travel ThumbTravel() const;
    void FollowFinger();
    void Show();

    float m_value = 0;
    float m_barSize = 1;
    Slot<Widget> m_thumb{this, "thumb"};
};

}  // namespace nv
