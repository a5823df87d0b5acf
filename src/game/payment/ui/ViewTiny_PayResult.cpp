/*
 * Wires two buttons, looked up by name in the popup's template, to Out, and adds a sound to the
 * base class's opening and closing.
 */
#include "game/payment/ui/ViewTiny_PayResult.h"

#include "engine/scene/Node.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

NV_COMPONENT(ViewTiny_PayResult);

void ViewTiny_PayResult::OnCreate() {
    IView_Tiny::OnCreate();
    for (const char* button : {"close", "ok"}) {
        // A node without the click component is passed over, so its button simply does nothing.
        if (const Ref<OnclickEnhance> found =
                GetNode().FindDescendant(button)->GetComponent<OnclickEnhance>())
            found->onClick.Set(this, [this] { Out(); });
    }
}

void ViewTiny_PayResult::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_PayResult::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_PayResult::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::OnTinyEscape();
}

}  // namespace nv
