/*
 * Fetches a picture, stores it as a PNG and keeps a texture of it, or rebuilds the texture from
 * the stored file. Both jobs are routines, so GetTexIcon gives null or the earlier texture until
 * they get that far.
 */
#include "game/net/ThirdIcon.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/CloudFile.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"

namespace nv {

NV_COMPONENT(ThirdIcon);

std::string ThirdIcon::IconPath() {
    return CloudFile::IconPath();
}

void ThirdIcon::DownIcon(const std::string& url) {
    StartRoutine(_DownIcon(url));
}

void ThirdIcon::LoadIcon() {
    StartRoutine(_LoadIcon());
}

// As the cloud-save client's download, for a given address.
Routine ThirdIcon::_DownIcon(std::string url) {
    if (Log::CloudFile) Log::Info("获取到icon URL : {}", url);
    if (url.empty()) co_return;
    const HttpRequest request = Http::Get(url);
    co_await Until([request] { return request.IsDone(); });
    // Decoding also serves as the check: a failed request or bytes that are no picture leave the
    // stored file, the avatar and the texture unchanged.
    const std::optional<Image> picture = request.Failed() ? std::nullopt : Image::Decode(request.Bytes());
    if (!picture) co_return Log::Warning("下载icon出错");
    try {
        picture->SavePng(IconPath());
    } catch (const std::runtime_error& error) {
        co_return Log::Warning("下载icon出错: {}", error.what());
    }
    // Set only after the file is written, so a failed save doesn't switch the avatar.
    UserInfo::SetData().SetAvatar("thirdIcon");
    _tex = Texture::FromEncoded(request.Bytes(), "thirdIcon.png");
}

Routine ThirdIcon::_LoadIcon() {
    const std::optional<std::string> bytes = Files::Read(IconPath());
    co_await NextFrame();
    // Without a file an earlier texture stays, and then no message appears either.
    if (bytes) _tex = Texture::FromEncoded(*bytes, "thirdIcon.png");
    if (!_tex && Log::CloudFile) ViewTiny_Common::InstantiateSimple("下载icon出错 texture == null ");
}

}  // namespace nv
