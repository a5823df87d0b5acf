/*
 * Wires each button to one film and leaves the playing to the phone, which Bridge::Call reaches by
 * method name.
 */
#include "game/tutorial/windows/ViewTiny_Help.h"

#include <array>

#include "engine/io/Bridge.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"

namespace nv {
namespace {

// Casting, fighting, the stun and the drag.
constexpr std::array kFilms{"paogan.mp4", "chuidiao.mp4", "nuqi.mp4", "zhuaidiao.mp4"};

}  // namespace

NV_COMPONENT(ViewTiny_Help);

void ViewTiny_Help::In() {
    IView_Tiny::In();
    m_btnClose->onClick.Set(this, &ViewTiny_Help::Out);
    // Buttons and films pair by position, so m_playMp4 needs at least four entries in the order of
    // kFilms: the button at 2 plays nuqi.mp4.
    for (std::size_t i = 0; i < kFilms.size(); ++i)
        m_playMp4[i]->onClick.Set([i] { Bridge::Call("PlayFullScreenMovie", std::string(kFilms[i])); });
}

void ViewTiny_Help::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

}  // namespace nv
