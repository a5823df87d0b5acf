/*
 * Gives access to the one shared AndroidPluginSdk and runs the way out of the game. Exit picks the
 * store's dialog or the game's own box, and both end in Lifecycle::RequestQuit. GodKill goes there
 * directly, without asking.
 */
#include "game/platform/SingleAndroidPluginSdk.h"

#include <algorithm>
#include <array>

#include "engine/host/Lifecycle.h"
#include "game/foundation/Singleton.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

AndroidPluginSdk& SingleAndroidPluginSdk::AndriodPluginSdk() {
    return Singleton<AndroidPluginSdk>::Instance();
}

void SingleAndroidPluginSdk::initialize() {
    AndriodPluginSdk().PreInit(PreStart::Instance()->GetNode().Name());
}

void SingleAndroidPluginSdk::Exit() {
    using enum PayType_Online;
    constexpr std::array kWithOwnDialog{baidu, qihoo, oppo, uc, wdj, vivo};
    ChannelPlugin* plugin = AndriodPluginSdk().Plugin();
    // Both conditions count: a listed channel whose plugin is absent still gets the game's box,
    // and so does a plugin of an unlisted channel. The store's dialog receives RequestQuit as a
    // callback, so quitting is left to its answer.
    if (plugin && std::ranges::count(kWithOwnDialog, SinglePay::OnlinePayType()) > 0) {
        plugin->Exit(&Lifecycle::RequestQuit);
    } else {
        ExitMessageBox();
    }
}

void SingleAndroidPluginSdk::ExitMessageBox() {
    constexpr int kFontSize = 30;
    const Ref<ViewTiny_Common> box = ViewTiny_Common::InstantiateIt();
    box->TitleText("_Tips");
    box->ContentText("    " + LocalizationFish::Get("_GameExit"), false);
    box->m_lblContent->SetFontSize(kFontSize);
    // Swaps the single button for the pair, whose texts are set just below.
    box->m_btnA->GetNode().SetActive(false);
    box->m_btnAquaA->GetNode().SetActive(true);
    box->m_btnAquaB->GetNode().SetActive(true);
    box->AquaBtnLeftText("_Btn_Cancel");
    box->AquaBtnRightText("_Btn_Exit");
    box->ActAquaJudge = [](Ref<ViewTiny_Common> self) { self->Hide(); };
    // The box is hidden whatever the answer, and only a true flag quits. ActAquaJudge above never
    // quits.
    box->ActJudge1 = [](Ref<ViewTiny_Common> self, bool leave) {
        self->Hide();
        if (leave) Lifecycle::RequestQuit();
    };
    box->Show();
}

void SingleAndroidPluginSdk::GodKill() {
    Lifecycle::RequestQuit();
}

}  // namespace nv
