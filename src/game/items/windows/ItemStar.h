#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class StarFitPivot { Left, Middle, Right };

// A row of stars for a grade. The stars are the node's children.
class ItemStar : public Component {
public:
    void Star(int star);
    // Lays the same number out again, after a change of the span or the pivot.
    void Excute() { Star(CurrStar); }
    void Describe(Fields& fields) override;

    int AutoSpan = 0;  // between two stars
    StarFitPivot Pivot = StarFitPivot::Left;
    int CurrStar = 0;

private:
    float StepsFromOrigin(int index) const;
};

}  // namespace nv
