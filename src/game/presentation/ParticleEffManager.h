#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace nv {

enum class ParticleEffType {
    FallInWater,   // the splash of the lure, or of a fish falling back
    Circlewise,    // rings around the lure
    MoveHor,       // the wake of the line
    SmallMoveHor,  // a smaller one
    Rewind,        // a fish thrashing at the surface
    Jump,          // a fish leaving the water
    Diaoluo,       // a drop among the catch
};

// Shows, moves and hides the fishing scene's fixed set of effects. Each is a node named after its type.
class ParticleEffManager : public Component {
public:
    // If it is showing already, a splash starts over, a wake is only moved, and the others stay put.
    void TryShowEffect(ParticleEffType eType, Vec3 position);
    void MoveEffect(ParticleEffType eType, Vec3 position);
    void StopEffect(ParticleEffType eType, bool waitDone = false);
    void StopAll();

private:
    void OnCreate() override;
    Routine StopWhenDone(Ref<Node> effect);

    Slots<Node> Effects{this, "Effects"};
    std::map<ParticleEffType, Ref<Node>> m_DicEffect;
};

}  // namespace nv
