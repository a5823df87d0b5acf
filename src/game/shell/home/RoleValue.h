#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// A counter that shows one of the player's values. The top bar has one of each kind, and a window may
// carry its own: the one enabled last is the one that RoleValueCtrl keeps up to date.
class RoleValue : public Component {
public:
    enum class Kind { Gold, Jewel, Energy, Exp };

    virtual Kind ValueKind() const = 0;
    virtual void ChangeValue(int value);
    // Where the effects of a gain or loss appear, in the world.
    virtual Vec3 GetParticlePoint() const;
    // The icon and the number, which swell when a flying coin lands.
    std::array<Ref<Node>, 2> PulsingParts() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnBtnEvt() {}

private:
    void Pulse();
    static Ref<Node> CreateInActiveShadow(Ref<Node> source);

    OptionalSlot<OnclickEnhance> m_btnToEvt{this, "m_btnToEvt"};
    OptionalSlot<Label> m_lblContent{this, "m_lblContent"};
    OptionalSlot<Node> m_tmParticlePoint{this, "m_tmParticlePoint"};
    Ref<Node> m_shadow;
};

// The button of each of these opens the window that sells more.
class GoldValue : public RoleValue {
    Kind ValueKind() const override { return Kind::Gold; }
    void OnBtnEvt() override;
};

class JewelValue : public RoleValue {
    Kind ValueKind() const override { return Kind::Jewel; }
    void OnBtnEvt() override;
};

class EnergyValue : public RoleValue {
    Kind ValueKind() const override { return Kind::Energy; }
    void OnBtnEvt() override;
};

}  // namespace nv
