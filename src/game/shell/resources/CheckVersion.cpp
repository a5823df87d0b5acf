/*
 * Packs the build's version into one integer, and decides whether the player's saves come from an
 * older version. ParseVersion is static and needs no component. The save check runs as a routine
 * from OnStart, reads the version recorded in the player's folder, and leaves its verdict in the
 * public flags for others to read.
 */
#include "game/shell/resources/CheckVersion.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/net/URL.h"
#include "game/platform/PluginsManager.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

// Compared with the first two version parts written side by side, so 40 stands for 4.0.
constexpr int _iVerLion = 40;

// What stands for the third part of a version that has two.
std::string BuildSuffix() {
    // Each suffix has three digits, like a parsed part: on this path "1.2" becomes 001002300,
    // which is 1002300.
    if (BetaMode::SDKMode == eSDKMode::C_One) return "300";
    return URL::ProjType == ProjType::R_iOS ? fmt::format("00{}", ToInt(PluginsManager::zqwver) % 10) : "900";
}

}  // namespace

NV_COMPONENT(CheckVersion);

void CheckVersion::ParseVersion(std::string_view apkVersion) {
    const std::vector<std::string> parts = Split(apkVersion, '.');
    std::string digits;
    // Padding to three digits keeps each part in its own place. An empty or non-numeric part makes
    // value() throw, before _iApkVersion changes.
    for (const std::string& part : parts) digits += fmt::format("{:03}", ParseInt(part).value());
    if (parts.size() == 2) digits += BuildSuffix();
    _iApkVersion = parts.size() == 2 || parts.size() == 3 ? ToInt(digits) : 0;
}

Routine CheckVersion::CheckSaves() {
    co_await NextFrame();
    if (BetaMode::SDKMode == eSDKMode::C_IOS) {
        Log::Info("Ios 现在存档不需要兼容。");
        m_bNeedCompateHistoryVersion = false;
        co_return;
    }
    const std::filesystem::path folder = Files::DataDirectory() / std::to_string(UserInfo::PlayerUID);
    const std::optional<std::string> recorded = Files::Read(folder / "d_ver.wtf");
    // Without a recorded version, the folder's existence alone marks the saves as history.
    m_bReadHistoryData =
        recorded ? _CompareApkVersion(*recorded, BuildManager::GetVersion()) : Files::Exists(folder);
}

bool CheckVersion::_CompareApkVersion(std::string_view recorded, std::string_view running) {
    const std::vector<std::string> before = Split(recorded, '.');
    const std::vector<std::string> now = Split(running, '.');
    // A side effect beside the comparison: saves recorded by major version 2 or later need no
    // compatibility step.
    if (ToInt(before.front()) > 1) m_bNeedCompateHistoryVersion = false;

    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::optional<int> old = ParseInt(before[i]);
        const std::optional<int> current = i < now.size() ? ParseInt(now[i]) : std::nullopt;
        // A part that cannot be compared is passed over, and a later one may still decide.
        if (!old || !current) {
            Log::Info("oldGetVer-Ex:cannot compare \"{}\"", before[i]);
        } else if (*old != *current) {
            return *old < *current;
        }
    }
    return false;
}

void CheckVersion::_IsLionVerBefor(const std::vector<std::string>& arrA) {
    // The parts are joined as text, not added: "3" and "9" make 39, which is before 40.
    const bool before = arrA.size() >= 2 && ToInt(arrA[0] + arrA[1]) < _iVerLion;
    m_eCompaType = before ? compatibleType::CompaToLion : compatibleType::CompaDone;
}

}  // namespace nv
