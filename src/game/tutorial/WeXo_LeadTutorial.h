#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The guide that darkens all but one button, and points at it.
class WeXo_LeadTutorial : public Component {
public:
    static Ref<WeXo_LeadTutorial> Instance();
    void PreInit6ji();
    void PreInit6();
    void PreInit6jihou();
    void WeXo_Original();
};

}  // namespace nv
