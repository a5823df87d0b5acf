#include "game/items/windows/ItemStar.h"

namespace nv {

NV_COMPONENT(ItemStar);

void ItemStar::Describe(Fields& fields) {
    fields("AutoSpan", AutoSpan);
    fields("Pivot", Pivot);
    fields("CurrStar", CurrStar);
}

void ItemStar::Star(int star) {
    CurrStar = star;
    for (int index = 0; const Ref<Node>& child : GetNode().Children()) {
        child->SetActive(index < star);
        child->SetLocalPosition({StepsFromOrigin(index) * AutoSpan, 0, 0});
        ++index;
    }
}

float ItemStar::StepsFromOrigin(int index) const {
    if (Pivot == StarFitPivot::Left) return index;
    if (Pivot == StarFitPivot::Right) return -index;

    // From the middle outwards, left before right. An odd row has one star at the origin.
    const int rank = CurrStar % 2 == 0 ? index : index - 1;
    if (rank < 0) return 0;
    const float distance = rank / 2 + (CurrStar % 2 == 0 ? 0.5f : 1.f);
    return rank % 2 == 0 ? -distance : distance;
}

}  // namespace nv
