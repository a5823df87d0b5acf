#pragma once

#include "game/activities/windows/ViewTiny_GoldDouble.h"

namespace nv {

// The popup of the event during which fish drop energy.
class ViewTiny_Energy : public TimedEventPopup {
public:
    static constexpr const char* m_StrDefaultTex = "Energy";
    static constexpr const char* m_StrCustomTex = "XinChun_Energy";

    // The bag's energy bottles: 15 energy each, for nothing.
    static void AddEnergy(int bottles);

    static inline bool IsEnergy = false;
    static inline bool IsEnergySS = false;

private:
    void OnCreate() override;
    const TimedEvent& Event() const override;
    const char* DefaultTexture() const override { return m_StrDefaultTex; }
    const char* CustomTexture() const override { return m_StrCustomTex; }

    Slot<Label> _NeiRongText{this, "_NeiRongText"};
    Slot<Label> _Huodongtext{this, "_Huodongtext"};
};

}  // namespace nv
