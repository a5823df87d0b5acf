#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The popup of the event during which fish drop energy.
class ViewTiny_Energy : public IView_Tiny {
public:
    static void AddEnergy(int bottles);
    void In() override;
    static inline bool IsEnergy = false;
    static inline bool IsEnergySS = false;
};

}  // namespace nv
