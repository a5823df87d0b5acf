#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"

namespace nv {

// A tank's name over the number of fish in the tank being viewed, out of its room.
class View_Common : public Component {
public:
    static inline Ref<View_Common> Instance;

    // The name is that of `tank`; the count and the room are the viewed tank's.
    void Init(std::string_view tank);
    void SetCommonData(const std::string& name, int count);

private:
    void OnCreate() override { Instance = this; }

    Slot<Label> nameLabel{this, "NameLabel"};
    Slot<Label> countLabel{this, "CountLabel"};
};

}  // namespace nv
