#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nv {

// Marks the dark backdrop that the close-up may put behind a fish. It does nothing of itself.
class UI_BlackPanel : public Component {
public:
    static inline Ref<UI_BlackPanel> Instance;

    void Show() {}
    void OnTinyEscape() {}

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override { Instance = nullptr; }
};

}  // namespace nv
