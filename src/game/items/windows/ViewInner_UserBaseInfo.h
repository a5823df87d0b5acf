#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace nv {

// What the equipment adds up to, in the bag. It follows every change while it is active.
class ViewInner_UserBaseInfo : public Component {
public:
    virtual void UpdateInfo() { ShowEquipment("{0}", "{0:0.#}%"); }

protected:
    void ShowEquipment(std::string_view damageFormat, std::string_view bonusFormat);

private:
    void OnEnable() override;
    void OnDisable() override;

    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<Label> m_lblLineLength{this, "m_lblLineLength"};
    Slot<Label> m_lblWeightAdd{this, "m_lblWeightAdd"};
    Slot<Label> m_lblRareAdd{this, "m_lblRareAdd"};
};

// The same on the home screen, with how much of the handbook is filled.
class ViewInner_MainUserBaseInfo : public ViewInner_UserBaseInfo {
public:
    void UpdateInfo() override;

private:
    Slot<Label> m_lblBookCompletePercent{this, "m_lblBookCompletePercent"};
};

}  // namespace nv
