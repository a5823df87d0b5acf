/*
 * Shows the local and the cloud save side by side and runs the caller's action on OK. The action
 * comes first, then the settings window refreshes its ID, and then the sync windows close; Cancel
 * closes only this window and runs nothing.
 */
#include "game/net/windows/ViewTiny_SyncBUser.h"

#include "game/net/CloudFile.h"
#include "game/net/windows/SaveCard.h"
#include "game/net/windows/ViewTiny_SyncConfirm.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/settings/ViewTiny_Setting.h"

namespace nv {
namespace {

template <class Window>
void CloseIfOpen() {
    // Tests first, so that only a window that is up is told to close.
    if (SingleView<Window>::IsLifeOn(true)) SingleView<Window>::Instance()->Out();
}

}  // namespace

NV_COMPONENT(ViewTiny_SyncBUser);

void ViewTiny_SyncBUser::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnOK->onClick.Set(this, &ViewTiny_SyncBUser::_OK);
    m_btnCancel->onClick.Set(this, &ViewTiny_SyncBUser::Out);
}

void ViewTiny_SyncBUser::Show(const ResSync& res, Action act) {
    In();
    actSync = std::move(act);
    m_cardLocal->Show(SaveSummary::Local());
    m_cardCloud->Show(res);
}

void ViewTiny_SyncBUser::_OK() {
    if (!actSync) return;
    actSync();
    if (SingleView<ViewTiny_Setting>::IsLifeOn(true)) SingleView<ViewTiny_Setting>::Instance()->RefreshID();
    // The switch of account settles the earlier question as well, so the conflict and confirm
    // windows must not stay open behind it.
    CloseIfOpen<ViewTiny_SyncConflict>();
    CloseIfOpen<ViewTiny_SyncConfirm>();
    Out();
}

}  // namespace nv
