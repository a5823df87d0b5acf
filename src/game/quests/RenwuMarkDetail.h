#pragma once

#include "engine/scene/Node.h"

namespace nv {

// One quest mark on an element of a window.
struct RenwuMarkDetail {
    using CouponMarkDetail = RenwuMarkDetail;  // a coupon mark is kept in the same way

    void KillMark() const {
        if (m_goMark) m_goMark->Destroy();
    }

    Ref<Node> m_goTarget;
    Vec3 m_vMarkOffset = kZero;
    Ref<Node> m_goMark;
    bool m_bAlive = true;
};

}  // namespace nv
