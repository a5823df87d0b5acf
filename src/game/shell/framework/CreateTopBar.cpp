#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace nv {

// Gives a scene or a window a top bar of its own, from the template that `objTop` names.
class CreateTopBar : public Component {
public:
    void Describe(Fields& fields) override { fields("objTop", objTop); }

private:
    static constexpr Vec3 kAnchorPosition{0, 570, 0};

    void OnCreate() override {
        const Ref<Node> bar = Instantiate(objTop, GetNode());
        bar->SetLocalPosition(kZero);
        if (const Ref<Node> anchor = bar->Find("Panel/Anchor_Top")) anchor->SetLocalPosition(kAnchorPosition);
    }

    TemplatePath objTop;
};

NV_COMPONENT(CreateTopBar);

}  // namespace nv
