#pragma once

#include "engine/scene/Component.h"

namespace nv {

// A developer's switch. A scene that holds one with bDataProtect off makes the game save plain JSON.
class AOA : public Component {
public:
    static bool DataProtect() { return !_instance || _instance->bDataProtect; }

    int editorIMEI = 10;
    bool bDataProtect = true;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { _instance = this; }

    static inline Ref<AOA> _instance;
};

}  // namespace nv
