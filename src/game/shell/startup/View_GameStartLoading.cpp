/*
 * Feeds the start-up screen: InitSize sets its first state and takes the logo away after 1.5
 * seconds, and later calls move the bar or change the line of text.
 */
#include "game/shell/startup/View_GameStartLoading.h"

#include "engine/io/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/net/GoUtil.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

constexpr float kSplashSeconds = 1.5f;

}  // namespace

NV_COMPONENT(View_GameStartLoading);

void View_GameStartLoading::InitSize() {
    ShowVersion(BuildManager::_GetInnerVersion());
    ShowProgress(0);
    After(kSplashSeconds, [this] { m_texLogo->SetActive(false); });
}

void View_GameStartLoading::UpdateProgress_GameLoad(float f) {
    ShowProgress(f);
    // Reaching 1 records step 0, but only while the stored StartRecord is 1.
    if (f >= 1 && KeyValueStore::GetInt("StartRecord") == 1) GoUtil::RecordStepByStep("googleplay", 0);
}

void View_GameStartLoading::Begin_ResourcesLoad(bool fromLocal) {
    m_lblDesc->SetKey(fromLocal ? "_UnzipingRes" : "_DownloadingRes");
}

void View_GameStartLoading::ShowFault(std::string cause) {
    m_lblDesc->SetText(std::move(cause));
}

}  // namespace nv
