#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pivot.h"

namespace nv {

// Puts its node at an edge or a corner of the screen when it is enabled. The parent is taken to stand
// at the screen's centre, so an anchor slides and parks with its window. An axis without an edge is left
// alone.
class Anchor : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Pivot m_side = Pivot::Center;
    Vec2 m_offset{0, 0};
};

}  // namespace nv
