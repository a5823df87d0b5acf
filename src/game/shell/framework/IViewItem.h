#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace nv {

// A cell of a list.
class IViewItem : public Component {
public:
    // Shows the cell at its parent's origin.
    void SetParent(Ref<Node> parent) {
        if (!parent) {
            Log::Error("ViewItem.Init->SetParent. Can't be Nil Parent.");
            return;
        }
        GetNode().SetParent(parent);
        GetNode().SetLocalPosition(kZero);
        GetNode().SetLocalScale(1);
        GetNode().SetActive(true);
    }
};

}  // namespace nv
