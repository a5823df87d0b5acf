#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace nv {

// Goes on the node of an effect: fills it from a template, hides it until it is wanted, and has it drawn
// over the widgets around it.
class AutoEffectRenderUp : public Component {
public:
    void Describe(Fields& fields) override;

    TemplatePath prefabParticle;
    bool bLoadPrefab = false;
    bool bStartInActive = true;
    bool bRenderUp = true;
    int iRenderUpTo = 3200;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace nv
