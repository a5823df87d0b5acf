#include "game/presentation/VoiceCtrl_UI.h"

#include "engine/core/NotYet.h"
#include "game/foundation/Singleton.h"

namespace nv {

Ref<VoiceCtrl_UI> VoiceCtrl_UI::Instance() {
    NotYet("VoiceCtrl_UI::Instance");
    return SingleMono<VoiceCtrl_UI>::Instance();
}

void VoiceCtrl_UI::PlayUISound(UI_SOUND) {
    NotYet("VoiceCtrl_UI::PlayUISound");
}

}  // namespace nv
