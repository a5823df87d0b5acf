#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

class Label;

// One damage figure, thrown up and to one side.
class DamgeStyle {
public:
    DamgeStyle(Ref<Label> lbl, std::string strDamage);

    // False once it has ended and freed its label.
    bool Step();

private:
    Ref<Label> text;
    float m_sidewaysSpeed = 0;
    float timeAdd = 0;
    Vec2 currPoint{0};
};

// Throws the damage figures of the hooked fish. Their labels are used again and again.
class Sub_DamageFloat : public Component {
public:
    void DamageOnce(std::string strDamage);
    // A little later, the damage in this many equal parts.
    void DamageMulti(float damage, int damageNum) { StartRoutine(ThrowInParts(damage, damageNum)); }

private:
    void OnUpdate() override;
    Ref<Label> FreeLabel();
    Routine ThrowInParts(float damage, int damageNum);

    Slot<Label> lblDamageBase{this, "lblDamageBase"};
    Slot<Node> tmDamageTextParent{this, "tmDamageTextParent"};
    std::vector<DamgeStyle> listDamage;
    std::vector<Ref<Label>> listFree;  // all that were made; a disabled one is free
};

}  // namespace nv
