#include "game/player/AutoSave.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/ScopedFlag.h"
#include "engine/host/Lifecycle.h"
#include "engine/io/Bridge.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// Start-up cannot be resumed before it has come this far.
constexpr float kResumableLoadPercent = 0.3f;
constexpr int64_t kSpareMegabytes = 10;
constexpr int64_t kMegabyte = 1024 * 1024;

// Of the data directory's own files, each rounded down.
int64_t UsedMegabytes() {
    int64_t used = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataDirectory(), error)) {
        const auto size = entry.file_size(error);
        if (!error) used += static_cast<int64_t>(size) / kMegabyte;
    }
    return used;
}

}  // namespace

NV_COMPONENT(AutoSave);

void AutoSave::SaveData(std::string_view event) {
    const ScopedFlag quiet(_bNeedCheck, false);
    UserInfo::SaveNow(event);
}

void AutoSave::CheckSpace() {
    if (!_bNeedCheck) return;
    int free = 0;
    try {
        free = AndroidPluginSdk::GetFreeSpace(true);
    } catch (const BridgeError&) {
        return;  // the warning is only advice, and must not stand in the way of a save
    }
    if (free >= UsedMegabytes() + kSpareMegabytes) return;
    UserInfo::ExEvt(Format("freeSpace:{0}Mb", free));
    ViewTiny_Common::InstantiateSimple("_Save_LowSpace", {}, free);
}

// The phone may end a paused game without a word: what is on its way to the disk gets there first.
void AutoSave::OnAppPause(bool paused) {
    if (!paused) return;
    if (PreStart::GameLoadPercent < kResumableLoadPercent) Lifecycle::Kill();
    if (UserInfo::IsSave) SaveData("Pause");
    DiskWriter::WaitForAll();
}

void AutoSave::OnAppQuit() {
    SaveData("Quit");
    DiskWriter::WaitForAll();
}

}  // namespace nv
