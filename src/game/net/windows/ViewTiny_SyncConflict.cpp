/*
 * Lets the player choose between the local and the cloud save. Show compares the levels and stores
 * which side is ahead; Choose uses that to send a choice of the lower save through the confirm
 * window, and Keep carries out the final decision.
 */
#include "game/net/windows/ViewTiny_SyncConflict.h"

#include "game/net/CloudFile.h"
#include "game/net/windows/SaveCard.h"
#include "game/net/windows/ViewTiny_SyncConfirm.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"

namespace nv {

NV_COMPONENT(ViewTiny_SyncConflict);

void ViewTiny_SyncConflict::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnKeepLocal->onClick.Set(this, &ViewTiny_SyncConflict::Choose, PlayerWantData::Local);
    m_btnKeepCloud->onClick.Set(this, &ViewTiny_SyncConflict::Choose, PlayerWantData::Cloud);
}

void ViewTiny_SyncConflict::Show() {
    In();
    const SaveSummary local = SaveSummary::Local();
    const ResCFileInfo& cloud = CloudFile::CFileInfo().value();
    // Only the level decides, not gold or jewels: local 12 against cloud 9 prefers Local, and
    // equal levels give Both.
    m_prefer = cloud.Lv < local.Lv   ? PreferData::Local
               : local.Lv < cloud.Lv ? PreferData::Cloud
                                     : PreferData::Both;
    m_cardLocal->Show(local);
    m_cardCloud->Show(cloud);
}

void ViewTiny_SyncConflict::Choose(PlayerWantData choice) {
    // The preference that would speak against the choice. With Local preferred, choosing the cloud
    // asks again; Both matches neither side, so equal levels go straight to Keep.
    const PreferData other = choice == PlayerWantData::Local ? PreferData::Cloud : PreferData::Local;
    if (m_prefer == other) {
        SingleView<ViewTiny_SyncConfirm>::Instance()->Show(choice);
    } else {
        Keep(choice);
    }
}

void ViewTiny_SyncConflict::Keep(PlayerWantData choice) {
    // The player has compared the two. The cloud copy ends a hold on uploads once it is on the disk.
    if (choice == PlayerWantData::Cloud) {
        CloudFile::ReStart_Conflict();
    } else {
        CloudFile::KeepLocalCopy();
    }
    using View = SingleView<ViewTiny_SyncConflict>;
    // Keep is static and is also called from the confirm window, so it looks the conflict window
    // up and closes it only if it is up.
    if (View::IsLifeOn(true)) View::Instance()->Out();
}

}  // namespace nv
