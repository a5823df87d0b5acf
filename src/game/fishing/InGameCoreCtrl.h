#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Runs a fishing session.
class InGameCoreCtrl : public Component {
public:
    static Ref<InGameCoreCtrl> Instance();
    void PlayEnvirSound();

private:
    void OnStart() override;
};

}  // namespace nv
