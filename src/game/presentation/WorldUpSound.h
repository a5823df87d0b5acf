#pragma once

#include "game/presentation/VoiceCtrl_UI.h"

namespace nv {

// Lets the clip on its node play two interface sounds, through the events "PiPiPi" and "Boom".
class WorldUpSound : public Component {
public:
    void PiPiPi() { VoiceCtrl_UI::Instance()->PlayUISound(Pi); }
    void Boom() { VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Record); }

    void Describe(Fields& fields) override { fields("Pi", Pi); }

    UI_SOUND Pi = UI_SOUND::RandomAttr;

private:
    void OnCreate() override;
};

}  // namespace nv
