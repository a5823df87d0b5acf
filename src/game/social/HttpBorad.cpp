/*
 * Asks the server for the bulletin board and for a zip of its pictures, and reads those pictures
 * back from the data folder. StartGetBorad posts the request and passes the outcome to ReadBoard,
 * which gives a good reply to NetReceiver; CountAsMissing sets the shared flags for a board that
 * is absent, late or unreadable. DownLoadImage fills PictureFolder, where both image loaders look,
 * and copies m_Version to the save, so m_Version must hold the board's version by then.
 */
#include "game/social/HttpBorad.h"

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/Compress.h"
#include "game/net/BoardFeed.h"
#include "game/net/JsonPost.h"
#include "game/net/NetReceiver.h"
#include "game/net/URL.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

// In seconds. A board that is late counts as missing meanwhile, but is still taken until the limit.
constexpr float kBoardLate = 2.9f;
constexpr float kBoardLimit = 5;
constexpr float kPicturesLimit = 15;

struct HttpReqBorad {
    std::string code;
    std::string channelId;
    std::string version;
    JSON_FIELDS(code, channelId, version)
};

void CountAsMissing() {
    HttpBorad::bCanGetGiftState = true;
    UserInfo::Instance().firstInGame = false;
    UserInfo::Instance().IsRecevieBoard = false;
}

void ReadBoard(const HttpRequest& request) {
    std::string problem = request.Error();
    if (problem.empty()) {
        try {
            // Set before the reply is parsed; if that throws, CountAsMissing below takes it back.
            UserInfo::Instance().IsRecevieBoard = true;
            return NetReceiver::Receive_CallBoardList(ReadReply<PAM0001Response>(request.Text()));
        } catch (const JsonRecordError& error) {
            problem = error.what();
        }
    }
    Log::Warning("ResError:{}", problem);
    CountAsMissing();
}

// The name is the server's, so one that leads out of the folder counts as missing.
TexturePtr ReadPicture(const std::string& name) {
    // Checked before the join, since an absolute name would replace the folder in the path instead
    // of extending it.
    if (!Files::StaysInside(name)) return nullptr;
    std::optional<std::string> bytes = Files::Read(HttpBorad::PictureFolder() / name);
    return bytes ? Texture::FromEncoded(std::move(*bytes), name) : nullptr;
}

}  // namespace

Routine HttpBorad::StartGetBorad(Action end) {
    bCanGetGiftState = false;
    const std::string address = URL::Board();
    if (address.empty()) {  // played without a server: there is no board, and nothing to say of it
        CountAsMissing();
        end();
        co_return;
    }
    const HttpRequest request =
        PostJson(address, U::convert(HttpReqBorad{"announcements", ChannelIdText(), URL::HttpBODValue()}));

    co_await AwaitWithin(request, kBoardLate);
    if (!request.IsDone()) {
        // The flags change now, so that code which reads them need not wait, while the request
        // gets another 5 - 2.9 = 2.1 seconds. If the board arrives in that time, ReadBoard sets
        // IsRecevieBoard back to true.
        CountAsMissing();
        co_await AwaitWithin(request, kBoardLimit - kBoardLate);
        request.Abort();
    }
    ReadBoard(request);
    end();
}

Routine HttpBorad::DownLoadImage(Action action) {
    const HttpRequest request = Http::Post(URL::HttpImageDL(), "image" + ChannelIdText());
    co_await AwaitWithin(request, kPicturesLimit);
    request.Abort();

    if (request.Failed() || request.Bytes().empty()) {
        Log::Warning("error!!!! {}", request.Error());
    } else if (ZipCompression::SaveZip(PictureFolder(), request.Bytes())) {
        // A failed download or unpacking leaves the saved version as it was.
        UserInfo::UserData().m_BoardVersion = m_Version;
    }
    action();
}

TexturePtr HttpBorad::LoadBoardImage(const std::string& name) {
    TexturePtr picture = ReadPicture(name);
    if (!picture) Log::Warning("加载失败: {}", name);
    return picture;
}

TexturePtr HttpBorad::LoadDailyLoginImage(const std::string& name) {
    // Without the GameLog switch a missing picture gives null with no warning from here.
    return DebugSwitch::GameLog ? LoadBoardImage(name) : ReadPicture(name);
}

std::filesystem::path HttpBorad::PictureFolder() {
    return Files::DataDirectory() / "boardimage";
}

}  // namespace nv
