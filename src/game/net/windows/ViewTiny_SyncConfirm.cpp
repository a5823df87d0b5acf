/*
 * Puts the question that fits the choice, with both levels under it. OK carries the choice out
 * through the conflict window's static Keep, which also closes that window; Cancel closes only
 * this one.
 */
#include "game/net/windows/ViewTiny_SyncConfirm.h"

#include "engine/ui/Label.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/CloudFile.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {
namespace {

constexpr const char* kCloudQuestion = "您真的打算使用云端数据吗？\n看起来云端数据里关卡比较低呢~";
constexpr const char* kLocalQuestion = "您真的打算使用本地数据吗？\n看起来本地数据里关卡比较低呢~";

}  // namespace

NV_COMPONENT(ViewTiny_SyncConfirm);

void ViewTiny_SyncConfirm::Show(PlayerWantData choice) {
    In();
    // The choice is bound anew at each Show, so OK acts on the latest one.
    m_btnOK->onClick.Set(this, &ViewTiny_SyncConfirm::_OK, choice);
    m_btnCancel->onClick.Set(this, &ViewTiny_SyncConfirm::Out);
    WexoUtil::SetText(m_lblDesc, choice == PlayerWantData::Cloud ? kCloudQuestion : kLocalQuestion);
    m_lblLvLocalNum->SetText(std::to_string(SaveSummary::Local().Lv));
    // The cloud's file information must have arrived before this window is shown, as value() takes
    // it for granted.
    m_lblLvCloudNum->SetText(std::to_string(CloudFile::CFileInfo().value().Lv));
}

void ViewTiny_SyncConfirm::_OK(PlayerWantData choice) {
    ViewTiny_SyncConflict::Keep(choice);
    Out();
}

}  // namespace nv
